// Watching another player's battle: when that can begin, its panels, and the way out.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"

namespace zandrel {

class DialogObserver;
class SpectatorsPresenter;

class EnterSpectatingFacade {
 public:
  void SetUp();
  void Initialize();
  void OnUpdate(float deltaTime);

  // Players see who watches them, too.
  void OpenSpectateCountPanel();
  void OnIntroPlayerEnd();
  // Shows the spectator's controls to a spectator only.
  void SetCurrentState();
  // Asks the server to let the spectator go.
  void Leave();
  void ForceQuit();

  // Both the intro and the server's description of the battle are there.
  void RegisterOnNeedStartSpectate(Callback<> action) { onNeedStartSpectate_ = std::move(action); }
  void RegisterOnNeedExitEvent(Callback<> action) { onNeedExitBattle_ = std::move(action); }

 private:
  void StartIfReady_();

  Inject<EnterSpectatingProtocolModel> spectators_;
  Inject<EnterSpectatingResultRecvCmd> entered_;
  Inject<SpectatingStateRecvCmd> spectatorsChanged_;
  Inject<LeaveSpectatingSendCmd> leave_;
  Inject<LeaveSpectateRecvCmd> leaveAnswer_;
  Inject<DialogObserver> dialogs_;
  Inject<SpectatorsPresenter> panels_;
  Callback<> onNeedStartSpectate_;
  Callback<> onNeedExitBattle_;
  bool hasEntered_ = false;
  bool hasIntroEnded_ = false;
};

}  // namespace zandrel
