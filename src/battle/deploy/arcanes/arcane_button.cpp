/*
 * Decides which of the two arcane buttons shows and what a click on it does. StartDeployFlow sets
 * the button for the round from the player's state; a click on the open one is checked again
 * before the launch is sent, and a click on the closed one pops up the reason. The state is read
 * from shared models at each call, not kept here.
 */
#include "battle/deploy/arcanes/arcane_button.h"

#include "battle/deploy/arcanes/arcane_effects.h"
#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/deploy/finish/countdown.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "boosts/model/arcane_parser.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

REGISTER_VIEW(ArcaneButtonView)

void ArcaneButtonView::SetOpen(bool isOpen) {
  use_->SetVisible(isOpen);
  cannotUse_->SetVisible(!isOpen);
}

void ArcaneButtonView::SetAllButtonEnabled(bool isEnabled) {
  use_->SetButtonEnabled(isEnabled);
  cannotUse_->SetButtonEnabled(isEnabled);
}

void ArcaneButtonPresenter::RefreshButtonActive() {
  const PlayerInfoData& self = playerInfo_->GetSelfInfo();
  // With 3 of 5 mana the closed button shows, and a click on it ends at "ArcaneNotEnough" if
  // nothing else stands in the way.
  view_->SetOpen(self.CurrentPokerMana >= self.MaxPokerMana && self.LockArcaneCount <= 0 && !IsArcanePassive());
}

bool ArcaneButtonPresenter::IsArcanePassive() const {
  return arcanes_->GetArcaneDefine(playerInfo_->GetSelfInfo().ArcaneSkillID).Type == ArcaneActiveType::Passive;
}

void ArcaneLaunchButtonHandler::SetUp() {
  button_->RegisterOnClickArcaneButtonEvent({this, &ArcaneLaunchButtonHandler::OnClickArcaneButton_});
  button_->RegisterOnClickCanNotUseArcaneButton([this] { toast_->PopUpMessageWithKey(ReasonForClosedButton_()); });
}

void ArcaneLaunchButtonHandler::Initialize() {
  displayed_->Initialize();
  // Clicks stay off until StartDeployFlow turns them on.
  button_->SetAllButtonDisable();
  button_->CloseButton();
}

void ArcaneLaunchButtonHandler::StartDeployFlow() {
  const bool isSpent =
      used_->CheckThisRoundHasUsedArcane(PlayerType::Self) || finished_->CheckAlreadySendDeployResult();
  isSpent ? button_->CloseButton() : button_->RefreshButtonActive();
  // The closed button is enabled too, since its click is what tells the player the reason.
  button_->SetAllButtonEnable();
}

void ArcaneLaunchButtonHandler::CloseDeployFlowEndUI() { opponentEffect_->CloseEffect(); }

void ArcaneLaunchButtonHandler::ForceQuit() {
  button_->SetAllButtonDisable();
  opponentEffect_->CloseEffect();
  selfEffect_->ForceQuit();
}

// The first objection found is the one shown, so the order matters. The state may have changed
// since the button opened, hence the repeated checks. Mana and passive arcanes aren't tested here;
// RefreshButtonActive does that.
std::string_view ArcaneLaunchButtonHandler::ObjectionToLaunch_() const {
  const PlayerInfoData& self = playerInfo_->GetSelfInfo();
  if (self.LockArcaneCount > 0) return "ArcaneLockCannotUse";
  if (finished_->CheckAlreadySendDeployResult()) return "ArcaneDecidedFightCannotUse";
  if (used_->CheckThisRoundHasUsedArcane(PlayerType::Self)) return "ArcaneIsUsedInSameRound";
  // At full health a heal is still let through while the player has the TeamBuffBloodMutation
  // buff.
  if (self.ArcaneSkillID == ArcaneIDType::Heal && self.CurrentHP == self.CurrentMaxHP &&
      !self.HasTeamBuff(TeamBuffType::TeamBuffBloodMutation)) {
    return "UseHealArcaneButFullHp";
  }
  if (self.ArcaneSkillID == ArcaneIDType::AddShield && self.CurrentShield == self.CurrentMaxShield) {
    return "UseHealArcaneButFullShield";
  }
  if (countdown_->CheckDeployDeadlineIsComing()) return "DeployDeadlineIsComing";
  return {};
}

// Here a sent deployment comes before a lock, the other way round from ObjectionToLaunch_. Lack of
// mana is what remains when no other reason applies.
std::string_view ArcaneLaunchButtonHandler::ReasonForClosedButton_() const {
  if (button_->IsArcanePassive()) return "PassiveArcaneCannotUse";
  if (finished_->CheckAlreadySendDeployResult()) return "ArcaneDecidedFightCannotUse";
  if (playerInfo_->GetSelfInfo().LockArcaneCount > 0) return "ArcaneLockCannotUse";
  if (used_->CheckThisRoundHasUsedArcane(PlayerType::Self)) return "ArcaneIsUsedInSameRound";
  return "ArcaneNotEnough";
}

void ArcaneLaunchButtonHandler::OnClickArcaneButton_() {
  // A spectator's click is dropped without a message.
  if (role_->CheckSelfIsSpectate()) return;
  const std::string_view objection = ObjectionToLaunch_();
  objection.empty() ? launch_->Send() : toast_->PopUpMessageWithKey(objection);
}

}  // namespace zandrel
