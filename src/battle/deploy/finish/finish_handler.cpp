/*
 * Closes the player's arranging and gets the final cards and heroes to the server. A click on the
 * finish button or the end of the clock locks the table through DisableAllButton_ and starts a
 * send; the click's send repeats until it is acknowledged. The round result stops the sender and
 * the clock, closes what is still open and passes on to the facade. The finished flag, set when
 * the table is locked, keeps later refreshes from opening the button again.
 */
#include "battle/deploy/finish/finish_handler.h"

#include "app/model/analytics.h"
#include "battle/deploy/arcanes/arcane_button.h"
#include "battle/deploy/arcanes/pick_panel.h"
#include "battle/deploy/cards/card_presenter.h"
#include "battle/deploy/cards/recommend_deck_presenter.h"
#include "battle/deploy/finish/countdown.h"
#include "battle/deploy/heroes/hero_handler.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/model/hero_rows.h"
#include "battle/deploy/switching/switch_handler.h"
#include "battle/deploy/widgets/control_views.h"
#include "battle/model/state/player_info.h"
#include "engine/base/log.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kSendDelay = 0.5f;
constexpr float kResendInterval = 5;

}  // namespace

void DeployCardFinishedCmdSender::SendDeployCardPacketByClickFinishButton() {
  // Registered before the send, so that the acknowledgement finds StopLooping in place. A resend
  // comes through here again and registers the same method.
  respond_->RegisterOnReceivedCmdEvent({this, &DeployCardFinishedCmdSender::StopLooping});
  StartSend_();
  // One round of the loop: upload at 0 seconds, final packet at 0.5, and the whole again at 5 if
  // nothing has stopped it.
  loopTimer_.Invoke(this, &DeployCardFinishedCmdSender::SendFinishedPacketAgain_, kResendInterval);
}

// Sent once, without the loop or the wait for an acknowledgement.
void DeployCardFinishedCmdSender::SendDeployCardByTimesUp() { StartSend_(); }

void DeployCardFinishedCmdSender::StopLooping() {
  loopTimer_.CancelAllInvoke();
  // Also drops a final packet that is still waiting out its half second.
  delayTimer_.CancelAllInvoke();
}

void DeployCardFinishedCmdSender::OnUpdate(float deltaTime) {
  loopTimer_.OnUpdate(deltaTime);
  delayTimer_.OnUpdate(deltaTime);
}

void DeployCardFinishedCmdSender::StartSend_() {
  // The live upload goes first, and the delay leaves it time to get ahead of the final packet.
  onNeedUpload_();
  delayTimer_.Invoke(this, &DeployCardFinishedCmdSender::SendFinishedCmd_, kSendDelay);
}

// Worked out from what is held at each send: the proposals on screen lag behind a deal, and an arcane's answer may
// replace the cards after the player has finished.
void DeployCardFinishedCmdSender::SendFinishedCmd_() {
  std::vector<PokerCard> cards = RecommendDeckTypeBuilder::GetMustBeLegalDeck(cards_->GetCurrentTotalCards());
  // Cuts the deck to exactly kDeckCardCount cards, as the player may hold more; a shorter one
  // would be filled up with default cards.
  cards.resize(kDeckCardCount);
  send_->Send({.SelectedCards = std::move(cards),
               .SelectedHeroHandIndexes = ForceFindHeroIndexTool::CompleteRows(rows_->GetCurrentDispatchHeroIndexes(),
                                                                               playerInfo_->GetSelfInfo().HeroSlots)});
}

void DeployCardFinishedCmdSender::SendFinishedPacketAgain_() {
  // Once the battle has left DeployCard a resend has no use, and the loop ends even without an
  // acknowledgement.
  if (state_->GetCurrentState() != BattleState::DeployCard) return StopLooping();
  LogError(
      "Did not received server's respond, maybe player lost connection when send finish packet, it will send "
      "finishedPacket again.");
  SendDeployCardPacketByClickFinishButton();
}

void DeployFinishHandler::SetUp() {
  countdown_->RegisterTimesUp({this, &DeployFinishHandler::OnLocalTimerTimesUp_});
  button_->RegisterOnClickBattleButton({this, &DeployFinishHandler::OnClickFinishDeployButton_});
  button_->RegisterOnClickIsNotLegalButton({this, &DeployFinishHandler::ShowNotLegalReason_});
  roundResult_->RegisterOnReceivedCmdEvent({this, &DeployFinishHandler::OnReceivedRoundResultEvent_});
}

void DeployFinishHandler::ForceQuit() {
  button_->Hide();
  countdown_->ForceQuit();
  sender_->StopLooping();
}

void DeployFinishHandler::OnUpdate(float deltaTime) {
  sender_->OnUpdate(deltaTime);
  countdown_->OnUpdate(deltaTime);
}

void DeployFinishHandler::StartDeployFlow() {
  button_->SetVisible(!role_->CheckSelfIsSpectate());
  // Off until RefreshFinishDeployButtonStatus has judged the new round's cards and heroes.
  button_->SetButtonStatus(false);
  button_->SetNotLegalReason({});
  button_->SetIsWaitingOpponentMsgActive(false);
  sender_->StopLooping();
}

void DeployFinishHandler::RefreshFinishDeployButtonStatus() {
  // Refreshes still arrive after the player has finished, for example when an arcane replaces the
  // hand. They must end in the waiting message, not in a usable button.
  if (finished_->CheckAlreadySendDeployResult()) {
    DisableAllButton_();
    return ShowWaiting_();
  }
  const std::string_view reasonKey = NotLegalReasonKey_();
  button_->SetButtonStatus(reasonKey.empty());
  button_->SetNotLegalReason(reasonKey);
}

void DeployFinishHandler::RegisterOnNeedUploadDeployFinishResult(Callback<> action) {
  sender_->RegisterOnNeedUploadDeployFinishResult(std::move(action));
}

std::string_view DeployFinishHandler::NotLegalReasonKey_() const {
  // The cards are checked first: with an illegal arrangement and an empty hero row, the player is
  // told about the cards.
  if (!arrangement_->IsLegal()) return "ButtonMsgThreePokerHands";
  return rows_->CheckDispatchHeroIsFull() ? "" : "ButtonMsgHeroEmpty";
}

void DeployFinishHandler::ShowNotLegalReason_() {
  const std::string_view key = NotLegalReasonKey_();
  // The reason is worked out anew at the click, so it may have gone since the button was drawn;
  // then no dialog opens.
  if (!key.empty()) dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = std::string(key)});
}

void DeployFinishHandler::OnClickFinishDeployButton_() {
  DisableAllButton_();
  countdown_->OnSelfFinishedDeploy();
  sender_->SendDeployCardPacketByClickFinishButton();
  ShowWaiting_();
}

void DeployFinishHandler::OnLocalTimerTimesUp_() {
  DisableAllButton_();
  // An arcane pick or a switch may be open when time runs out. It is closed before the send, which
  // takes the cards held half a second later.
  CloseUsingSkillUI_();
  if (!role_->CheckSelfIsSpectate()) sender_->SendDeployCardByTimesUp();
  ShowWaiting_();
}

void DeployFinishHandler::OnReceivedRoundResultEvent_(bool needForceQuitCurrentRoundBattleResult) {
  // Comes first so that neither a resend nor a delayed packet goes out after the result.
  sender_->StopLooping();
  countdown_->Stop();
  DisableAllButton_();
  CloseUsingSkillUI_();
  button_->CloseAllButton();
  FirebaseManager::GetInstance().LogAnalyticsEvent("Battle_SingleRoundTimeSpent", "TimeSpent",
                                                   countdown_->GetPlayerDeploySpendTime());
  onReceivedRoundResult_(needForceQuitCurrentRoundBattleResult);
}

void DeployFinishHandler::DisableAllButton_() {
  // Set on all three ways in: click, clock and round result. From here on the round counts as
  // finished, even though the packet may not have left yet.
  finished_->SetAlreadySendDeployResult(true);
  heroes_->DisableInput();
  cards_->CancelAllSelect();
  cards_->SetAllButtonDisable();
  recommend_->SetAllButtonDisable();
  arcaneButton_->CloseButton();
  arcaneButton_->SetAllButtonDisable();
  switching_->DisableButton();
}

void DeployFinishHandler::CloseUsingSkillUI_() {
  pickPanel_->ClosePanel();
  switching_->Cancel();
  cards_->Show();
}

void DeployFinishHandler::ShowWaiting_() {
  button_->CloseAllButton();
  button_->SetIsWaitingOpponentMsgActive(true);
}

}  // namespace zandrel
