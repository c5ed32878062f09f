// The five seconds between the match and the first round.
#pragma once

#include "battle/link/send_commands.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleBackgroundPresenter;
class GameSoundPlayer;
class IntroPlayersDisplayDataBuilder;
class IntroPlayersView;
class PlayerInfoGroup;

class IntroPlayersFacade {
 public:
  void Initialize();
  void Start();
  // Neither the server nor the listener is told.
  void ForceQuit();
  void OnUpdate(float deltaTime);

  void RegisterOnAllBattleViewReadyEvent(Callback<> action) { onAllBattleViewReady_ = std::move(action); }

 private:
  void OnIntroEnd_();

  Inject<IntroPlayersView> view_;
  Inject<IntroPlayersDisplayDataBuilder> builder_;
  Inject<BattleBackgroundPresenter> background_;
  Inject<GameSoundPlayer> sounds_;
  Inject<IntroAnimEndSendCmd> introEnd_;
  Inject<PlayerInfoGroup> panels_;
  EventInvoker eventInvoker_;
  Callback<> onAllBattleViewReady_;
};

}  // namespace zandrel
