// Watches the game clock's date, and announces a new day once the player is in the lobby to see it.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class GameDateTimeRegulator;

class StartTheDayFacade {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnStartNewDayEvent(Callback<> action) { onStartNewDayEvent_ = std::move(action); }
  // Today is the day from which it counts.
  void StartChecking();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  void OnFocus() { isNotAtGame_ = false; }
  void OnPause() { isNotAtGame_ = true; }
  void EnterBattleRoom() { isInBattle_ = true; }
  void EnterLobbyFromBattleRoom() { isInBattle_ = false; }

 private:
  void Check_();
  DateTime Today_() const;

  Inject<GameDateTimeRegulator> clock_;
  EventInvoker eventInvoker_;
  DateTime lastTimeSaveDate_;
  Callback<> onStartNewDayEvent_;
  bool isNotAtGame_ = false;
  bool isInBattle_ = false;
};

}  // namespace zandrel
