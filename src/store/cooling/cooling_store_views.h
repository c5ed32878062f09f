// The rotating-stock store's screen: banner, title, the time to the next stock, the balances that its goods are priced
// in, and a grid of goods with what is left to buy this period.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "framework/time/date_time.h"
#include "framework/view/view_pool.h"
#include "store/model/cooling_store.h"
#include "store/widgets/shop_cards.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct CoolingStoreContentData {
  std::string GoodsName;
  Handle<Object> GoodsObject;
  zandrel::GoodsPriceContentData GoodsPriceContentData;
  bool IsSoldOut = false;
  int SlotIndex = 0;
  std::string PurchaseLimitMsg;
  bool IsChest = false;  // It plays its own sound when tapped.
};

struct CoolingStoreDisplayCurrencyInfo {
  Sprite CurrencyIcon;
  int CurrentCurrency = 0;
  int CurrencyLimit = 0;
  zandrel::CurrencyType CurrencyType = zandrel::CurrencyType::Credit;
};

struct CoolingStoreDisplayData {
  CoolingStoreType StoreType = CoolingStoreType::Guild;
  std::string Title;
  std::string RemainTimeTitle;
  DateTime RefreshTime;
  std::vector<CoolingStoreContentData> ContentData;
  Sprite RemoteBannerIcon;  // None: the kind's own picture stays.
  std::vector<CoolingStoreDisplayCurrencyInfo> CurrencyInfos;
  // Leaves the lobby's currency bar in sight above it, where the template places it; otherwise the screen is whole.
  bool UnderCurrencyBar = true;
};

// One balance; an unlimited currency shows no cap. Template store/cooling_store_currency.
class CoolingStoreCurrencyView : public RectGUIViewBase {
 public:
  void SetIcon(const Sprite& icon);
  void SetCurrency(int current, int limit);

 private:
  Children<Image> currencyIcons_{this, "icon"};
  Child<Object> limitedCurrencyRoot_{this, "limited"};
  Child<Object> unlimitedCurrencyRoot_{this, "unlimited"};
  Children<UITextView> currentCurrencies_{this, "current"};
  Child<UITextView> limitCurrency_{this, "limited/limit"};
};

// One goods and the purchases left. Template store/cooling_store_goods.
class CoolingStoreContentView : public UIViewBase {
 public:
  void SetContent(const CoolingStoreContentData& data, Callback<int> onClick);

 private:
  Child<ShopItemContentView> shopItemContentView_{this, "goods"};
  Child<UITextView> purchaseLimitMsg_{this, "limit"};
};

// Template store/cooling_store. The layout numbers are its fields; without them the grid keeps three columns 230
// apart and rows 347 apart.
class CoolingStoreView : public UIViewBase {
 public:
  void ClearAllSlot();
  // Warns of a currency that the screen doesn't show.
  void SetCurrency(CurrencyType type, int current, int limit);
  void SetDisplayData(const CoolingStoreDisplayData& data, bool needResetScrollingValue);
  // Over the kind's own picture, while its banner is the one shown.
  void SetRemoteBanner(CoolingStoreType type, const Sprite& icon);
  void RegisterOnClickPurchaseSlot(Callback<int> action) { onClickPurchaseSlot_ = std::move(action); }
  void RegisterOnClickExitButton(Callback<> action) { exitButton_->RegisterOnClick(std::move(action)); }
  void RefreshRemainTime(std::string_view text) { remainTime_->SetText(text); }
  // Where the goods of that position stands in the grid.
  Vec2 SlotPoint(int slotIndex) const;
  float ContentHeight(int goodsCount) const;

 private:
  void SetUpHook_() override;

  Children<Object> banners_{this, "banner"};  // One for each kind, in the kinds' order.
  Children<Image> bannerIcons_{this, "banner_icon"};
  Child<Object> currencyViewSlot_{this, "balances"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> remainTimeTitle_{this, "remain_title"};
  Child<UITextView> remainTime_{this, "remain_time"};
  Child<UIButtonView> exitButton_{this, "close"};
  Child<ScrollView> scrollRect_{this, "goods"};
  Child<Object> viewPortRange_{this, "goods/content"};
  float startHeight_ = -140;
  float leftPointX_ = -233.5f;
  float middlePointX_ = -1.5f;
  float rightPointX_ = 226.5f;
  float heightSpace_ = -347;
  Vec2 underBarSize_;
  Vec2 underBarPosition_;
  ViewPool<CoolingStoreCurrencyView> currencyViewPool_;
  std::map<CurrencyType, Handle<CoolingStoreCurrencyView>> displayingCurrencyViews_;
  Callback<int> onClickPurchaseSlot_;
};

}  // namespace zandrel
