// Plays an animator's states and tells when they have ended.
#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/handle.h"

namespace zandrel {

class Animator;
class EventInvoker;
class Object;

class AnimationPlayer {
 public:
  explicit AnimationPlayer(EventInvoker& eventInvoker) : eventInvoker_(eventInvoker) {}

  void SetAnimator(Animator& animator);
  void Show();
  void Hide();
  void PlayAnim(const std::string& animationName);
  // These two show the object first, and time the end on the invoker.
  void PlayAnim(const std::string& animationName, Action onAnimEnd);
  void PlayAnimAutoHide(const std::string& animationName);
  void OnUpdate(float deltaTime);

 private:
  EventInvoker& eventInvoker_;
  Handle<Animator> animator_;
};

struct AnimationExtensions {
  using AnimEndHandler = Callback<Object&>;
  // Called once a frame until it answers false.
  using Routine = std::function<bool()>;

  // The routine plays the clip in its first step, and calls the handler once the animator has stopped playing.
  static Routine PlayWithOptions(Animator& animation, std::string animName, AnimEndHandler animOverHandler,
                                 Object& animObject);
};

}  // namespace zandrel
