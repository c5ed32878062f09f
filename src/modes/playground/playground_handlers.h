// Opens the playground's page and starts the battle that is chosen on it.
#pragma once

#include <vector>

#include "framework/time/date_time.h"
#include "lobby/prepare_battle_observer.h"
#include "net/protocols/modes/arena.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;
class HeroBagParser;
class PlaygroundModeInfoBuilder;
class PlaygroundModeView;

class PlaygroundModeHandler {
 public:
  // Asks the server for the open modes once a day.
  void Open();
  void OnUpdate(float deltaTime);

 private:
  void OnModesReceived_(const GetPlaygroundModeResultPackage& result);
  void OpenPlaygroundPage_();
  void OnSelectedBattleModeEvent_(BattleRoomMode mode);

  Inject<PlaygroundModeView> view_;
  Inject<PlaygroundModeInfoBuilder> builder_;
  Inject<GetPlaygroundModeCommand> getModes_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<HeroBagParser> heroBag_;
  Inject<PrepareBattleObserver> battles_;
  Inject<DialogObserver> dialogs_;
  Inject<TouchScreenAssistant> touches_;
  std::vector<BattleRoomMode> modes_;
  DateTime updateTime_;
};

}  // namespace zandrel
