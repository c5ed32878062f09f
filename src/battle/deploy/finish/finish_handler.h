// Ends the player's arranging, by the finish button or by the clock, and sees that the server hears of it.
#pragma once

#include <string_view>
#include <vector>

#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class ArcaneButtonPresenter;
class ArcanePickPokerCardPanelPresenter;
class DeployDeckCardModel;
class DeployDeckCardPresenter;
class DeployFinishButtonView;
class DeployHeroHandler;
class DeployTimePresenter;
class DialogObserver;
class DispatchHeroCardModel;
class RecommendDeckPresenter;
class SelfDeployFinishedStateModel;
class SwitchPokerHandler;

// Each send is a live upload and, half a second later, the final arrangement.
class DeployCardFinishedCmdSender {
 public:
  // Repeats until the server acknowledges it.
  void SendDeployCardPacketByClickFinishButton();
  void SendDeployCardByTimesUp();
  void StopLooping();
  void OnUpdate(float deltaTime);

  void RegisterOnNeedUploadDeployFinishResult(Callback<> action) { onNeedUpload_ = std::move(action); }

 private:
  void StartSend_();
  void SendFinishedCmd_();
  void SendFinishedPacketAgain_();

  Inject<DeployCardFinishedSendCmd> send_;
  Inject<SetUpBattleRoundRespondRecvCmd> respond_;
  Inject<BattleMainStateModel> state_;
  Inject<DeployDeckCardModel> cards_;
  Inject<DispatchHeroCardModel> rows_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  EventInvoker delayTimer_;
  EventInvoker loopTimer_;
  Callback<> onNeedUpload_;
};

class DeployFinishHandler {
 public:
  void SetUp();
  void Initialize() { ForceQuit(); }
  void ForceQuit();
  void OnUpdate(float deltaTime);

  void StartDeployFlow();
  void RefreshFinishDeployButtonStatus();
  void CloseDeployFlowEndUI() { ForceQuit(); }

  void RegisterOnNeedUploadDeployFinishResult(Callback<> action);
  void RegisterOnReceivedRoundResultEvent(Callback<bool> action) { onReceivedRoundResult_ = std::move(action); }

 private:
  // The key of the text that says why the player cannot finish; empty if nothing is amiss.
  std::string_view NotLegalReasonKey_() const;
  void ShowNotLegalReason_();
  void OnClickFinishDeployButton_();
  void OnLocalTimerTimesUp_();
  void OnReceivedRoundResultEvent_(bool needForceQuitCurrentRoundBattleResult);
  void DisableAllButton_();
  void CloseUsingSkillUI_();
  void ShowWaiting_();

  Inject<DeployTimePresenter> countdown_;
  Inject<DeployDeckCardModel> arrangement_;
  Inject<DeployDeckCardPresenter> cards_;
  Inject<DispatchHeroCardModel> rows_;
  Inject<DeployHeroHandler> heroes_;
  Inject<RecommendDeckPresenter> recommend_;
  Inject<DeployFinishButtonView> button_;
  Inject<ArcaneButtonPresenter> arcaneButton_;
  Inject<ArcanePickPokerCardPanelPresenter> pickPanel_;
  Inject<SwitchPokerHandler> switching_;
  Inject<DialogObserver> dialogs_;
  Inject<BattleRoleTypeParser> role_;
  Inject<SelfDeployFinishedStateModel> finished_;
  Inject<DeployCardFinishedCmdSender> sender_;
  Inject<RoundBattleResultRecvCmd> roundResult_;
  Callback<bool> onReceivedRoundResult_;
};

}  // namespace zandrel
