/*
 * Starts an animator's states by name and reports their end in one of two ways: AnimationPlayer
 * sets a timer on an EventInvoker, while PlayWithOptions returns a routine that asks the animator
 * at each step. SetAnimator must come before showing, hiding or playing.
 */
#include "framework/animation/animation_player.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

void AnimationPlayer::SetAnimator(Animator& animator) { animator_ = animator; }
void AnimationPlayer::Show() { animator_->GetObject().SetActive(true); }
void AnimationPlayer::Hide() { animator_->GetObject().SetActive(false); }
void AnimationPlayer::PlayAnim(const std::string& animationName) { animator_->Play(animationName); }

void AnimationPlayer::PlayAnim(const std::string& animationName, Action onAnimEnd) {
  Show();
  PlayAnim(animationName);
  // Read after the state has been started, so that the length is the new state's.
  eventInvoker_.Invoke(std::move(onAnimEnd), animator_->CurrentLength());
}

void AnimationPlayer::PlayAnimAutoHide(const std::string& animationName) {
  PlayAnim(animationName, {this, &AnimationPlayer::Hide});
}

void AnimationPlayer::OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

AnimationExtensions::Routine AnimationExtensions::PlayWithOptions(Animator& animation, std::string animName,
                                                                  AnimEndHandler animOverHandler, Object& animObject) {
  return [animator = Handle(animation), name = std::move(animName), onEnd = std::move(animOverHandler),
          object = Handle(animObject), hasStarted = false]() mutable {
    // Either object may be destroyed between two steps; the routine then ends without calling the
    // handler.
    if (!animator || !object) return false;
    if (!std::exchange(hasStarted, true)) {
      animator->Play(name);
      LogInfo("play " + name);
    }
    if (animator->IsPlaying()) return true;
    onEnd.RunOnce(*object);
    return false;
  };
}

}  // namespace zandrel
