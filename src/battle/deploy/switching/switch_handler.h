// A card switch, from its button to the server's replacements; and the sign that the opponent has made one.
#pragma once

#include "battle/deploy/switching/card_returner.h"
#include "battle/link/recv_commands.h"
#include "engine/animation/animator.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view.h"

namespace zandrel {

class DeployDeckCardPresenter;
class DeployPokerHelperPresenter;
class PlayerInfoGroup;
class PopUpMessagePresenter;
class SelfDeployFinishedStateModel;
class SwitchPokerPanelPresenter;
class UseNormalSkillButtonPresenter;

class OpponentSwitchPokerEffectView : public UIViewBase {
 public:
  void PlayEffect();
  float GetEffectDuration() const { return animator_->ClipLength("Launch"); }

 private:
  Child<Animator> animator_{this, ""};
};

// Tags the same view on the panel of a boss.
struct BossSwitchPokerEffectView;

class SwitchPokerHandler {
 public:
  using Cards = std::vector<PokerCard>;

  void SetUp();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  // Offers the button, unless the arrangement has been sent.
  void StartDeployFlow();
  void DisableButton();
  // Closes the panel, if it is open, and shows the table again.
  void Cancel();
  // The server forgets a switch whose answer was lost with the link.
  void NetworkRecovery();
  void ForceQuit();

  void RegisterOnSwitchPokerSkillFlowEndEvent(Callback<const Cards&> action) { onFlowEnd_ = std::move(action); }

 private:
  void OnClickSwitchButton_();
  void OnOwnSwitch_(const Cards& drawn);
  void OnOpponentSwitch_();
  void RefreshOpponentCount_();

  Inject<UseNormalSkillButtonPresenter> button_;
  Inject<SwitchPokerPanelPresenter> panel_;
  Inject<DeployDeckCardPresenter> cards_;
  Inject<DeployPokerHelperPresenter> helper_;
  Inject<PlayerInfoGroup> panels_;
  Inject<OpponentSwitchPokerEffectView> opponentEffect_;
  Inject<OpponentSwitchPokerEffectView, BossSwitchPokerEffectView> bossEffect_;
  Inject<PopUpMessagePresenter> toast_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<SelfDeployFinishedStateModel> finished_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleRoleTypeParser> role_;
  Inject<UseNormalSkillSendCmd> request_;
  Inject<NormalSkillSwitchPokerResultRecvCmd> answer_;
  Inject<CardReturner> returner_;
  EventInvoker eventInvoker_;
  Callback<const Cards&> onFlowEnd_;
};

}  // namespace zandrel
