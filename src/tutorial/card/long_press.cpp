/*
 * Runs the long press as a small state machine: pointer events switch it between Waiting and
 * Pressing, and the updates passed on by the step carry it to Holding and Released. Enter_ matches
 * the visible parts to the new state and empties the bar, so a press broken off early starts again
 * from nothing.
 */
#include "tutorial/card/long_press.h"

#include "engine/input/input_handler.h"
#include "tutorial/framework/texts.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {
namespace {

constexpr float kPressSeconds = 0.25f;
constexpr float kLeastReadingSeconds = 2;

}  // namespace

REGISTER_VIEW(TutorialLongPressHeroView)

void TutorialLongPressHeroView::SetUpHook_() {
  auto& pointer = pointerView_->Add<PointerListener>();
  pointer.OnDown = [this](const PointerEvent&) {
    if (state_ == State::Waiting) Enter_(State::Pressing);
  };
  pointer.OnUp = [this](const PointerEvent&) {
    if (state_ == State::Pressing) Enter_(State::Waiting);
  };
  Hide();
}

void TutorialLongPressHeroView::Start(float pressDuration, Callback<> onSuccess) {
  pressDuration_ = pressDuration;
  onPressSuccessEvent_ = std::move(onSuccess);
  leastCompleteDuration_ = 0;
  Enter_(State::Waiting);
  Show();
}

void TutorialLongPressHeroView::Enter_(State state) {
  state_ = state;
  currentDuration_ = 0;
  bar_->SetFillAmount(0);
  longPressHintObject_->SetActive(state == State::Waiting);
  barObject_->SetActive(state == State::Pressing);
  skill_->SetActive(state == State::Holding || state == State::Released);
}

void TutorialLongPressHeroView::OnUpdate(float deltaTime) {
  if (state_ == State::Waiting) return;
  if (state_ == State::Pressing) {
    // Tested before this frame's time is added: at 0.1 seconds a frame, a press of 0.25 is
    // accepted on the fourth update.
    if (currentDuration_ >= pressDuration_) return Enter_(State::Holding);
    bar_->SetFillAmount(currentDuration_ / pressDuration_);
    currentDuration_ += deltaTime;
    return;
  }
  // Set without Enter_, as both states look the same. The release is remembered: letting go after
  // 0.5 seconds still leaves the skill up until the count passes 2.
  if (touches_->IsPlayerTouchEnd()) state_ = State::Released;
  leastCompleteDuration_ += deltaTime;
  if (state_ == State::Released && leastCompleteDuration_ > kLeastReadingSeconds) {
    Hide();
    onPressSuccessEvent_.RunOnce();
  }
}

void SkillLongPressStep::Active() {
  display_->CloseAll();
  texts_->FillTextSlots(view_->GetObject());
  view_->Start(kPressSeconds, onExecuteEnd_);
}

}  // namespace zandrel
