/*
 * Keeps track of the open tab and shows its sections while hiding those of the other two. A tap
 * goes from the view to the presenter, which records the tab and calls the setter's matching
 * callback, and the setter opens it and scrolls to the top. Refresh requests reach the setter
 * through the observer and reopen the recorded tab without that scroll.
 */
#include "store/page/store_tags.h"

#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/monthly_cards/monthly_card_facade.h"
#include "skins/store/skin_store_facade.h"
#include "store/page/store_facade.h"
#include "store/page/store_refresh_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

REGISTER_VIEW(StoreTagsView)

void StoreTagsView::SetTagHintState(const StoreTagHintData& data) {
  Tab(static_cast<int>(StorePageTagsType::Normal)).SetRedDot(data.IsNormalHintActive);
  Tab(static_cast<int>(StorePageTagsType::Special)).SetRedDot(data.IsSpecialHintActive);
  Tab(static_cast<int>(StorePageTagsType::Skin)).SetRedDot(data.IsSkinNewHintActive);
}

void StoreTagsPresenter::SetUp() {
  // Selected before the handler is registered, so the starting tab can't arrive as a tap.
  view_->Select(static_cast<int>(currentPageTags_));
  view_->RegisterOnSelect([this](int tab) { OnClickTag_(static_cast<StorePageTagsType>(tab)); });
}

void StoreTagsPresenter::OnClickTag_(StorePageTagsType tag) {
  if (tag == currentPageTags_) return;
  // Recorded before the callback runs, so that a refresh during the opening reopens the new tab,
  // not the old one.
  currentPageTags_ = tag;
  switch (tag) {
    case StorePageTagsType::Normal:
      return onNeedOpenNormalStore_();
    case StorePageTagsType::Special:
      return onNeedOpenSpecialStore_();
    case StorePageTagsType::Skin:
      return onNeedOpenSkinStore_();
  }
}

void StoreTagsSetter::SetUp() {
  presenter_->SetUp();
  refresh_->RegisterOnNeedRefreshStorePageEvent([this] {
    // Before the first visit there is no data to show, and that visit asks for a refresh itself
    // when its reads end.
    if (!store_->CheckHasEverEnterStore()) return;
    if (pages_->IsInSight(ScrollScreenSlotType::Store)) return OpenCurrentTag_();
    // The dots tell what the store holds on the bag's page and the lower bar too, which show now.
    onNeedRefreshBagHint_();
    pages_->RedrawWhenInSight(ScrollScreenSlotType::Store, {this, &StoreTagsSetter::OpenCurrentTag_});
  });
  refresh_->RefreshOnPurchaseSeasonPassEvent([this] {
    // The season pass is a section of the Normal tab. On another tab nothing is needed, as
    // OpenNormal_ builds it afresh.
    if (presenter_->GetCurrentTag() != StorePageTagsType::Normal) return;
    store_->RefreshSeasonPass();
    store_->ResetAllShopPosition();
  });
  presenter_->RegisterOnNeedOpenNormalStore([this] { OnClickTag_(StorePageTagsType::Normal); });
  presenter_->RegisterOnNeedOpenSpecialStore([this] { OnClickTag_(StorePageTagsType::Special); });
  presenter_->RegisterOnNeedOpenSkinStore([this] { OnClickTag_(StorePageTagsType::Skin); });
}

void StoreTagsSetter::OnClickTag_(StorePageTagsType tag) {
  OpenTag(tag);
  store_->ScrollStoreToTop();
}

void StoreTagsSetter::OpenTag(StorePageTagsType tag) {
  switch (tag) {
    case StorePageTagsType::Normal:
      CloseSpecial_();
      skins_->CloseStore();
      OpenNormal_();
      break;
    case StorePageTagsType::Special:
      OpenSpecial_();
      skins_->CloseStore();
      CloseNormal_();
      break;
    case StorePageTagsType::Skin:
      CloseNormal_();
      CloseSpecial_();
      skins_->OpenStore();
      break;
  }
  // Runs after a rebuild of the current tab as well as after a tap, since both can change what the
  // dots count.
  onNeedRefreshBagHint_();
  store_->ResetAllShopPosition();
}

void StoreTagsSetter::OpenNormal_() {
  giftPacks_->OpenStore();
  store_->OpenStore();
}

void StoreTagsSetter::CloseNormal_() {
  giftPacks_->CloseStore();
  store_->CloseStore();
}

void StoreTagsSetter::OpenSpecial_() {
  monthlyCards_->OpenStore();
  milestones_->OpenStore();
}

void StoreTagsSetter::CloseSpecial_() {
  monthlyCards_->CloseStore();
  milestones_->CloseStore();
}

}  // namespace zandrel
