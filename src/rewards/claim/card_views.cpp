/*
 * Puts finished data onto the card and the welcome of a new hero, and decides nothing about the
 * awards. `SetData` writes the level text but `SetExp` decides whether it is visible, so a card
 * needs both calls before it is shown.
 */
#include "rewards/claim/card_views.h"

#include <algorithm>

namespace zandrel {

REGISTER_VIEW(ClaimCardPerformanceView)
REGISTER_VIEW(ClaimNewHeroPerformanceView)

void ClaimCardPerformanceView::SetData(const CardPerformanceViewData& data) {
  // Both child lists are indexed by `CardAura` and must keep its order: an Epic card shows child 2
  // and hides the rest.
  for (std::size_t aura = 0; aura < auras_.size(); ++aura) {
    const bool isShown = aura == static_cast<std::size_t>(data.Aura);
    auras_[aura].SetActive(isShown);
    rarities_[aura].SetVisible(isShown);
  }
  rarities_[data.Aura].SetText(data.RarityText);
  card_->SetContent(data.Card);
  name_->SetText(data.Name);
  new_->SetActive(data.IsNew);
  level_->SetText(data.Level);
  changeToCoin_->SetText(data.ChangeToCoin);
  changeToCoin_->SetVisible(!data.ChangeToCoin.empty());
}

float ClaimCardPerformanceView::PlayAppearCardAnim(bool isSpin) {
  const char* state = isSpin ? "Legend" : "Normal";
  animator_->Play(state);
  // The caller times the end of the appearance by this length.
  return animator_->ClipLength(state);
}

void ClaimCardPerformanceView::SetExp(const CardExpData& data) {
  level_->SetVisible(!data.IsAtLimit);
  levelMax_->SetVisible(data.IsAtLimit);
  levelMax_->SetText(data.LvMax);
  canLevelUp_->SetActive(data.CanLvUp);
  expFull_->SetActive(data.IsExpFull);
  bar_->GetObject().SetActive(data.HasBar);
  // Progress can exceed the next level's need; 1.5 is drawn as a full bar.
  fill_->SetFillAmount(std::min(data.Progress, 1.f));
  readyFill_->GetObject().SetActive(data.CanLvUp);
  exp_->SetText(data.Message);
}

void ClaimCardPerformanceView::AddExp(const CardExpData& data) {
  SetExp(data);
  if (data.HasBar) bar_->Play("Add");
}

void ClaimNewHeroPerformanceView::ShowWithPortrait() {
  Show();
  LoadPortrait_({});
}

}  // namespace zandrel
