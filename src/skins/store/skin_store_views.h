// The Skin tab's views: the goods and their groups, the purchase dialog with its preview, and the skin coins left.
#pragma once

#include <string_view>

#include "app/model/currencies.h"
#include "engine/widgets/image.h"
#include "net/protocols/store/skin_store.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The text keys of a kind of goods: the titles of its two groups and of its tab.
struct SkinKindTexts {
  const char* LimitedTimeTitle;
  const char* OtherGoodsTitle;
  const char* TagTitle;
};

SkinKindTexts SkinKindTextsOf(SkinStoreType kind);

// One goods: its picture, price, and whether it is new or owned already.
class ShopSkinItemContentView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void SetIcon(Sprite icon, std::string_view name);
  void SetContent(bool isNew, bool canPurchase, const GoodsPriceContentData& price, std::string_view owned);
  Image& Icon() const { return *icon_; }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> name_{this, "goods_name"};
  Child<Object> new_{this, "new"};
  Child<PriceTagView> price_{this, "price"};
  Child<UITextView> owned_{this, "owned"};
};

// One group: its title, its countdown when it is on sale for a while, and its goods.
class ShopSkinView : public UIViewBase {
 public:
  void SetData(bool hasTimeLimit, std::string_view title);
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }
  ViewList<ShopSkinItemContentView>& Items() { return items_; }

 private:
  Child<UITextView> title_{this, "title/label"};
  Child<Object> countdown_{this, "countdown"};
  Child<UITextView> remainTime_{this, "countdown/remain"};
  ViewList<ShopSkinItemContentView> items_{this, "items", "skins/store/goods"};
};

class SkinStoreContainerView : public UIViewBase {
 public:
  TabStripView& Tags() const { return *tags_; }
  ViewList<ShopSkinView>& Sections() { return sections_; }

 private:
  Child<TabStripView> tags_{this, "skin_kinds"};
  ViewList<ShopSkinView> sections_{this, "sections", "skins/store/section"};
};

// A card skin or board: its preview and price.
class PurchaseSkinDialogView : public UIViewBase {
 public:
  void RegisterOnPurchase(Callback<> action) { purchase_->RegisterOnClick(std::move(action)); }
  void RegisterOnClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void SetContent(std::string_view title, const GoodsPriceContentData& price);
  // Shows the preview of that kind alone: five cards, or a skill board on its own wide place.
  void ShowPreviewOf(SkinStoreType kind);
  Object& PreviewPlace(int index) const;
  int PreviewPlaceCount() const { return Count(previewPlaces_); }
  Object& BoardPlace() const { return *boardPlace_; }
  // Where the skin coins left are shown, beside the dialog.
  Object& CoinsPlace() const { return *coinsPlace_; }
  void ClearPreview();

 private:
  Child<UITextView> title_{this, "title"};
  Child<Object> pokerPreview_{this, "poker_preview"};
  Children<Object> previewPlaces_{this, "poker_preview/preview_place"};
  Child<Object> boardPreview_{this, "board_preview"};
  Child<Object> boardPlace_{this, "board_preview/board_place"};
  Child<Object> coinsPlace_{this, "coins_place"};
  Child<UIButtonView> purchase_{this, "purchase"};
  Child<PriceTagView> price_{this, "purchase/price"};
  Child<UIButtonView> close_{this, "close"};
};

// The skin coins left, beside the purchase dialog and the hero skin choice. Template skins/store/remain_skin_coin.
class RemainSkinCoinView : public UIViewBase {
 public:
  void SetCoinAmount(int amount) { coinAmount_->SetText(ToText(amount)); }
  // Keeps the view centred on a place of another view, as that view moves or pops; none puts it back.
  void Follow(const Object* place);

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;

  Child<UITextView> coinAmount_{this, "amount"};
  Handle<const Object> place_;
  Vec2 ownPosition_;
};

}  // namespace zandrel
