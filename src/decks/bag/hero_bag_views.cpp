/*
 * Joins the deck panel and the hero pool in one scroll view and keeps the pool's cards in step
 * with what is in sight. The grids show no cards until they follow a viewport, so SetData and
 * SetSwapping both end by making them do so, and scrolling repeats it. SetData also notes whether
 * the deck has a mark, which RevealFirstMark relies on.
 */
#include "decks/bag/hero_bag_views.h"

#include <algorithm>

namespace zandrel {

void LockedHeroContentView::SetContent(const HeroBagNotOwnedHeroViewData& data) {
  icon_->SetSprite(data.CardIcon);
  frame_->SetSprite(data.CardFrame);
  canEvolve_->SetActive(data.CanEvo);
  unlockText_->SetText(data.UnlockMessage);
  button_->RegisterOnClick(data.OnClickButtonEvent);
}

void HeroBagPoolView::SetActions(const HeroBagActions& actions) {
  sort_->RegisterOnClick(actions.SortBag);
  filter_->RegisterOnClick(actions.OpenHeroFilter);
}

void HeroBagPoolView::SetData(HeroBagPoolViewData data) {
  title_->SetTextByKey(data.EnableOwnedInfo ? "DeckHeroCollection" : "ChallengeCanUseHero");
  ownedInfo_->SetVisible(data.EnableOwnedInfo);
  ownedInfo_->SetText(data.OwnedInfo);
  // The text key ends in the enumerator's own name, so renaming or adding one calls for a matching
  // key.
  sortBy_->SetTextByKey("BagSkillOrderBy" + std::string(EnumName(data.SortBagBy)));
  filtered_->SetActive(data.IsFiltered);
  emptyNote_->SetActive(data.Owned.empty());
  emptyMessage_->SetTextByKey(data.IsFiltered ? "BagPoolFilteredEmpty" : emptyPoolKey_);
  notOwnedTitle_->SetActive(!data.NotOwned.empty());
  // The lists are moved out last, because the emptiness checks above still need them whole.
  owned_->SetCards(std::move(data.Owned));
  notOwned_->SetCards(std::move(data.NotOwned));
}

std::optional<float> HeroBagPoolView::DistanceToFirstMark(const RectTransform& viewport) const {
  return owned_->DistanceToFirst(viewport, [](const CharacterContentData& card) { return card.IsNewHero; });
}

void HeroBagPoolView::Follow(const RectTransform& viewport) {
  owned_->Follow(viewport);
  notOwned_->Follow(viewport);
}

void HeroBagViewBase::SetUpHook_() {
  // The scroll offset is ignored: the grids work out the rows in sight from the rectangles
  // themselves.
  scroll_->OnScrolled = [this](Vec2) { pool_->Follow(GetRect()); };
  // An empty slot leads to the heroes that could fill it.
  deck_->RegisterOnClickEmptySlot([this] { scroll_->GlideTo({0, deck_->GetRect().Size().y}); });
}

void HeroBagViewBase::SetActions(const HeroBagActions& actions) {
  deck_->SetActions(actions);
  pool_->SetActions(actions);
}

void HeroBagViewBase::SetData(const HeroBagDeckViewData& deck, HeroBagPoolViewData pool) {
  deck_->SetData(deck);
  // A mark comes from the arcane, from a mastery hint or from a new hero in a slot; empty slots
  // are skipped.
  deckHasMark_ = deck.ArcaneData.EnableRedDot || deck.MasteryState == HeroBagMasteryState::Hint ||
                 std::ranges::any_of(deck.Heroes, [](const auto& card) { return card && card->IsNewHero; });
  pool_->SetData(std::move(pool));
  ShowCardsInSight_();
}

void HeroBagViewBase::RevealFirstMark() {
  // The room left above the card: for its dot, and for the pool's title when it is in the first row.
  static constexpr float kMargin = 140;
  const std::optional<float> distance = deckHasMark_ ? std::nullopt : pool_->DistanceToFirstMark(GetRect());
  // The distance counts from the present viewport, so the offset is added: offset 200 and distance
  // 500 glide to 200 + 500 - 140 = 560. With a mark in the deck, or none anywhere, the target is
  // 0, the top.
  scroll_->GlideTo({0, distance ? scroll_->Offset().y + *distance - kMargin : 0});
}

void HeroBagViewBase::SetSwapping(bool isSwapping) {
  deck_->SetSlotsVisible(!isSwapping);
  pool_->SetVisible(!isSwapping);
  if (isSwapping) scroll_->SetOffset({});
  ShowCardsInSight_();
}

void HeroBagViewBase::ShowCardsInSight_() {
  // New data changes the grids' heights, so the layout has to be brought up to date before
  // positions are measured.
  GetRect().UpdateLayout();
  pool_->Follow(GetRect());
}

}  // namespace zandrel
