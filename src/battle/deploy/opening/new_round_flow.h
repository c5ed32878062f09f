// A round's opening: it waits for the server's message, records it, plays the title and hands over to the facade.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"
#include "battle/model/time_scale.h"
#include "battle/room/new_round_rendezvous.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class BattleBackgroundPresenter;
class DeployPanels;
class DeployRoundCountPresenter;
class DeployTimePresenter;
class NewBattleRoundPacketRecorder;
class NewRoundCountPresenter;
class NewRoundWaitingView;
class OpponentArcaneEffectPresenter;
class SelfArcaneEffectPresenter;
class SurrenderButtonPresenter;

class StartNewRoundFlowHandler {
 public:
  void SetUp();
  void Initialize();
  void OnUpdate(float deltaTime);

  void OpenNewRoundWaitingPanel();
  void StartNewRoundByNormalProcess();
  // Waits for no message: the resume has brought it.
  void StartNewRoundByNetworkRecoveryProcess();
  void CloseDeployFlowEndUI();
  void ForceQuit();

  // Once the message is recorded.
  void RegisterOnStartNewRoundFlowStartEvent(Callback<> action) { onFlowStart_ = std::move(action); }
  // Once the title has played.
  void RegisterOnStartNewRoundFlowEndEvent(Callback<> action) { onFlowEnd_ = std::move(action); }
  // A spectator's replay is cut short when the next round begins.
  void RegisterOnNeedForceEnterDeploy(Callback<> action) { onNeedForceEnterDeploy_ = std::move(action); }

 private:
  void OnReceivedNewRoundPacket_();
  void PlayNewRoundAnim_();
  void StartRefreshNewRoundInfo_();
  void StartCountDownDeployTimer_();

  Inject<NewBattleRoundPacketRecorder> recorder_;
  Inject<NewBattleRoundDataLoopingChecker> checker_;
  Inject<NewRoundWaitingView> waiting_;
  Inject<NewRoundCountPresenter> title_;
  Inject<DeployRoundCountPresenter> counter_;
  Inject<DeployTimePresenter> countdown_;
  Inject<DeployPanels> panels_;
  Inject<BattleBackgroundPresenter> background_;
  Inject<SurrenderButtonPresenter> surrender_;
  Inject<SelfArcaneEffectPresenter> selfArcane_;
  Inject<OpponentArcaneEffectPresenter> opponentArcane_;
  Inject<TimeScaleModel> timeScale_;
  Inject<BattleMainStateModel> state_;
  Inject<BattleRoleTypeParser> role_;
  Inject<BattleLinkHooks> linkHooks_;
  Inject<NewBattleRoundRecvCmd> newRound_;
  Inject<GetRemainTimeSendCmd> askTime_;
  Inject<GetRemainTimeResultRecvCmd> timeAnswer_;
  Callback<> onFlowStart_;
  Callback<> onFlowEnd_;
  Callback<> onNeedForceEnterDeploy_;
};

}  // namespace zandrel
