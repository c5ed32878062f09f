/*
 * Shows currency balances as single slots or as a row. CurrencyInfoView::OpenPanel clears the old
 * row, builds a slot for each distinct currency, lays them out, fills in the numbers and shows the
 * panel. Later balance changes need only UpdateCurrency, which reads the parser again and keeps
 * the slots.
 */
#include "store/widgets/currency_slot.h"

#include <array>

#include "engine/widgets/text.h"
#include "store/model/currencies.h"

namespace zandrel {

REGISTER_VIEW(CurrencySlotView)
REGISTER_VIEW(CurrencyInfoView)

void CurrencySlotView::SetData(const CurrencySlotViewData& data) {
  SetIcon(data.Icon);
  UpdateAmount(data.Amount);
}

void CurrencySlotView::UpdateAmount(int amount) { amount_->SetText(ToText(amount)); }

void CurrencySlotView::UpdateLimit(int limit) {
  if (Object* label = GetObject().Find("limit")) label->Get<Text>()->SetText(ToText(limit));
}

void CurrencySlotView::SetAlignmentType(AlignmentType alignment) {
  // The entries follow the order of AlignmentType: centre 0.5, left 0, right 1.
  constexpr std::array kAnchorX = {0.5f, 0.f, 1.f};
  const Vec2 anchor{At(kAnchorX, alignment), 0.5f};
  GetRect().SetAnchor(anchor);
  GetRect().SetPivot(anchor);
  // This resets the position, so Arrange_ sets its own offset after the call.
  SetAnchoredPosition(0, 0);
}

CurrencySlotView& CurrencySlotViewCreater::CreateCurrencySlotView(CurrencySlotViewType type, Object& parent) {
  constexpr std::array kTemplates = {"store/currency_slot", "store/currency_slot_special", "store/currency_slot_limit"};
  return BuildView<CurrencySlotView>(At(kTemplates, type), parent);
}

void CurrencyInfoView::OpenPanel(const CurrencyInfoViewSetting& setting) {
  ClosePanel();
  for (const CurrencyType type : setting.CurrencyTypes) {
    // A currency listed twice gets one slot.
    if (FindBy(slots_, &Slot::first, type)) continue;
    const CurrencySlotViewData data = parser_->GetCurrencySlotViewData(type, setting.ScaleFactor);
    CurrencySlotView& slot = CurrencySlotViewCreater::CreateCurrencySlotView(data.SlotViewType, GetObject());
    slot.SetIcon(data.Icon);
    slot.GetRect().SetScale(data.Scale);
    slots_.emplace_back(type, slot);
  }
  // Arranging waits until every slot exists and is scaled, because each offset depends on the
  // width of the whole row.
  Arrange_(setting.AlignmentType);
  UpdateCurrency();
  Show();
}

void CurrencyInfoView::ClosePanel() {
  // The handles go before the objects that they refer to.
  slots_.clear();
  GetObject().DestroyChildren();
  Hide();
}

void CurrencyInfoView::UpdateCurrency() {
  for (const auto& [type, slot] : slots_) {
    slot->UpdateLimit(parser_->GetCurrencyLimit(type));
    slot->UpdateAmount(parser_->GetCurrencyAmount(type));
  }
}

void CurrencyInfoView::Arrange_(AlignmentType alignment) {
  const auto widthOf = [](const CurrencySlotView& slot) { return slot.GetRect().Size().x * slot.GetRect().Scale().x; };
  // Centred slots of widths 100 and 60 make a row of 160: the first sits at (100 - 160) * 0.5 =
  // -30, the second at 100 + (60 - 160) * 0.5 = 50, so they meet at 20.
  float rowWidth = 0;
  for (const auto& [type, slot] : slots_) rowWidth += widthOf(*slot);
  float left = 0;
  for (const auto& [type, slot] : slots_) {
    slot->SetAlignmentType(alignment);
    // The row hangs from the anchor at the same share of its width as each slot does from its pivot.
    slot->SetAnchoredPosition(left + (widthOf(*slot) - rowWidth) * slot->GetRect().Pivot().x, 0);
    left += widthOf(*slot);
  }
}

}  // namespace zandrel
