// The base of everything that gives a scene object a look or a behaviour.
#pragma once

#include <optional>

#include "engine/base/handle.h"

namespace zandrel {

class Object;

// Made with Object::Add and owned by its object. An exception that leaves a hook is logged and the frame goes on.
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Not yet usable in a constructor.
  Object& GetObject() const { return *object_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  // The size that this component's content wants, for fit-to-content. Whoever overrides these calls
  // RectTransform::InvalidateLayout when the answer changes.
  virtual std::optional<float> PreferredWidth() { return std::nullopt; }
  virtual std::optional<float> PreferredHeight(float /*width*/) { return std::nullopt; }

 protected:
  // Asks for OnUpdate_ in every frame in which the component is running. May be called in a constructor.
  void SetUpdating_(bool updating);

  // Right after Object::Add, whether or not the object is active.
  virtual void OnAttach_() {}
  // Once, when the object is first active in the hierarchy.
  virtual void OnWake_() {}
  // Once, in the first frame in which the component is running, before the updates.
  virtual void OnStart_() {}
  virtual void OnEnable_() {}
  virtual void OnDisable_() {}
  // `deltaTime` is scaled by the world's time scale.
  virtual void OnUpdate_(float /*deltaTime*/) {}
  // Once, even if it never woke; the objects that die with it are all still there.
  virtual void OnDestroy_() {}

 private:
  friend class Object;
  friend class World;

  // Runs the hooks that are due after a change of the enabled flag or of the object's activity.
  void Refresh_();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool running_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool updating_ = false;
  bool inUpdateList_ = false;
};

}  // namespace zandrel
