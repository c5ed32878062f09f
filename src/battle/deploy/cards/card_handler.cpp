/*
 * Leads the deck from the deal to the player's own changes and keeps the cards, the helper and the
 * proposals in step. A normal round runs through callbacks: StartDeployFlow, the deal,
 * OnDealAnimEnd_, the flop and then SetFromDefaultNewCardWithAnim_, which first allows input. A
 * recovered round goes from OpenTable_ straight to the built cards. ForceQuit can end either at
 * any point.
 */
#include "battle/deploy/cards/card_handler.h"

#include "battle/deploy/cards/card_locks.h"
#include "battle/deploy/cards/card_presenter.h"
#include "battle/deploy/cards/poker_helper_presenter.h"
#include "battle/deploy/cards/recommend_deck_presenter.h"
#include "battle/deploy/heroes/slot_controller.h"
#include "battle/deploy/widgets/control_views.h"
#include "battle/model/state/player_info.h"

namespace zandrel {

void DeployDeckCardHandler::SetUp() {
  cards_->SetUp();
  helper_->SetUp();
  recommend_->SetUp();
  cards_->RegisterOnSwitchCardEvent({this, &DeployDeckCardHandler::OnSwitchCardEvent_});
  cards_->RegisterOnClickAnyCardEvent([this] { heroes_->CancelAllSelection(); });
  recommend_->RegisterOnSelectRecommendDeckEvent({this, &DeployDeckCardHandler::ShowRecommendDeck_});
  cancelButton_->RegisterOnClickCancelButton([this] { cards_->CancelAllSelect(); });
}

// Only this way also empties the held cards. ForceQuit takes them off the screen but leaves them
// in the model.
void DeployDeckCardHandler::Initialize() {
  cards_->Initialize();
  ForceQuit();
}

void DeployDeckCardHandler::ForceQuit() {
  cards_->ForceQuit();
  helper_->Hide();
  recommend_->Hide();
  cancelButton_->Hide();
  deal_->ForceQuit();
  locks_->Close();
}

void DeployDeckCardHandler::OnUpdate(float deltaTime) {
  helper_->OnUpdate();
  deal_->OnUpdate(deltaTime);
  cards_->OnUpdate(deltaTime);
}

void DeployDeckCardHandler::StartDeployFlow() {
  OpenTable_(playerInfo_->GetSelfInfo().DrawnCards);
  deal_->RegisterOnDealPokerAnimEndEvent({this, &DeployDeckCardHandler::OnDealAnimEnd_});
  deal_->PlayDealPokerAnim();
}

void DeployDeckCardHandler::SetRecoveredPoker(const Cards& cards) {
  OpenTable_(cards);
  BuildCards_([this] {
    SetNewDeckInDeploying_(cards_->GetCurrentTotalCards());
    EnableInput_();
  });
}

void DeployDeckCardHandler::SetAdditionCards(const Cards& cards) {
  cards_->SetAdditionCards(cards);
  cards_->OpenAdditionCards(Count(cards));
}

void DeployDeckCardHandler::UpdateIncludeAdditionCardRecommendDecks() {
  // The old proposals are cleared first, because ShowRecommendDeckOptions leaves the list as it
  // was when the number of cards is out of range.
  recommend_->ClearRecommendDecks();
  recommend_->ShowRecommendDeckOptions(cards_->GetCurrentTotalCards());
}

void DeployDeckCardHandler::UsedDealPokerArcaneEvent(const Cards& newDeck) { ShowHelper_(newDeck); }

void DeployDeckCardHandler::SetSwitchPokerSkillFlowEndCards(const Cards& currentDeck) {
  cards_->Show();
  SetNewDeckInDeploying_(currentDeck);
}

// The model has the cards from the first moment, so that a time-out always finds this round's.
void DeployDeckCardHandler::OpenTable_(const Cards& cards) {
  cancelButton_->Show();
  // Clears the last proposals and turns their buttons off until EnableInput_.
  recommend_->Initialize();
  recommend_->Show();
  cards_->SetJustDrawnCard(cards);
}

void DeployDeckCardHandler::BuildCards_(Callback<> onShown) {
  locks_->Open();
  cards_->BuildCards([this, onShown] {
    // The cards are read once the widgets exist, and set again to draw them there. With 15 cards,
    // two additional places are opened.
    const Cards cards = cards_->GetCurrentTotalCards();
    cards_->SetDirectlyCards(cards);
    if (Count(cards) > kDeckCardCount) cards_->OpenAdditionCards(Count(cards) - kDeckCardCount);
    onShown();
  });
}

void DeployDeckCardHandler::OnDealAnimEnd_() {
  // The proposals must be ready before the flop ends, since the first one is then laid out.
  recommend_->ShowRecommendDeckOptions(cards_->GetCurrentTotalCards());
  recommend_->SetDefaultSelection();
  BuildCards_([this] {
    cards_->RegisterOnFlopAllCardAnimEnd({this, &DeployDeckCardHandler::SetFromDefaultNewCardWithAnim_});
    cards_->PlayFlopCardAnim();
  });
  // This does not wait for the flop, which has its own timer. The end of the sorting is reported
  // separately.
  onDealPokerEnd_();
}

void DeployDeckCardHandler::SetFromDefaultNewCardWithAnim_() {
  // Without a proposal the cards stay in the order they were dealt.
  if (const Cards proposal = recommend_->GetFirstRecommendDeck(); !proposal.empty()) cards_->SetCardsWithAnim(proposal);
  EnableInput_();
  // Read again here, so that the helper judges the proposal and not the dealt order.
  ShowHelper_(cards_->GetCurrentTotalCards());
  onSortedDefaultPokerEnd_();
}

void DeployDeckCardHandler::SetNewDeckInDeploying_(const Cards& currentDeck) {
  // The selection is a position, and after the change it would point to another card.
  cards_->CancelAllSelect();
  cards_->SetCardsWithAnim(currentDeck);
  ShowHelper_(currentDeck);
  recommend_->ShowRecommendDeckOptions(currentDeck);
}

void DeployDeckCardHandler::ShowHelper_(const Cards& cards) {
  // Show comes first, because SetCards hides the helper again when there are too few cards. The
  // other order would leave it open.
  helper_->Show();
  helper_->SetCards(cards);
}

void DeployDeckCardHandler::EnableInput_() {
  // Neither call enables anything once the deploy result has been sent.
  cards_->SetAllButtonEnableWithoutLocked();
  recommend_->SetAllButtonEnable();
}

void DeployDeckCardHandler::OnSwitchCardEvent_(const Cards& cards) {
  helper_->SetCards(cards);
  recommend_->HideAllSelectFrame();
  onSwitchCard_();
}

void DeployDeckCardHandler::ShowRecommendDeck_(const Cards& recommendCards) {
  cards_->CancelAllSelect();
  // Setting cards raises no switch event, so the helper and the listener are told here.
  cards_->SetCardsWithAnim(recommendCards);
  helper_->SetCards(recommendCards);
  onSwitchCard_();
}

}  // namespace zandrel
