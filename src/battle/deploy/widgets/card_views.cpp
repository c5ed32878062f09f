/*
 * Lays out the arranged cards, glides them between places and deals card backs from the pack.
 * PokerSlotsView records the places in homes_, and a glide moves slots, not cards: card view i
 * stays a child of slot i and only its face changes. DeployDeckCardView and DealPokerAnimView hold
 * handles to the cards hanging in their own slots, and clear those handles together with the
 * slots' children. Cards have to be built before data is shown, since faces are drawn only on
 * cards that are present.
 */
#include "battle/deploy/widgets/card_views.h"

#include <algorithm>

#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/model/row_status.h"
#include "engine/animation/tween.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr float kGlideSeconds = 0.35f;
constexpr float kGlideArc = 22;  // Lets two cards that swap pass each other.

// Also the length of each card's fade, so one card is fully visible just as the next one leaves.
constexpr float kDealInterval = 0.055f;
constexpr float kDealFlightSeconds = 0.34f;
constexpr float kDealSpin = 150;
constexpr float kDealArc = 40;

}  // namespace

REGISTER_VIEW(DeployDeckCardView)
REGISTER_VIEW(DealPokerAnimView)

void PokerSlotsView::SetUpHook_() {
  // Read before anything glides, because every later return to rest uses these poses.
  homes_ = CurrentPoses_();
  // The middle one of the three extra places, slot 14. The spacing is its distance from slot 13.
  additionCenter_ = At(homes_, kDeckCardCount + 1).Position;
  additionSpacing_ = additionCenter_.x - homes_[kDeckCardCount].Position.x;
  for (int slot = 0; slot < Count(cardSlots_); ++slot) cardSlots_[slot].SetName(Format("card{0}", slot));
}

void PokerSlotsView::SetCardViewsToSlots(const PokerCardViews& cardViews) {
  // Needs at most as many cards as there are slots. A card keeps its offset from its parent, so it
  // lands at the same offset from its slot.
  for (int slot = 0; slot < Count(cardViews); ++slot) cardViews[slot]->SetParentKeepLocalPosition(cardSlots_[slot]);
}

void PokerSlotsView::RemoveInSlotCards() {
  for (int slot = 0; slot < Count(cardSlots_); ++slot) {
    cardSlots_[slot].DestroyChildren();
    // A slot may be in mid-glide, and the next cards have to start from its home.
    Put_(slot, homes_[slot]);
  }
}

// Slot i jumps to where slot BeforeIndex stood and glides home. With BeforeIndex 5, slot 2 starts
// at the pose of slot 5 and ends at homes_[2]. With the new face drawn on the card in slot 2, it
// looks as if the card itself had travelled.
void PokerSlotsView::StartMovingCard(std::span<const MovePokerData> data) {
  // Taken before the loop, because Put_ moves slots from whose poses later entries still start.
  // These are the current poses, not the homes, so a glide begun during another goes on from where
  // the cards are seen.
  const std::vector<Pose> before = CurrentPoses_();
  // All take equally long, so the first to start reports the end.
  Callback<> onEnd = [this, glide = ++glideCount_] {
    // If the count has moved on, a newer glide has begun and the end of this one is not reported.
    if (glide == glideCount_) onMoveEndEvent_();
  };
  for (int slot = 0; slot < std::min(Count(data), Count(cardSlots_)); ++slot) {
    if (!data[slot].NeedMove || !HasIndex(before, data[slot].BeforeIndex)) continue;
    Put_(slot, before[data[slot].BeforeIndex]);
    cardSlots_[slot].MoveToFront();
    TweenOptions glide{.Seconds = kGlideSeconds, .Ease = Ease::EaseOutQuart, .Arc = kGlideArc};
    Tween::Scale(cardSlots_[slot], homes_[slot].Scale, glide);
    glide.OnEnd = std::exchange(onEnd, {});
    Tween::Move(cardSlots_[slot], homes_[slot].Position, glide);
  }
}

void PokerSlotsView::SetAdditionCardsPoint(int cardAmount) {
  if (cardAmount > kAdditionCardLimit) return;
  for (int extra = 0; extra < cardAmount; ++extra) {
    const int slot = kDeckCardCount + extra;
    // Spreads the cards evenly around the centre: two get offsets of -0.5 and 0.5 spacings, three
    // get -1, 0 and 1. The home moves as well, so a later glide or reset keeps the centring.
    const float offset = static_cast<float>(2 * extra - cardAmount + 1) / 2 * additionSpacing_;
    homes_[slot].Position = additionCenter_ + Vec2{offset, 0};
    Put_(slot, homes_[slot]);
  }
}

std::vector<PokerSlotsView::Pose> PokerSlotsView::CurrentPoses_() const {
  std::vector<Pose> poses;
  for (const auto& slot : cardSlots_) poses.push_back({slot->Rect().AnchoredPosition(), slot->Rect().Scale().x});
  return poses;
}

void PokerSlotsView::Put_(int slot, Pose pose) {
  // A tween still running would otherwise write over the pose set here.
  Tween::Cancel(cardSlots_[slot]);
  cardSlots_[slot].Rect().SetAnchoredPosition(pose.Position);
  cardSlots_[slot].Rect().SetScale(pose.Scale);
}

void DeployDeckCardView::BuildCards(const PokerCardViews& cardViews) {
  RemoveCards();
  cards_ = cardViews;
  slots_->SetCardViewsToSlots(cards_);
  for (int index = 0; index < Count(cards_); ++index) {
    // Views stay in their slots, so the id that a click reports is also the index of the place.
    cards_[index]->SetCardID(index);
    cards_[index]->RegisterOnClickCardEvent([this](int clicked) { onClickCard_(clicked); });
  }
  HideAdditionCards();
}

void DeployDeckCardView::RemoveCards() {
  cards_.clear();
  slots_->RemoveInSlotCards();
  HideAdditionCards();
}

void DeployDeckCardView::SetCardsDirectly(std::span<const DisplayPokerData> data) {
  for (int index = 0; index < std::min(Count(cards_), Count(data)); ++index) ShowPoker(*cards_[index], data[index]);
  Show();
}

void DeployDeckCardView::SetAllCardsWithAnim(std::span<const MovePokerData> data) {
  slots_->StartMovingCard(data);
  for (int index = 0; index < std::min(Count(cards_), Count(data)); ++index) {
    ShowPoker(*cards_[index], data[index].DisplayPoker);
    // A card with no earlier place has nowhere to glide from, so it turns over where it lies.
    if (data[index].BeforeIndex == MovePokerData::kNewCard) cards_[index]->PlayFlopCardAnim();
  }
}

void DeployDeckCardView::OpenAdditionCards(int cardAmount) {
  // With 15 cards built, a request for three shows two, centred as a pair. With 13 or fewer
  // nothing changes, not even the frame.
  const int shown = std::min(cardAmount, Count(cards_) - kDeckCardCount);
  if (shown < 1) return;
  for (int index = kDeckCardCount; index < Count(cards_); ++index) {
    cards_[index]->SetVisible(index < kDeckCardCount + shown);
  }
  slots_->SetAdditionCardsPoint(shown);
  additionFrame_->GetObject().SetActive(true);
}

void DeployDeckCardView::HideAdditionCards() {
  for (int index = kDeckCardCount; index < Count(cards_); ++index) cards_[index]->Hide();
  additionFrame_->GetObject().SetActive(false);
}

void DeployDeckCardView::SetCardSelected(int index) {
  PokerCardView& card = *At(cards_, index);
  ShowSelected(card, true);
  card.PlayIdleAnim();
}

void DeployDeckCardView::SetCardUnselect(int index) { ShowSelected(*At(cards_, index), false); }

void DeployDeckCardView::SetAllCardUnselect() {
  for (int index = 0; index < Count(cards_); ++index) SetCardUnselect(index);
}

void DeployDeckCardView::SetAllButtonEnableWithoutLocked(std::span<const bool> lockedState) {
  for (int index = 0; index < Count(cards_); ++index) {
    // A card beyond the end of lockedState counts as unlocked.
    const bool isLocked = HasIndex(lockedState, index) && lockedState[index];
    isLocked ? cards_[index]->SetAllButtonDisable() : cards_[index]->SetAllButtonEnable();
  }
}

void DeployDeckCardView::SetAllButtonDisable() {
  for (const auto& card : cards_) card->SetAllButtonDisable();
}

void DeployDeckCardView::PlayGreatClassEffect(const GreatClassEffectData& data) {
  if (Count(cards_) < kDeckCardCount) return;
  for (int row = 0; row < kRowCount; ++row) {
    if (!data.NeedPlayGreatClassEffect[row]) continue;
    // A row's cards follow one another from its first index, and all rows together need the full
    // 13.
    for (int card = 0; card < kRowCardCounts[row]; ++card) cards_[kRowFirstCards[row] + card]->PlayGreatClassEffect();
  }
}

void DeployDeckCardView::PlayFlopCardAnim() {
  for (const auto& card : cards_) card->PlayFlopCardAnim();
}

void DeployDeckCardView::AllOtherCardPlayAlreadyChangeAnim(int cardId) {
  for (int index = 0; index < Count(cards_); ++index) {
    if (index != cardId) cards_[index]->PlayAlreadyChangeAnim();
  }
}

void DeployDeckCardView::AllCardPlayIdleAnim() {
  for (const auto& card : cards_) card->PlayIdleAnim();
}

void DeployDeckCardView::PlayPickUpAllCardsAnim() {
  for (const auto& card : cards_) card->PlayPickUpAnim();
}

// 13 * 0.055 + 0.34 = 1.055 seconds. The last card leaves after 12 intervals and lands at 1.0, so
// one interval is left over.
float DealPokerAnimView::GetAnimLength() const { return kDeckCardCount * kDealInterval + kDealFlightSeconds; }

void DealPokerAnimView::SetCardBack(const PokerCardViews& cardViews) {
  RemoveCards();
  cards_ = cardViews;
  slots_->SetCardViewsToSlots(cards_);
}

void DealPokerAnimView::RemoveCards() {
  cards_.clear();
  slots_->RemoveInSlotCards();
}

void DealPokerAnimView::PlayAnim() {
  Show();
  for (int index = 0; index < Count(cards_); ++index) {
    Object& card = cards_[index]->GetObject();
    const float delay = static_cast<float>(index) * kDealInterval;
    cards_[index]->PlayIdleBackAnim();
    // Set in world coordinates, as each card hangs in a different slot. The move to zero below
    // then brings it to the place of its own slot.
    card.Rect().SetWorldPosition(pack_->Rect().WorldPosition());
    card.Rect().SetRotation(kDealSpin);
    // Cards that wait for their delay lie unseen on the pack.
    card.SetAlpha(0);
    Tween::Fade(card, 1, {.Seconds = kDealInterval, .Delay = delay});
    Tween::Rotate(card, 0, {.Seconds = kDealFlightSeconds, .Delay = delay});
    Tween::Move(card, {}, {.Seconds = kDealFlightSeconds, .Delay = delay, .Arc = kDealArc});
  }
}

}  // namespace zandrel
