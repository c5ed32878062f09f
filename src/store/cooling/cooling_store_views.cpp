/*
 * Fills the cooling store's screen from one data object: the frame and banner, the pooled balance
 * views, and one card for each goods, placed by SlotPoint. Balance views are kept by currency
 * type, so SetCurrency can change one amount without a rebuild. Cards are built anew by each
 * SetDisplayData, which removes none, so ClearAllSlot has to come before the screen is filled
 * again. A tap on a card returns its slot index to the registered purchase callback.
 */
#include "store/cooling/cooling_store_views.h"

#include <climits>

#include "app/model/account_info.h"
#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/audio/game_audio.h"
#include "framework/inject/kernel.h"
#include "framework/text/format.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/chest_parser.h"
#include "store/chests/chest_facade.h"
#include "store/widgets/shop_item_view.h"

namespace zandrel {
namespace {

constexpr int kColumns = 3;
constexpr const char* kCurrencyTemplate = "store/cooling_store_currency";
constexpr const char* kGoodsTemplate = "store/cooling_store_goods";

}  // namespace

REGISTER_VIEW(CoolingStoreCurrencyView)
REGISTER_VIEW(CoolingStoreContentView)
REGISTER_VIEW(CoolingStoreView)

void CoolingStoreCurrencyView::SetIcon(const Sprite& icon) {
  for (const Handle<Image>& image : currencyIcons_) image->SetSprite(icon);
}

void CoolingStoreCurrencyView::SetCurrency(int current, int limit) {
  // INT_MAX stands for no cap; a limit of 0 still shows the capped layout.
  const bool isUnlimited = limit == INT_MAX;
  unlimitedCurrencyRoot_->SetActive(isUnlimited);
  limitedCurrencyRoot_->SetActive(!isUnlimited);
  for (const Handle<UITextView>& text : currentCurrencies_) text->SetText(ToText(current));
  limitCurrency_->SetText(ToText(limit));
}

void CoolingStoreContentView::SetContent(const CoolingStoreContentData& data, Callback<int> onClick) {
  shopItemContentView_->SetContent(
      {.GoodsName = data.GoodsName,
       .GoodsObject = data.GoodsObject,
       .Price = data.GoodsPriceContentData,
       .State = data.IsSoldOut ? ShopItemContentState::SoldOut : ShopItemContentState::Price,
       .OnClickAction = [onClick, slot = data.SlotIndex] { onClick(slot); },
       .Clip = data.IsChest ? SoundClip::None : SoundClip::NormalButton});
  purchaseLimitMsg_->SetText(data.PurchaseLimitMsg);
}

void CoolingStoreView::SetUpHook_() {
  const Fields fields = Fields::Of(GetObject());
  startHeight_ = fields.Float("startHeight", startHeight_);
  leftPointX_ = fields.Float("leftPointX", leftPointX_);
  middlePointX_ = fields.Float("middlePointX", middlePointX_);
  rightPointX_ = fields.Float("rightPointX", rightPointX_);
  heightSpace_ = fields.Float("heightSpace", heightSpace_);
  // Taken before SetDisplayData can stretch the rect, which would lose the template's placing; it
  // puts these back for a store under the currency bar.
  underBarSize_ = GetRect().SizeDelta();
  underBarPosition_ = GetRect().AnchoredPosition();
  currencyViewPool_.SetUp(kCurrencyTemplate, *currencyViewSlot_);
  Hide();
}

void CoolingStoreView::ClearAllSlot() { viewPortRange_->DestroyChildren(); }

void CoolingStoreView::SetCurrency(CurrencyType type, int current, int limit) {
  const auto found = displayingCurrencyViews_.find(type);
  if (found == displayingCurrencyViews_.end() || !found->second) {
    return LogWarn("SetCurrency failed: " + EnumName(type));
  }
  found->second->SetCurrency(current, limit);
}

// Slots run along a row, then on to the next. With the default fields slot 4 is column 1 of row 1:
// x is -1.5 and y is -140 - 347 = -487.
Vec2 CoolingStoreView::SlotPoint(int slotIndex) const {
  const std::array columns{leftPointX_, middlePointX_, rightPointX_};
  return {At(columns, slotIndex % kColumns), startHeight_ + heightSpace_ * static_cast<float>(slotIndex / kColumns)};
}

// Rounds up to whole rows and turns the negative spacing positive: 7 goods take (7 + 2) / 3 = 3
// rows, 1041 high by default, and no goods take 0.
float CoolingStoreView::ContentHeight(int goodsCount) const {
  return static_cast<float>((goodsCount + kColumns - 1) / kColumns) * -heightSpace_;
}

void CoolingStoreView::SetRemoteBanner(CoolingStoreType type, const Sprite& icon) {
  const int index = static_cast<int>(type);
  if (index < Count(banners_) && banners_[index].IsActive() && index < Count(bannerIcons_))
    bannerIcons_[index].SetSprite(icon);
}

void CoolingStoreView::SetDisplayData(const CoolingStoreDisplayData& data, bool needResetScrollingValue) {
  if (data.UnderCurrencyBar) {
    GetRect().SetSizeDelta(underBarSize_);
    GetRect().SetAnchoredPosition(underBarPosition_);
  } else {
    GetRect().Stretch();
  }
  for (int index = 0; index < Count(banners_); ++index) {
    const bool isActive = index == static_cast<int>(data.StoreType);
    banners_[index].SetActive(isActive);
  }
  // Has to follow the loop above, since SetRemoteBanner skips a banner that isn't active yet.
  if (data.RemoteBannerIcon) SetRemoteBanner(data.StoreType, data.RemoteBannerIcon);

  // Pool and map are emptied together; a handle kept from before could lead to a view that now
  // shows another currency.
  currencyViewPool_.PutAll();
  displayingCurrencyViews_.clear();
  for (const CoolingStoreDisplayCurrencyInfo& info : data.CurrencyInfos) {
    CoolingStoreCurrencyView& view = currencyViewPool_.Get();
    view.SetIcon(info.CurrencyIcon);
    view.SetCurrency(info.CurrentCurrency, info.CurrencyLimit);
    displayingCurrencyViews_[info.CurrencyType] = Handle(view);
  }
  // The map runs in ascending CurrencyType, so that order, not the order of CurrencyInfos, decides
  // how the views are stacked.
  for (const auto& [type, view] : displayingCurrencyViews_) view->GetObject().MoveToFront();

  title_->SetText(data.Title);
  remainTimeTitle_->SetText(data.RemainTimeTitle);

  for (const CoolingStoreContentData& content : data.ContentData) {
    CoolingStoreContentView& goods = BuildView<CoolingStoreContentView>(kGoodsTemplate, *viewPortRange_);
    goods.SetContent(content, [this](int slot) { onClickPurchaseSlot_(slot); });
    goods.GetRect().SetAnchoredPosition(SlotPoint(content.SlotIndex));
  }
  // Counts the goods, while the cards stand by SlotIndex, so the indexes should run from 0 without
  // gaps: 2 goods in slots 0 and 3 need two rows but get the height of one.
  viewPortRange_->Rect().SetHeight(ContentHeight(Count(data.ContentData)));
  // Once the grid has its height, so that the top is where the list starts.
  if (needResetScrollingValue) scrollRect_->SetOffset({0, 0});
}

}  // namespace zandrel
