/*
 * Puts ready-made arcane data on the slot and the upgrade button; the caller's marks count only
 * for an owned arcane.
 */
#include "boosts/arcanes/arcane_views.h"

namespace zandrel {

REGISTER_VIEW(ArcaneSlotView)
REGISTER_VIEW(ArcaneUpgradeButtonView)
REGISTER_VIEW(ArcaneMainView)
REGISTER_VIEW(ArcaneDetailView)
REGISTER_VIEW(ArcaneLevelUpView)

void ArcaneSlotView::SetArcane(const ArcaneInfo& arcane, ArcaneSlotMarks marks) {
  icon_->SetArcane(arcane);
  name_->SetText(arcane.Name);
  lockedNote_->SetActive(!arcane.Owned);
  boostMark_->SetActive(arcane.Owned && marks.IsBoosted);
  redDot_->SetActive(arcane.Owned && marks.HasRedDot);

  exp_->GetObject().SetActive(arcane.Owned && marks.ShowsExp);
  expAmount_->SetFillAmount(Clamp01(arcane.ExpAmount));
  expValue_->SetText(arcane.ExpMsg);
  // "Full" needs both a further level and enough experience, so an arcane at its top level plays
  // "Idle" although its bar is full.
  exp_->Play(!arcane.IsMaxLevel && arcane.ExpAmount >= 1 ? "Full" : "Idle");
}

void ArcaneUpgradeButtonView::SetCost(const GoodsPriceContentData& cost, bool canUpgrade) {
  cost_->SetData(cost);
  face_->SetGreyed(!canUpgrade);
}

}  // namespace zandrel
