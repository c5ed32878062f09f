// The card on which a gift pack is offered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/button_view.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

struct GiftPackContentData {
  std::string PackName;
  std::string SubTitle;
  std::string DrawNote;   // A draw's: one of its tiles comes, and each one's chance.
  std::string Value;      // The word for worth,
  std::string ValueRate;  // and how many times its price the pack is worth.
  std::string PurchaseCountText;
  std::string SoldOutText;
  Sprite GiftPackBackground;
  bool IsSoldOutActive = false;
  bool IsRemainTimeActive = false;
  bool IsNew = false;
  std::vector<Handle<Object>> PackContent;  // From `GiftPackContentBuilder`. The card takes them over.
  GoodsPriceContentData Price;
  Callback<> OnClickEvent;
  Callback<> OnClickInfoEvent;
  bool IsResumePurchase = false;  // Paid for already, so nothing of the offer shows.
  bool InfoActive = false;
};

class GiftPackContentView : public RectGUIViewBase {
 public:
  static constexpr const char* kTemplate = "offers/gift_pack";

  void SetContent(const GiftPackContentData& data);
  void SetRemainTime(std::string_view text) { remainTime_->SetText(text); }

 private:
  void SetOffer_(const GiftPackContentData& data);

  Child<UIButtonView> button_{this, ""};
  Child<UIButtonView> info_{this, "info"};
  Child<Image> background_{this, "background"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> subTitle_{this, "subtitle"};
  Child<UITextView> drawNote_{this, "draw_note"};
  Child<Object> tiles_{this, "tiles"};
  Child<Object> offer_{this, "offer"};
  Child<Object> worth_{this, "value"};
  Child<UITextView> value_{this, "value/word"};
  Child<UITextView> valueRate_{this, "value/rate"};
  Child<Object> purchase_{this, "purchase"};
  Child<UITextView> purchaseCount_{this, "purchase/count"};
  Child<PriceTagView> price_{this, "purchase/price"};
  Child<UITextView> soldOut_{this, "sold_out"};
  Child<Object> new_{this, "new"};
  Child<Object> clock_{this, "left"};
  Child<UITextView> remainTime_{this, "left/label"};
};

}  // namespace zandrel
