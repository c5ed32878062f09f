/*
 * Fills the store's templates with cards, pictures and texts that the presenters and handlers
 * prepare. The number of places is fixed by the template, so both slot methods walk over the
 * places rather than the data, and hide those left without any. Content is always put into an
 * emptied place, which lets the same view be filled again after a refresh.
 */
#include "store/evolve/evolve_store_views.h"

#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(EvolveStoreView)
REGISTER_VIEW(DoubleCheckForSellView)
REGISTER_VIEW(EvolveStoreButtonView)

namespace {

// A slot goes into its place, which is emptied first.
void PutInto(Object& place, Object& content) {
  place.DestroyChildren();
  content.SetParent(&place);
  // Position and scale are reset once the parent is set, so that content made elsewhere sits
  // centred on the place's anchor at its normal size.
  content.Rect().SetAnchoredPosition({0, 0});
  content.Rect().SetScale(1.f);
}

}  // namespace

void EvolveStoreView::SetSlots_(const Children<Object>& places, const std::vector<EvolveStoreSlot>& slots) {
  if (Count(places) != std::ssize(slots)) LogWarn("The evolution store's item views and slots don't match.");
  // With 4 places and 3 slots the fourth place is hidden; with 5 slots the fifth has no place and
  // isn't shown.
  for (int index = 0; index < Count(places); ++index) {
    Object& place = places[index];
    place.SetActive(index < std::ssize(slots));
    if (index >= std::ssize(slots)) continue;
    place.DestroyChildren();
    ShopItemContentView& card = BuildView<ShopItemContentView>(ShopCardTemplate(ShopContentState::Item), place);
    card.SetContent(slots[index].Item);
    card.SetSpecialIconActive(slots[index].IsSpecialDeal);
  }
}

void EvolveStoreView::SetTimerText(std::string_view text) {
  timer_->SetText(text);
  // The same time stands in the block that replaces the refresh button, so both texts have to
  // change together.
  unavailableTime_->SetText(text);
}

void EvolveStoreView::SetRefreshBtnActive(bool active) {
  refresh_->SetVisible(active);
  refreshUnavailable_->SetActive(!active);
}

void EvolveStoreView::SetCurrencyBar(int credits, int diamonds) {
  credits_->SetText(ToText(credits));
  diamonds_->SetText(ToText(diamonds));
}

void DoubleCheckForSellView::SetData(Object& given, Object& received) {
  PutInto(*given_, given);
  PutInto(*received_, received);
}

// `used` must be at least as long as `heroes`, since it is read at the same index for each shown
// place.
void EvolveStoreButtonView::SetSlots(const std::vector<Handle<Object>>& heroes, const std::vector<bool>& used,
                                     bool isSell) {
  const Children<Object>& places = isSell ? sellSlots_ : buySlots_;
  if (Count(places) != std::ssize(heroes)) LogError("hero count and data count is different!");
  for (int index = 0; index < Count(places); ++index) {
    Object& place = places[index];
    const bool isShown = index < std::ssize(heroes);
    place.SetActive(isShown);
    // A place may lack a tick, but it must have a `picture` child, which is used without a check.
    Object* tick = place.Find("tick");
    if (tick) tick->SetActive(isShown && used[index]);
    if (!isShown) continue;
    Object& picture = *place.Find("picture");
    PutInto(picture, *heroes[index]);
  }
}

}  // namespace zandrel
