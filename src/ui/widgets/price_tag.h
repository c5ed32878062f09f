// A price with its currency's icon or code.
#pragma once

#include <string>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct GoodsPriceContentData {
  bool IsCash = false;
  Sprite PaymentSprite;      // Not for real money.
  std::string CurrencyCode;  // Only for real money.
  std::string Price;
  Color PriceColor;
  std::string SoldOut;
  bool IsFree = false;
};

// Template: ui/price_tag.
class PriceTagView : public UIViewBase {
 public:
  void SetData(const GoodsPriceContentData& data);

 private:
  Child<Image> currency_{this, "currency"};
  Child<UITextView> amount_{this, "amount"};
};

}  // namespace zandrel
