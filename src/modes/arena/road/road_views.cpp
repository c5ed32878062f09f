/*
 * Lays out the trophy road's widgets and ties trophy counts to heights on the road. HeightOf_
 * measures the milestones of the filled blocks, and the bar, the marker and the scroll target are
 * placed by its results. Heights count up from the road's bottom while scroll offsets count down
 * from its top, so the scroll methods convert between them.
 */
#include "modes/arena/road/road_views.h"

#include <limits>

#include "framework/text/format.h"

namespace zandrel {
namespace {

// The target rests this far above the viewport's bottom, so that the road ahead fills the screen.
constexpr float kTargetMargin = 330;

}  // namespace

REGISTER_VIEW(ArenaMilestoneView)
REGISTER_VIEW(ArenaRewardView)
REGISTER_VIEW(ArenaContentView)
REGISTER_VIEW(ArenaView)

void ArenaMilestoneView::SetTrophiesRequired(int trophies) {
  // Kept as a number because HeightOf_ compares it when it looks for a place on the road.
  trophies_ = trophies;
  label_->SetText(ToText(trophies));
}

// Keeping the local position makes the reward move with its new slot, and so to that slot's side.
void ArenaRewardView::SetOdd(bool isOdd) { Content->SetParentKeepLocalPosition(isOdd ? *oddSlot_ : *evenSlot_); }

void ArenaContentView::SetData(const ArenaContentViewData& data) {
  banner_->SetActive(!data.IsQualifying);
  // The qualifying block's milestone is hidden so that HeightOf_ passes over it.
  milestone_->SetVisible(!data.IsQualifying);
  qualifyingTitle_->SetVisible(data.IsQualifying);
  (data.IsQualifying ? qualifyingTitle_ : rankTitle_)->SetText(data.RankTitle);
  leagueIcon_->SetSprite(data.LeagueIcon);
  leagueTitle_->SetText(data.LeagueTitle);
  milestone_->SetTrophiesRequired(data.RequiredTrophies);
}

void ArenaView::SetTrophyProgress(ArenaTrophyProgressData current, ArenaTrophyProgressData highest, bool isOverMax) {
  GetRect().UpdateLayout();
  const float bottom = HeightOf_({0, 0});
  // No milestone exceeds the largest int, so this finds the topmost one, and the bar spans from
  // the lowest milestone to it.
  const float length = HeightOf_({std::numeric_limits<int>::max(), 0}) - bottom;
  const float currentHeight = HeightOf_(current);
  bar_->Rect().SetAnchoredPosition({bar_->Rect().AnchoredPosition().x, bottom});
  bar_->Rect().SetHeight(length);
  // With the bottom at 100, a length of 800 and a current height of 300, the fill is 200/800, or
  // 0.25.
  currentFill_->SetFillAmount(Fraction(currentHeight - bottom, length));
  highestFill_->SetFillAmount(Fraction(HeightOf_(highest) - bottom, length));

  currentTrophiesRoot_->SetActive(!isOverMax);
  currentTrophiesRoot_->Rect().SetAnchoredPosition({currentTrophiesRoot_->Rect().AnchoredPosition().x, currentHeight});
  currentTrophies_->SetText(ToText(current.Trophies));
}

void ArenaView::SetScrollTarget(int trophies) {
  GetRect().UpdateLayout();
  targetHeight_ = HeightOf_({trophies, 0});
  UpdateScrollButtons_();
}

// Jumps at once, while the two buttons glide to the same offset.
void ArenaView::ScrollToCanClaimReward() { scroll_->SetOffset({0, TargetOffset_()}); }

void ArenaView::SetUpHook_() {
  // The offset is worked out at the tap, so a refreshed target is used without registering again.
  const auto glideToTarget = [this] { scroll_->GlideTo({0, TargetOffset_()}); };
  scrollUp_->RegisterOnClick(glideToTarget);
  scrollDown_->RegisterOnClick(glideToTarget);
  scroll_->OnScrolled = [this](Vec2) { UpdateScrollButtons_(); };
}

// Walks the milestones from the top and needs them in descending trophies. With 200 trophies at
// height 500 and 100 at 300, a count of 130 with progress 0.3 gives 300 plus 0.3 of 200, or 360.
// Above the top milestone there is no next one, so its own height is returned.
float ArenaView::HeightOf_(ArenaTrophyProgressData progress) const {
  const RectTransform& road = scroll_->Content().Rect();
  std::optional<float> next;
  for (const ArenaMilestoneView* milestone : Blocks.Container().GetAllInChildren<ArenaMilestoneView>()) {
    if (!milestone->IsActive()) continue;
    const float height = road.ToLocal(milestone->GetRect().WorldRect().Center()).y - road.LocalRect().min.y;
    if (milestone->TrophiesRequired() <= progress.Trophies) {
      return Lerp(height, next.value_or(height), progress.ProgressInTopBound);
    }
    next = height;
  }
  // Below the lowest milestone the result is that milestone's height, or 0 if there is none.
  return next.value_or(0);
}

float ArenaView::TargetOffset_() const {
  const float end = scroll_->MaxOffset().y;
  // With a maximum offset of 2000 and a target at 1500, the offset is 830, which puts the
  // viewport's bottom at 1170, 330 below the target. The inner max keeps the upper limit from
  // dropping below 0 on a road shorter than the viewport, which std::clamp does not allow.
  return std::clamp(end - targetHeight_ + kTargetMargin, 0.f, std::max(end, 0.f));
}

void ArenaView::UpdateScrollButtons_() {
  // The height of the viewport's lower edge above the road's bottom. A button appears when the
  // target lies beyond the edge it points to, so neither shows while the target is in view.
  const float viewportBottom = scroll_->MaxOffset().y - scroll_->Offset().y;
  scrollUp_->SetVisible(targetHeight_ > viewportBottom + scroll_->GetObject().Rect().Size().y);
  scrollDown_->SetVisible(targetHeight_ < viewportBottom);
}

}  // namespace zandrel
