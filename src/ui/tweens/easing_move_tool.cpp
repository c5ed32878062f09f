/*
 * Each update eases between the start and destination poses and passes the result to the float
 * callback or the target's rect, as the moving type says. Start begins a run with the values set
 * before.
 */
#include "ui/tweens/easing_move_tool.h"

#include "engine/scene/object.h"

namespace zandrel {

void EasingMoveTool::SetRectTransform(RectTransform& rect) { target_ = rect.GetObject(); }

void EasingMoveTool::SetFloatData(EasingMoveFloatData data) {
  start_.Value = data.Start;
  destination_.Value = data.End;
  duration_ = data.Duration;
  ease_ = data.Ease;
  onFloatChangedEvent_ = std::move(data.OnFloatChangedEvent);
  movingType_ = MovingType::Float;
}

void EasingMoveTool::Start() {
  passedTime_ = 0;
  isStart_ = true;
}

void EasingMoveTool::OnUpdate(float deltaTime) {
  if (!isStart_) return;
  passedTime_ += deltaTime;
  // A duration of zero never gets in here, so the first update lands on the destination without a
  // division by zero.
  if (passedTime_ < duration_) {
    const float eased = Eased(ease_, passedTime_ / duration_);
    return Apply_({Lerp(start_.Position, destination_.Position, eased), Lerp(start_.Value, destination_.Value, eased)});
  }
  // Cleared before the callback, which may therefore call Start for another run.
  isStart_ = false;
  Apply_(destination_);
  onEnd_();
}

void EasingMoveTool::Apply_(const Pose& pose) {
  if (movingType_ == MovingType::Float) return onFloatChangedEvent_(pose.Value);
  if (!target_) return;
  if (movingType_ == MovingType::Rotate) return target_->Rect().SetRotation(pose.Value);
  target_->Rect().SetAnchoredPosition(pose.Position);
}

}  // namespace zandrel
