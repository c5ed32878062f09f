/*
 * Runs a card switch between the button, the marking panel and the server. A tap hides the table
 * and opens the panel, a confirmation sends only the number of marked cards, and the answer is
 * either exchanged into the hand or handed back. Whichever way the answer goes, the cards that are
 * not kept are returned to the server. The opponent's switch only plays an effect and later
 * refreshes a count.
 */
#include "battle/deploy/switching/switch_handler.h"

#include "battle/deploy/cards/card_presenter.h"
#include "battle/deploy/cards/poker_helper_presenter.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/recovery/resumed_cards.h"
#include "battle/deploy/switching/switch_panel.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/hud/panels/player_info_views.h"
#include "battle/hud/small_pieces.h"
#include "battle/model/state/player_info.h"
#include "engine/base/log.h"
#include "ui/dialogs/common_dialogs.h"

namespace zandrel {

REGISTER_VIEW(OpponentSwitchPokerEffectView)

void OpponentSwitchPokerEffectView::PlayEffect() {
  // The effect is started for one of two views, and a view that is inactive ignores it.
  if (GetObject().IsActiveInHierarchy()) animator_->Play("Launch");
}

void SwitchPokerHandler::SetUp() {
  button_->RegisterOnClickUseSkillButtonEvent({this, &SwitchPokerHandler::OnClickSwitchButton_});
  // The button stays off until StartDeployFlow offers it.
  DisableButton();

  panel_->SetUp();
  panel_->RegisterOnClickCancelButtonEvent({this, &SwitchPokerHandler::Cancel});
  panel_->RegisterOnClickMoreThanSkillCardEvent(
      [this] { toast_->PopUpMessageWithKey("MoreThanSwitchCardSkillLimit"); });
  panel_->RegisterOnClickConfirmButtonEvent([this](int count) { request_->Send({.DrawNum = count}); });

  answer_->RegisterOnSelfUseArcaneEvent({this, &SwitchPokerHandler::OnOwnSwitch_});
  answer_->RegisterOnOpponentUseArcaneEvent({this, &SwitchPokerHandler::OnOpponentSwitch_});
}

void SwitchPokerHandler::StartDeployFlow() {
  panels_->RefreshSwitchPokerFromServer(PlayerType::Self);
  if (!finished_->CheckAlreadySendDeployResult()) button_->SetAllButtonEnable();
}

void SwitchPokerHandler::DisableButton() { button_->SetAllButtonDisable(); }

void SwitchPokerHandler::Cancel() {
  if (!panel_->IsOpen()) return;
  panel_->ClosePanel();
  cards_->Show();
  cards_->CancelAllSelect();
  helper_->Show();
  // The hand on the table was not touched by the marking, so the helper gets the same cards as
  // before.
  helper_->SetCards(cards_->GetCurrentTotalCards());
}

void SwitchPokerHandler::NetworkRecovery() {
  // A panel that is still in marking has sent nothing and can stay open.
  if (panel_->IsWaitingForCards()) Cancel();
}

void SwitchPokerHandler::ForceQuit() {
  DisableButton();
  panel_->ClosePanel();
  // Drops a pending refresh of the opponent's count. Unlike Cancel, this does not bring the table
  // back.
  eventInvoker_.CancelAllInvoke();
}

void SwitchPokerHandler::OnClickSwitchButton_() {
  if (role_->CheckSelfIsSpectate()) return;
  if (playerInfo_->GetSelfInfo().LockSwitchPoker > 0) return toast_->PopUpMessageWithKey("BuffIconLockSwitchPokerInfo");
  cards_->Hide();
  helper_->Hide();
  panel_->OpenPanel(cards_->GetCurrentTotalCards());
}

void SwitchPokerHandler::OnOwnSwitch_(const Cards& drawn) {
  panels_->RefreshSwitchPokerFromServer(PlayerType::Self);
  // The time ran out first, and the marked cards have been played.
  if (!panel_->IsWaitingForCards()) return returner_->Return(ReturnSkillType::SwitchPoker, drawn);

  // An empty answer is accepted: nothing is exchanged and the flow ends with the old hand.
  // Otherwise the numbers must match, as each drawn card needs a marked one to replace.
  if (!AreRealCards(drawn) || (!drawn.empty() && Count(drawn) != panel_->MarkedCount())) {
    LogError(Format("{0} cards cannot replace the {1} marked ones.", Count(drawn), panel_->MarkedCount()));
    returner_->Return(ReturnSkillType::SwitchPoker, drawn);
    return Cancel();
  }
  // Both lists are copies, so they outlast the closing of the panel.
  const auto [held, returned] = panel_->ExchangeFor(drawn);
  returner_->Return(ReturnSkillType::SwitchPoker, returned);
  panel_->ClosePanel();
  onFlowEnd_(held);
}

void SwitchPokerHandler::OnOpponentSwitch_() {
  // The count is refreshed after the length of the clip, not at once, and only while OnUpdate is
  // being called.
  eventInvoker_.Invoke(this, &SwitchPokerHandler::RefreshOpponentCount_, opponentEffect_->GetEffectDuration());
  (entry_->CheckIsGuildWarMode() ? *bossEffect_ : *opponentEffect_).PlayEffect();
}

void SwitchPokerHandler::RefreshOpponentCount_() { panels_->RefreshSwitchPokerFromServer(PlayerType::Opponent1); }

}  // namespace zandrel
