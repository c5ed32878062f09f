/*
 * Drives a bar that fills by milestones, a skip button and a steady rotation. ExpBarView loads its
 * milestones from the template at set-up and checks them once; SetTargetDrawCount may then replace
 * their counts, and UpdateExp turns a draw count into a fill amount. UpdateInfo sets the fill
 * directly and needs no milestones. Problems with the milestones are logged, not thrown.
 */
#include "ui/widgets/small_views.h"

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(ExpBarView)
REGISTER_VIEW(SkipButtonView)
REGISTER_VIEW(Rotate)

void ExpBarView::SetUpHook_() {
  if (const Fields fields = Fields::Of(GetObject()); fields.Has("datas")) {
    for (const Fields& item : fields.List("datas"))
      datas_.push_back({item.Float("targetExp"), item.Int("targetDrawCount")});
  }
  CheckMilestones_();
}

void ExpBarView::SetTargetDrawCount(const std::vector<int>& drawCountDatas) {
  if (drawCountDatas.size() != datas_.size()) return Log(LogLevelEnum::Fatal, "invalid count of datas");
  for (int i = 0; i < Count(datas_); ++i) datas_[i].TargetDrawCount = drawCountDatas[i];
}

void ExpBarView::UpdateExp(int drawCount) {
  if (datas_.empty()) return Report_("Datas Length Can not be zero");
  if (drawCount < 0) return Report_("Draw Count Can not less than zero");
  // Finds the first milestone whose count reaches drawCount, or stays on the last one, so next is
  // a valid index. Below the first milestone the line starts from 0 draws and 0 fill.
  int next = 0;
  while (next < Count(datas_) - 1 && datas_[next].TargetDrawCount < drawCount) ++next;
  const ExpBarData from = next > 0 ? datas_[next - 1] : ExpBarData{};
  const ExpBarData to = datas_[next];
  const float start = from.TargetDrawCount;
  const float span = to.TargetDrawCount - start;
  const float share = span > 0 ? (drawCount - start) / span : 1;  // A server may give two milestones one count.
  // With milestones (0.25, 10) and (0.5, 30), 20 draws give a share of (20 - 10) / 20 = 0.5 and a
  // fill of 0.375.
  UpdateInfo(Lerp(from.TargetExp, to.TargetExp, share));
}

void ExpBarView::UpdateInfo(float exp) { expBar_->SetFillAmount(exp); }

// Each milestone must exceed the one before in both values, and the first must exceed zero. Only
// the first wrong one is reported, and the data stays in use. Counts set later are not checked
// here, so UpdateExp has to cope with a span of 0 itself.
void ExpBarView::CheckMilestones_() const {
  if (datas_.empty()) Report_("ExpBarData Lenth Is Zero,Please Check Your Data Is Correct");
  ExpBarData previous;
  for (int i = 0; i < Count(datas_); ++i) {
    const char* wrong = datas_[i].TargetExp <= previous.TargetExp               ? "TargetExp"
                        : datas_[i].TargetDrawCount <= previous.TargetDrawCount ? "TargetDrawCount"
                                                                                : nullptr;
    if (wrong) return Report_(Format("{0} Set Error Please Check  datas_[ {1} ] Setting)", wrong, i));
    previous = datas_[i];
  }
}

void ExpBarView::Report_(std::string_view problem) const {
  LogError(Format("SceneObject Name [{0}] {1}", GetObject().Name(), problem));
}

void SkipButtonView::RegisterOnClickSkipButtonEvent(Callback<> action) {
  skipButton_->RegisterOnClick(std::move(action));
}

void Rotate::OnWake_() {
  rotate_ = Fields::Of(GetObject()).Float("rotate");
  SetUpdating_(true);
}

void Rotate::OnUpdate_(float deltaTime) {
  RectTransform& rect = GetObject().Rect();
  // The remainder keeps the angle small, so that float steps don't lose precision over a long run:
  // 350 + 18 becomes 8. A negative speed gives angles down to -360, as fmod keeps the sign.
  rect.SetRotation(std::fmod(rect.Rotation() + rotate_ * deltaTime, 360.f));
}

}  // namespace zandrel
