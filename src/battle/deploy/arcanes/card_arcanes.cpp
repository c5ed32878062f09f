/*
 * Puts the cards that the server has drawn for an arcane into the player's hand. Accepted cards
 * are uploaded first and shown afterwards, so what is sent does not depend on how far the
 * animations get. Extra cards join the table when the launch ends, a new hand runs through a chain
 * of animation steps, and a pick waits for the player and then uploads again. The listeners of
 * onUsedArcane_ are told last, when the cards are to appear on the table.
 */
#include "battle/deploy/arcanes/card_arcanes.h"

#include "battle/deploy/arcanes/pick_panel.h"
#include "battle/deploy/cards/card_presenter.h"
#include "battle/deploy/cards/poker_helper_presenter.h"
#include "battle/deploy/cards/recommend_deck_presenter.h"
#include "battle/deploy/finish/live_upload.h"
#include "battle/deploy/heroes/hero_handler.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/recovery/resumed_cards.h"
#include "battle/deploy/switching/switch_handler.h"
#include "battle/deploy/widgets/control_views.h"
#include "battle/model/state/player_info.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/text/format.h"

namespace zandrel {

template <class Answer>
void CardArcaneHandler::ListenTo_(Answer& answer) {
  answer.RegisterOnSelfUseArcaneEvent(WhileDeploying_([this](const Cards& drawn) {
    RefreshPanel_(PlayerType::Self);
    // Refused cards end here, before anything is uploaded and before the use is noted as shown;
    // the panel has been refreshed all the same.
    if (!CanTake_(drawn)) return LogError(Format("The arcane's {0} cards cannot be played.", Count(drawn)));
    // It may have been opened while the answer was on its way, and shows the cards of before.
    switching_->Cancel();
    OnOwnUse_(drawn);
  }));
  answer.RegisterOnOpponentUseArcaneEvent([this] {
    // Extra cards may be announced before this side has seen the round begin.
    if (!IsDeploying_() && !std::same_as<Answer, PokerSkillAdditionalPokerResultRecvCmd>) return;
    ShowOpponentUse_();
    RefreshPanel_(PlayerType::Opponent1);
  });
}

bool CardArcaneHandler::CanTake_(const Cards& drawn) const {
  // An empty hand refuses the draw whatever its cards are, as there is nothing for them to be
  // added to.
  return Count(drawn) <= DrawLimit_() && AreRealCards(drawn) && !cards_->GetCurrentUpTo13Cards().empty();
}

int CardArcaneHandler::DrawLimit_() const { return kAdditionCardLimit; }

void CardArcaneHandler::ShowResumedUse_(PlayerType side, const ArcaneRecord&) {
  // An own use needs nothing more here: the caller has already noted it, and no launch is played.
  if (side == PlayerType::Opponent1) RefreshPanel_(side);
}

void CardArcaneHandler::UploadWithExtra_(const Cards& extra) {
  Cards all = RecommendDeckTypeBuilder::GetMustBeLegalDeck(cards_->GetCurrentUpTo13Cards());
  // The extras go in after the deck is made legal, so they keep their place at the end. With 13
  // cards in the deck, two extras land at indexes 13 and 14.
  all.insert(all.end(), extra.begin(), extra.end());
  upload_->ForceUpload(std::move(all), /*sendToSpectate=*/true);
}

void CardArcaneHandler::AddToTable_(const Cards& extra) {
  // The launch takes time, so the deploy phase may be over when this is called; then neither the
  // sound nor the event follows.
  if (!IsDeploying_() || extra.empty()) return;
  sounds_->Play(SoundClip::ArcaneSkill_0);
  onUsedArcane_(extra);
}

void ArcaneAdditionalPokerHandler::SetUp() { ListenTo_(*answer_); }

void ArcaneAdditionalPokerHandler::OnOwnUse_(const Cards& drawn) {
  UploadWithExtra_(drawn);
  ShowOwnUse_([this, drawn] { AddToTable_(drawn); });
}

void ArcaneDealPokerHandler::SetUp() { ListenTo_(*answer_); }

// The count is not held against DrawLimit_ here, because these cards replace the hand and must
// form a playable one by themselves.
bool ArcaneDealPokerHandler::CanTake_(const Cards& drawn) const { return IsPlayableHand(drawn, /*extraLimit=*/0); }

void ArcaneDealPokerHandler::OnOwnUse_(const Cards& drawn) {
  // The old hand is read before SetJustDrawnCard below hands over the new one.
  returner_->Return(ReturnSkillType::SwitchPokerHand, cards_->GetCurrentUpTo13Cards());
  upload_->ForceUpload(RecommendDeckTypeBuilder::GetMustBeLegalDeck(drawn), /*sendToSpectate=*/false);
  // The old cards stay on screen for a while, but a time-out from here on must find the new ones.
  DisableInput_();
  cards_->SetJustDrawnCard(drawn);
  ShowOwnUse_({this, &ArcaneDealPokerHandler::PickUp_});
}

void ArcaneDealPokerHandler::DisableInput_() {
  heroes_->DisableInput();
  recommend_->SetAllButtonDisable();
  cards_->CancelAllSelect();
  cards_->SetAllButtonDisable();
  switching_->ForceQuit();
}

void ArcaneDealPokerHandler::PickUp_() {
  heroes_->ClearAllHeroSkillLight();
  recommend_->ClearRecommendDecks();
  cancelButton_->Hide();
  helper_->Hide();
  finishButton_->CloseAllButton();
  // Registered before the animation starts, so that its end cannot be missed. Deal_ and TurnOver_
  // keep the same order.
  cards_->RegisterOnAllCardPickUpEnd({this, &ArcaneDealPokerHandler::Deal_});
  cards_->PlayPickUpAllCardsAnim();
}

void ArcaneDealPokerHandler::Deal_() {
  cards_->SetDirectlyCards(cards_->GetCurrentTotalCards());
  deal_->RegisterOnDealPokerAnimEndEvent({this, &ArcaneDealPokerHandler::TurnOver_});
  deal_->PlayDealPokerAnim();
}

void ArcaneDealPokerHandler::TurnOver_() {
  cards_->RegisterOnFlopAllCardAnimEnd({this, &ArcaneDealPokerHandler::Sort_});
  cards_->PlayFlopCardAnim();
}

void ArcaneDealPokerHandler::Sort_() {
  const Cards hand = cards_->GetCurrentTotalCards();
  recommend_->ShowRecommendDeckOptions(hand);
  // The result may have been sent while the animations ran. Then the hand is only laid out as a
  // legal deck and the input stays off; otherwise everything that DisableInput_ turned off comes
  // back.
  if (finished_->CheckAlreadySendDeployResult()) {
    cards_->SetCardsWithAnim(RecommendDeckTypeBuilder::GetMustBeLegalDeck(hand));
  } else {
    cards_->SetCardsWithAnim(recommend_->GetFirstRecommendDeck());
    recommend_->SetDefaultSelection();
    heroes_->EnableInput();
    recommend_->SetAllButtonEnable();
    cards_->SetAllButtonEnableWithoutLocked();
    switching_->StartDeployFlow();
  }
  // PickUp_ hid the button, so it has to return in both cases.
  cancelButton_->Show();
  onUsedArcane_(cards_->GetCurrentTotalCards());
}

void ArcanePickPokerCardHandler::SetUp() {
  panel_->SetUp();
  panel_->RegisterOnSelectedWantCardEndEvent({this, &ArcanePickPokerCardHandler::OnPicked_});
  ListenTo_(*answer_);
}

void ArcanePickPokerCardHandler::NetworkRecovery() {
  CardArcaneHandler::NetworkRecovery();
  // Also when the use has been shown, since rebuilding the table closes the panel.
  if (IsResumedPickOpen_() && Count(cards_->GetCurrentTotalCards()) <= kDeckCardCount) {
    // The candidates are the resumed cards behind the deck: with a deck count of 13 and 16 resumed
    // cards, the last three are offered. The offset needs at least a full deck of resumed cards.
    // More than a deck on the table means that the picked card is already there.
    const Cards& cards = resumedCards_->GetResumePokerCards();
    OpenPanel_({cards.begin() + kDeckCardCount, cards.end()});
  } else if (role_->CheckSelfIsSpectate()) {
    // A spectator cannot select or confirm a card, so a panel left open has to be closed from
    // here.
    panel_->ClosePanel();
  }
}

void ArcanePickPokerCardHandler::OnOwnUse_(const Cards& drawn) {
  // This upload carries all the candidates. OnPicked_ sends another with the chosen card alone and
  // returns the rest.
  UploadWithExtra_(drawn);
  ShowOwnUse_([this, drawn] { OpenPanel_(drawn); });
}

void ArcanePickPokerCardHandler::OpenPanel_(const Cards& candidates) {
  // Once the result has been sent, a choice could no longer be part of it, so none is offered.
  if (!finished_->CheckAlreadySendDeployResult()) panel_->OpenPanel(candidates);
}

void ArcanePickPokerCardHandler::OnPicked_(const PokerCard& chosen, const Cards& others) {
  UploadWithExtra_({chosen});
  returner_->Return(ReturnSkillType::PickPokerCard, others);
  AddToTable_({chosen});
}

bool ArcanePickPokerCardHandler::IsResumedPickOpen_() const {
  return ResumePokerCorrectionTool::IsPickOpen(playerInfo_->GetSelfInfo().ArcaneSkillID,
                                               resumedCards_->GetResumePokerCards());
}

}  // namespace zandrel
