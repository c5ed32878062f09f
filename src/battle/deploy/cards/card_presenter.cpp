/*
 * Keeps the card model and the widgets in step, and plays the deal before them. A change copies
 * the past cards, writes the model and then draws from it, either at once or as a glide from the
 * old places. Two taps make a swap: the first stores a target, the second exchanges it. Both
 * presenters hold skin widgets under their own pointer until ForceQuit releases them, and their
 * timers report when an animation is over.
 */
#include "battle/deploy/cards/card_presenter.h"

#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/model/row_status.h"
#include "battle/deploy/widgets/card_views.h"
#include "battle/model/state/room_state.h"
#include "framework/audio/game_audio.h"
#include "skins/widgets/skin_assets.h"

namespace zandrel {
namespace {

// The flop and the pick-up are reported as ended after this time, whatever the view is still
// playing.
constexpr float kTurnOverSeconds = 0.5f;

}  // namespace

void DeployDeckCardPresenter::SetUp() {
  view_->RegisterOnClickCardEvent({this, &DeployDeckCardPresenter::OnClickCard_});
}

void DeployDeckCardPresenter::Initialize() {
  model_->ClearCards();
  ForceQuit();
}

void DeployDeckCardPresenter::ForceQuit() {
  // A flop or pick-up cut short here never reports its end, so no later step starts on removed
  // cards.
  timer_.CancelAllInvoke();
  model_->SetTargetCard(DeployDeckCardModel::kNoCard);
  // The view lets go of its widgets before the skin takes them back.
  view_->RemoveCards();
  skins_->ReleasePokerCards(this);
  Hide();
}

void DeployDeckCardPresenter::Show() { view_->Show(); }

void DeployDeckCardPresenter::Hide() { view_->Hide(); }

void DeployDeckCardPresenter::BuildCards(Callback<> onBuilt) {
  skins_->CreatePokerCards(this, PlayerType::Self, kCardSlotCount, [this, onBuilt](const PokerCardViews& cards) {
    view_->BuildCards(cards);
    // This must come before onBuilt, which may enable the buttons itself, as it does for a
    // recovered round. Afterwards it would undo that.
    view_->SetAllButtonDisable();
    onBuilt();
  });
}

void DeployDeckCardPresenter::SetJustDrawnCard(Cards cards) { model_->SetCards(std::move(cards)); }

void DeployDeckCardPresenter::SetDirectlyCards(Cards cards) {
  // Copied before the model is overwritten, since the effect is worked out from the old and the
  // new cards.
  const Cards pastCards = GetCurrentTotalCards();
  model_->SetCards(std::move(cards));
  ShowAtOnce_();
  PlayGreatClassEffect_(pastCards);
}

void DeployDeckCardPresenter::SetCardsWithAnim(Cards cards) {
  const Cards pastCards = GetCurrentTotalCards();
  // A glide needs an old place for each card. From nothing, or from 13 to 15 cards, there is none,
  // so they are simply shown.
  if (pastCards.empty() || pastCards.size() != cards.size()) return SetDirectlyCards(std::move(cards));
  model_->SetCards(std::move(cards));
  GlideFrom_(pastCards);
}

void DeployDeckCardPresenter::SetAdditionCards(std::span<const PokerCard> cards) {
  // Drops a pending first tap, so that the next tap can't swap with a card chosen before the new
  // ones came.
  CancelAllSelect();
  model_->SetAdditionCards(cards);
  ShowAtOnce_();
}

void DeployDeckCardPresenter::OpenAdditionCards(int cardAmount) {
  view_->OpenAdditionCards(cardAmount);
  view_->PlayOpenAdditionCardsAnim();
}

void DeployDeckCardPresenter::HideAdditionCards() { view_->HideAdditionCards(); }

void DeployDeckCardPresenter::PlayFlopCardAnim() {
  timer_.Invoke(this, &DeployDeckCardPresenter::EndFlop_, kTurnOverSeconds);
  view_->PlayFlopCardAnim();
}

void DeployDeckCardPresenter::PlayPickUpAllCardsAnim() {
  timer_.Invoke(this, &DeployDeckCardPresenter::EndPickUp_, kTurnOverSeconds);
  view_->PlayPickUpAllCardsAnim();
}

// Without a selection the cards are left alone, as they may be turning over.
void DeployDeckCardPresenter::CancelAllSelect() {
  if (model_->GetTargetCardIndex() == DeployDeckCardModel::kNoCard) return;
  model_->SetTargetCard(DeployDeckCardModel::kNoCard);
  view_->SetAllCardUnselect();
  view_->AllCardPlayIdleAnim();
}

void DeployDeckCardPresenter::SetAllButtonEnableWithoutLocked() {
  // After the result is sent the buttons stay as they are, even if an animation ends later and
  // asks for input.
  if (finished_->CheckAlreadySendDeployResult()) return;
  view_->SetAllButtonEnableWithoutLocked(locks_->GetAllPokerLockedState());
}

void DeployDeckCardPresenter::SetAllButtonDisable() { view_->SetAllButtonDisable(); }

DeployDeckCardPresenter::Cards DeployDeckCardPresenter::GetCurrentTotalCards() const {
  return model_->GetCurrentTotalCards();
}

DeployDeckCardPresenter::Cards DeployDeckCardPresenter::GetCurrentUpTo13Cards() const {
  return model_->GetCurrentUpTo13Cards();
}

void DeployDeckCardPresenter::OnClickCard_(int position) {
  // Spectators can't move cards, and a tap on a place without a card is ignored. With 13 cards
  // held, the last valid position is 12.
  if (role_->CheckSelfIsSpectate() || !HasIndex(model_->GetCurrentTotalCards(), position)) return;
  if (model_->GetTargetCardIndex() == DeployDeckCardModel::kNoCard) {
    model_->SetTargetCard(position);
    view_->AllOtherCardPlayAlreadyChangeAnim(position);
    view_->SetCardSelected(position);
  } else {
    OnSwitchCard_(position);
  }
  // Both the first and the second tap are reported, but not an ignored one.
  onClickAnyCard_();
}

void DeployDeckCardPresenter::OnSwitchCard_(int position) {
  // The glide starts from this order, so it must be taken before the swap.
  const Cards pastCards = GetCurrentTotalCards();
  model_->SwitchTarget(position);
  GlideFrom_(pastCards);
  view_->SetAllCardUnselect();
  view_->AllCardPlayIdleAnim();
  // Told last, when the model already holds the new order.
  onSwitchCard_(GetCurrentTotalCards());
}

void DeployDeckCardPresenter::GlideFrom_(const Cards& pastCards) {
  // The past cards are captured by value, as the callback runs after this method has returned. The
  // effect waits for the glide to end, and reads the new cards only then.
  view_->RegisterOnSetCardAnimEndEvent([this, pastCards] { PlayGreatClassEffect_(pastCards); });
  view_->SetAllCardsWithAnim(
      MovePokerDataBuilder::GetData(pastCards, display_->GetSelfDisplayPokerData(model_->GetCurrentTotalCards())));
}

void DeployDeckCardPresenter::ShowAtOnce_() {
  view_->SetCardsDirectly(display_->GetSelfDisplayPokerData(model_->GetCurrentTotalCards()));
}

void DeployDeckCardPresenter::PlayGreatClassEffect_(const Cards& pastCards) {
  const GreatClassEffectData data = greatClasses_->BuildGreatClassEffectData(pastCards, GetCurrentUpTo13Cards());
  // Without a row to celebrate there is neither effect nor sound.
  if (!data.IsAnyRowNeedPlayEffect()) return;
  view_->PlayGreatClassEffect(data);
  sound_->Play(SoundClip::SpecialPokerCard);
}

void DealPokerAnimPresenter::Initialize() { ForceQuit(); }

void DealPokerAnimPresenter::ForceQuit() {
  timer_.CancelAllInvoke();
  view_->RemoveCards();
  view_->Hide();
  skins_->ReleasePokerCards(this);
}

void DealPokerAnimPresenter::PlayDealPokerAnim() {
  skins_->CreatePokerCards(this, PlayerType::Self, view_->GetNeedCardsAmount(), [this](const PokerCardViews& backs) {
    view_->SetCardBack(backs);
    view_->PlayAnim();
    sound_->Play(SoundClip::SendPoker);
    // The timer starts only when the backs are in place, so time spent on creating them does not
    // shorten the animation.
    timer_.Invoke(this, &DealPokerAnimPresenter::EndAnim_, view_->GetAnimLength());
  });
}

// The skin is still held while the listener builds its cards, so they replace the backs within this frame.
void DealPokerAnimPresenter::EndAnim_() {
  onAnimEnd_();
  ForceQuit();
}

}  // namespace zandrel
