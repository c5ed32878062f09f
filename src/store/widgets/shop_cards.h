// The cards of which the store's sections are made: goods with a price, free goods, and a place that is still locked.
#pragma once

#include <string>

#include "framework/audio/clips.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

enum class ShopContentState { Item, Free, Lock };

// Throws std::out_of_range for an unknown kind.
const char* ShopCardTemplate(ShopContentState state);

// What a card's price area shows.
enum class ShopItemContentState { Price, Confirm, SoldOut };

struct ShopItemContentData {
  std::string GoodsName;
  Handle<Object> GoodsObject;  // From `GetAwardStoreObject`. The card takes it over.
  GoodsPriceContentData Price;
  ShopItemContentState State = ShopItemContentState::Price;
  Callback<> OnClickAction;
  SoundClip Clip = SoundClip::NormalButton;
  bool IsResumePurchase = false;  // Paid for already, so it has no price area.
  std::string ConfirmText;
};

class ShopItemContentView : public RectGUIViewBase {
 public:
  void SetContent(const ShopItemContentData& data);
  void SetSpecialIconActive(bool active) { special_->SetActive(active); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<UITextView> name_{this, "goods_name"};
  Child<Object> goods_{this, "goods"};
  Child<Object> priceArea_{this, "price_area"};
  Child<PriceTagView> price_{this, "price"};
  Child<UITextView> confirm_{this, "confirm"};
  Child<UITextView> soldOut_{this, "sold_out"};
  Child<Object> special_{this, "special"};
};

struct ShopLockGoodsData {
  std::string LockTitle;
  std::string LockDescription;
};

class ShopLockGoodsContentView : public UIViewBase {
 public:
  void SetContent(const ShopLockGoodsData& data);

 private:
  Child<UITextView> title_{this, "title"};
  Child<UITextView> description_{this, "description"};
};

}  // namespace zandrel
