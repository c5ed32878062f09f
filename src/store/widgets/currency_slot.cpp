#include "store/widgets/currency_slot.h"

#include <array>

#include "engine/widgets/text.h"
#include "store/model/currencies.h"

namespace zandrel {

REGISTER_VIEW(CurrencySlotView)

void CurrencySlotView::SetData(const CurrencySlotViewData& data) {
  SetIcon(data.Icon);
  UpdateAmount(data.Amount);
}

void CurrencySlotView::UpdateAmount(int amount) { amount_->SetText(ToText(amount)); }

void CurrencySlotView::UpdateLimit(int limit) {
  if (Object* label = GetObject().Find("limit")) label->Get<Text>()->SetText(ToText(limit));
}

void CurrencySlotView::SetAlignmentType(AlignmentType alignment) {
  constexpr std::array kAnchorX = {0.5f, 0.f, 1.f};
  const Vec2 anchor{At(kAnchorX, alignment), 0.5f};
  GetRect().SetAnchor(anchor);
  GetRect().SetPivot(anchor);
  SetAnchoredPosition(0, 0);
}

CurrencySlotView& CurrencySlotViewCreater::CreateCurrencySlotView(CurrencySlotViewType type, Object& parent) {
  constexpr std::array kTemplates = {"store/currency_slot", "store/currency_slot_special", "store/currency_slot_limit"};
  return BuildView<CurrencySlotView>(At(kTemplates, type), parent);
}

}  // namespace zandrel
