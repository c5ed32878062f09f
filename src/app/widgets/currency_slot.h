// A balance with its currency's icon and, for some currencies, its cap.
#pragma once

#include <utility>

#include "engine/widgets/image.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

enum class CurrencySlotViewType;
struct CurrencySlotViewData;

// Template: store/currency_slot.
class CurrencySlotView : public UIViewBase {
 public:
  void SetData(const CurrencySlotViewData& data);  // The icon and the amount.
  void SetIcon(Sprite icon) { icon_->SetSprite(std::move(icon)); }
  void UpdateAmount(int amount);
  void UpdateLimit(int limit);  // Does nothing on a slot that shows no cap.

 private:
  Child<Image> icon_{this, "icon"};
  Child<UITextView> amount_{this, "amount"};
};

struct CurrencySlotViewCreater {
  static CurrencySlotView& CreateCurrencySlotView(CurrencySlotViewType type, Object& parent);
};

}  // namespace zandrel
