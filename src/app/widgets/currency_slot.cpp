/*
 * Fills a currency slot with its icon and numbers, and builds slots from one of three templates
 * according to their type.
 */
#include "app/widgets/currency_slot.h"

#include <array>

#include "app/model/currencies.h"
#include "engine/widgets/text.h"

namespace zandrel {

REGISTER_VIEW(CurrencySlotView)

void CurrencySlotView::SetData(const CurrencySlotViewData& data) {
  SetIcon(data.Icon);
  UpdateAmount(data.Amount);
}

void CurrencySlotView::UpdateAmount(int amount) { amount_->SetText(ToText(amount)); }

void CurrencySlotView::UpdateLimit(int limit) {
  // The label is looked up by name at each call instead of being a Child, because a slot may lack
  // it.
  if (Object* label = GetObject().Find("limit")) label->Get<Text>()->SetText(ToText(limit));
}

CurrencySlotView& CurrencySlotViewCreater::CreateCurrencySlotView(CurrencySlotViewType type, Object& parent) {
  // The type picks the template by position, so the order here has to follow the enum's.
  constexpr std::array kTemplates = {"store/currency_slot", "store/currency_slot_special", "store/currency_slot_limit"};
  return BuildView<CurrencySlotView>(At(kTemplates, type), parent);
}

}  // namespace zandrel
