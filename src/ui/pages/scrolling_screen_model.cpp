/*
 * Turns touches and SwitchPage calls into one number, the row's offset, and tells listeners where
 * the row comes to rest. Each update either advances a glide, gives way to an overlay, or follows
 * a drag through BeginDrag_, Drag_ and EndDrag_. A drag is first judged: a list under the finger
 * may take it, and otherwise it moves the pages. Glides end in Rest_, which clears the drag state,
 * lifts the block and raises the events. currentPage_ is already the destination while the row is
 * still on its way.
 */
#include "ui/pages/scrolling_screen_model.h"

#include <stdexcept>

#include "engine/base/checked.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/scroll_view.h"

namespace zandrel {
namespace {

// Stage units of drag: before its direction is judged, and to change the page.
constexpr float kMovedFingerSensitive = 5;
constexpr float kChangedPageSensitive = 60;
// Screen pixels of drag before the pages follow.
constexpr float kPagingThreshold = 20;
// The longest that a glide may take before it is put on its page at once.
constexpr float kMovingMaximumSecond = 1.2f;

const Stage& CurrentStage() { return World::Current().GetStage(); }

}  // namespace

// The order matters: a glide runs on even under an overlay and takes no touches meanwhile. The
// lock is asked only as a drag begins, so it doesn't stop one under way.
void ScrollingScreenModel::UpdateScrollBehaviour(float deltaTime, bool isCovered) {
  if (isAutoMove_) return Glide_(deltaTime);
  if (isCovered) return YieldToOverlay_();
  if (!isDrag_ && !isLockDrag_ && touchScreenAssistant_->IsPlayerTouchBegan()) BeginDrag_();
  if (isDrag_ && touchScreenAssistant_->IsPlayerTouchEnd()) EndDrag_();
  // A cancelled touch leaves its drag open, but has no position to follow.
  if (isDrag_ && !Input::Current().Touches().empty()) Drag_();
}

// A panel may open in the middle of a swipe; the next touch then puts the row straight.
void ScrollingScreenModel::YieldToOverlay_() {
  if (touchScreenAssistant_->IsPlayerTouchBegan()) {
    OnBlockActivation(false);
    StartGlide_();
    // With its clock at the limit, the glide takes one ordinary step, as 1.2 is not above 1.2, and
    // the update after that puts the row in place at the latest.
    movingPassSeconds_ = kMovingMaximumSecond;
  }
  isDrag_ = false;
  ReleaseList_();
}

void ScrollingScreenModel::BeginDrag_() {
  isDrag_ = true;
  scrollJudgeStep_ = ScrollJudgeStep::None;
  startScrollPoint_ = touchScreenAssistant_->GetPoint();
  isOverSidewaysList_ = false;
  // Walks from the object under the finger up through its parents. The innermost enabled vertical
  // list is kept, while a single list with room to scroll sideways anywhere on the way is enough
  // to set the flag.
  for (Object* object = HitTest(CurrentStage().ToWorld(startScrollPoint_)); object; object = object->Parent()) {
    ScrollView* list = object->Get<ScrollView>();
    if (!list || !list->IsEnabled()) continue;
    if (list->IsVertical() && !scrollRect_) scrollRect_ = list;
    if (list->MaxOffset().x > 0) isOverSidewaysList_ = true;
  }
}

void ScrollingScreenModel::EndDrag_() {
  isDrag_ = false;
  ReleaseList_();
  // A drag that never took hold of the pages leaves nothing to decide. Otherwise the glide starts
  // even if the page stays the same, to bring the row back.
  if (!std::exchange(isNeedCalculatePage_, false)) return;
  DecidePage_();
  StartGlide_();
}

void ScrollingScreenModel::Drag_() {
  const Vec2 pixels = touchScreenAssistant_->GetPoint() - startScrollPoint_;
  const Vec2 moved = pixels / CurrentStage().PixelScale();
  if (scrollJudgeStep_ == ScrollJudgeStep::None && moved != Vec2{}) {
    scrollJudgeStep_ = ScrollJudgeStep::InBoundary;
    if (scrollRect_) scrollRect_->SetHeld(true);
  }
  // Judged in stage units, while the paging threshold below is in screen pixels, so either may be
  // reached first. At a pixel scale of 5, 21 pixels pass the threshold but are only 4.2 units, too
  // few to judge.
  if (scrollJudgeStep_ == ScrollJudgeStep::InBoundary && moved.Length() > kMovedFingerSensitive) JudgeDirection_(moved);
  // The judgement may just have left the drag to a list; going on would block the pages again.
  if (!isDrag_) return;

  if (!isNeedCalculatePage_ && pixels.Length() > kPagingThreshold) {
    isNeedCalculatePage_ = true;
    Input::Current().CancelPresses();
    OnBlockActivation(true);
  }
  if (isNeedCalculatePage_ && scrollJudgeStep_ == ScrollJudgeStep::Judge)
    currentPosition_ = TargetPosition_() + moved.x;
}

// Equal parts count as sideways. An upright drag with no vertical list under it stays with the
// pages, which then follow its sideways part.
void ScrollingScreenModel::JudgeDirection_(Vec2 moved) {
  Input::Current().CancelPresses();
  scrollJudgeStep_ = ScrollJudgeStep::Judge;
  const bool isVertical = std::abs(moved.y) > std::abs(moved.x);
  if (isVertical ? static_cast<bool>(scrollRect_) : isOverSidewaysList_) {
    ReleaseList_();
    currentPosition_ = TargetPosition_();
    isDrag_ = isNeedCalculatePage_ = false;
    // Lifts the block that Drag_ has set if the paging threshold was passed before the judgement.
    OnBlockActivation(false);
  }
}

// Dragging right brings the page on the left: from page 2, +60 gives page 1 and -60 gives page 3,
// while 59 changes nothing. At either end the clamp keeps the page, and no sound is played.
void ScrollingScreenModel::DecidePage_() {
  const float dragged = currentPosition_ - TargetPosition_();
  if (std::abs(dragged) < kChangedPageSensitive) return;
  const int page = std::clamp(currentPage_ + (dragged > 0 ? -1 : 1), 0, kPageAmount - 1);
  if (std::exchange(currentPage_, page) != page) OnPlaySound();
}

void ScrollingScreenModel::SwitchPage(ScrollScreenSlotType page) {
  // A glide that has no way to go, such as the one that a touch beside a panel starts, doesn't hold the switch up.
  const bool isGliding = isAutoMove_ && currentPosition_ != TargetPosition_();
  if (static_cast<int>(page) == currentPage_ || isGliding) return;
  // Checked before anything is changed, so a bad page leaves the row as it was.
  if (!HasIndex(onSwitchTargetPagesEvent_, page)) throw std::out_of_range("There is no such page");
  OnBlockActivation(true);
  isDrag_ = isNeedCalculatePage_ = false;
  currentPage_ = static_cast<int>(page);
  StartGlide_();
  ReleaseList_();
  OnPlaySound();
}

void ScrollingScreenModel::StartGlide_() {
  isAutoMove_ = true;
  movingPassSeconds_ = 0;
}

// Each step covers a share of what is left, but at least the smallest step. With the default
// settings and 0.02 seconds, 600 units left give a step of 96, and 30 left give 6 rather than 4.8.
// The last step may overshoot by up to 6, which the arrival test, below 7, still accepts.
void ScrollingScreenModel::Glide_(float deltaTime) {
  const float smallestStep = setting_->MinimumPerFrameMoveSpeed;
  const float way = TargetPosition_() - currentPosition_;
  currentPosition_ +=
      std::copysign(std::max(std::abs(way) * Clamp01(setting_->MoveSpeed * deltaTime), smallestStep), way);
  const bool hasArrived = std::abs(TargetPosition_() - currentPosition_) < smallestStep + 1;
  const bool isOverdue = movingPassSeconds_ > kMovingMaximumSecond;
  movingPassSeconds_ += deltaTime;
  if (isOverdue) LogWarn("Auto Fixed shaking screen bug");
  if (hasArrived || isOverdue) Rest_();
}

void ScrollingScreenModel::Rest_() {
  currentPosition_ = TargetPosition_();
  isDrag_ = isNeedCalculatePage_ = isAutoMove_ = false;
  ReleaseList_();
  // Before the listeners, who may switch on to another page or throw.
  OnBlockActivation(false);
  RaiseSwitchEvents_();
}

void ScrollingScreenModel::ReleaseList_() {
  if (const Handle<ScrollView> list = std::exchange(scrollRect_, nullptr)) list->SetHeld(false);
}

void ScrollingScreenModel::RaiseSwitchEvents_() {
  // A copy, as a listener may switch on and change currentPage_. The lists are copied below too,
  // so that a listener can add others while they are gone through.
  const int page = currentPage_;
  if (std::exchange(lastStayPage_, page) == page) return;
  for (const Callback<>& action : std::vector(At(onSwitchTargetPagesEvent_, page))) action();
  for (const Callback<int>& action : std::vector(onSwitchPage_)) action(page);
}

void ScrollingScreenModel::InitializeState() {
  // With both equal, Rest_ finds no change of page and stays silent.
  currentPage_ = lastStayPage_ = static_cast<int>(setting_->DefaultPageIndex);
  ReleaseAllLocks();
}

// In the middle of a glide this jumps to its destination, and the listeners hear of the new page.
void ScrollingScreenModel::ReleaseAllLocks() {
  isLockDrag_ = false;
  Rest_();
}

void ScrollingScreenModel::AddOnSwitchPage(Callback<> action, ScrollScreenSlotType page) {
  At(onSwitchTargetPagesEvent_, page).push_back(std::move(action));
}

float ScrollingScreenModel::TargetPosition_() const { return static_cast<float>(-currentPage_) * kStageSize.x; }

}  // namespace zandrel
