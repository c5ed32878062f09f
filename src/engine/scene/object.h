// The node of the scene tree: a named rectangle with components and children.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace zandrel {

class Canvas;
class Graphic;
class InputHandler;

// What an object keeps when it changes parent.
enum class Keep { Local, World };

// The world owns every object; keep a Handle<Object> to one that may die before you do.
class Object final : public Trackable {
 public:
  // A new root of the current scene. It is drawn only once it, or an ancestor, has a Canvas.
  static Object& Create(std::string name);
  // A new last child, on this object's layer.
  Object& CreateChild(std::string name);
  ~Object();

  // Takes the subtree away at the end of the frame, or after `delay` scaled seconds. Until the frame's end it stays
  // among its parent's children, but searches and layouts pass over it.
  void Destroy(float delay = 0);
  void DestroyChildren();
  bool IsDestroyed() const { return destroyed_; }
  // Makes a root survive scene loads.
  void SetPersistent(bool persistent) { persistent_ = persistent; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the root down, joined by "/".
  std::string Path() const;
  // 0 to 31, see LayerNamed. A camera draws the canvases whose layer is in its mask.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  RectTransform& Rect() { return rect_; }
  const RectTransform& Rect() const { return rect_; }

  void SetActive(bool active);
  // The object's own flag, whatever its ancestors'.
  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }

  Object* Parent() const { return parent_; }
  // In drawing order: the last is in front.
  const std::vector<Object*>& Children() const { return children_; }
  // Becomes the last child of `parent`, or a root for null. Throws if that would make a cycle.
  void SetParent(Object* parent, Keep keep = Keep::Local);
  int SiblingIndex() const;
  // An index past either end means that end.
  void SetSiblingIndex(int index);
  void MoveToFront();
  // True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;
  // The nearest descendant of that name, active or not; "a/b" finds b below a. Null if there is none.
  Object* Find(std::string_view name) const;

  // On an active object the component wakes at once: to configure it first, build under an inactive object.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The first component that is a T, or null. T may be any base, interfaces included.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <typename T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  // On this object, then depth first on its descendants, active or not.
  template <typename T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : children_) {
      if (T* found = child->destroyed_ ? nullptr : child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> all;
    for (Component* component : SubtreeComponents_()) {
      if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }
  // On this object, then on its ancestors.
  template <typename T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  // The following hold for the whole subtree.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Multiplies every colour.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  bool IsGreyed() const { return greyed_; }
  void SetGreyed(bool greyed) { greyed_ = greyed; }
  // Scales the picture about its centre and nothing else: layout and hit testing don't see it.
  float DrawScale() const { return drawScale_; }
  void SetDrawScale(float scale) { drawScale_ = scale; }
  // Descendants are neither drawn nor hit outside this object's upright box.
  bool ClipsChildren() const { return clipsChildren_; }
  void SetClipsChildren(bool clips) { clipsChildren_ = clips; }
  // When false, pointers pass through.
  bool IsTouchable() const { return touchable_; }
  void SetTouchable(bool touchable) { touchable_ = touchable; }

  // What drawing and hit testing ask of every object in every frame, kept at hand.
  const std::vector<Graphic*>& Graphics() const { return graphics_; }
  const std::vector<InputHandler*>& InputHandlers() const { return inputHandlers_; }
  Canvas* OwnCanvas() const { return canvas_; }

 private:
  friend class World;

  explicit Object(std::string name);
  void Link_(Object* parent);
  void Unlink_();
  void RefreshActivity_();
  std::vector<Component*> SubtreeComponents_() const;

  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool dying_ = false;
  bool persistent_ = false;
  bool greyed_ = false;
  bool clipsChildren_ = false;
  bool touchable_ = true;
  int layer_ = 0;
  float alpha_ = 1;
  float drawScale_ = 1;
  Color tint_{1, 1, 1, 1};
  Canvas* canvas_ = nullptr;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<Graphic*> graphics_;
  RectTransform rect_{*this};
  std::vector<InputHandler*> inputHandlers_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_;
};

void LogFailureAt(const Object& object, const std::exception& error);

// The frame guard for a component's work: what it throws is logged as an Error with the object's path.
template <typename Work>
void GuardedAt(const Object& object, Work&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    LogFailureAt(object, error);
  }
}

}  // namespace zandrel
