/*
 * Puts talent data on the mastery panel and its summary, and runs the info box that explains one
 * talent. Both panels hide themselves at set-up and scroll back to the start each time they open.
 */
#include "boosts/mastery/mastery_views.h"

#include "framework/text/format.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

REGISTER_VIEW(MasterySlotView)
REGISTER_VIEW(MasteryGroupSlotView)
REGISTER_VIEW(MasteryView)
REGISTER_VIEW(MasterySummaryView)

void MasterySlotView::SetTalent(const MasteryData& talent) {
  name_->SetText(talent.SummaryDescription);
  icon_->SetSprite(talent.Icon);
  selectedLook_->SetActive(talent.Point > 0);
  pointText_->SetText(Format("{0}/{1}", talent.Point, talent.MaxLevel));
}

void MasteryGroupSlotView::SetState(bool canBeSet, std::string_view lockText) {
  constexpr float kClosedAlpha = 0.55f;
  canSetLook_->SetActive(canBeSet);
  Talents.Container().SetAlpha(canBeSet ? 1 : kClosedAlpha);
  lock_->SetActive(!lockText.empty());
  lockText_->SetText(lockText);
}

void MasteryView::Open() {
  Show();
  info_->SetActive(false);
  scroll_->SetOffset({});
}

void MasteryView::DisplayInfo(const MasterySlotView& talent, std::string_view text) {
  // An open box ignores further calls; a new touch has to close it first, in `OnUpdate_`.
  if (info_->IsActive()) return;
  const Rect place = talent.GetRect().WorldRect();
  // A talent from y 2 to 3 is in the upper half, so the box hangs with its top edge at 2. One from
  // -3 to -2 gets the box's bottom edge at -2.
  const bool isHigh = place.Center().y > 0;
  info_->Rect().SetPivot({0.5f, isHigh ? 1.f : 0.f});
  info_->Rect().SetWorldPosition({0, isHigh ? place.min.y : place.max.y});
  infoContent_->SetText(text);
  info_->SetActive(true);
}

void MasteryView::SetUpHook_() {
  // `OnUpdate_` needs this to run; it is what closes the info box.
  SetUpdating_(true);
  Hide();
}

void MasteryView::OnUpdate_(float /*deltaTime*/) {
  if (TouchScreenAssistant().IsPlayerTouchBegan()) info_->SetActive(false);
}

void MasterySummaryView::Open(const std::vector<MasterySummaryData>& lines) {
  Show();
  totals_->SetLines(lines);
  scroll_->SetOffset({});
}

void MasterySummaryView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  Hide();
}

}  // namespace zandrel
