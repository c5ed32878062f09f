// The base of every view, and the fields by which a view names its widgets. Layout, style and motion are the
// template's.
#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/base/callback.h"
#include "engine/base/checked.h"
#include "engine/base/type_key.h"
#include "engine/scene/object.h"

// In the view's .cpp, inside the namespace: lets templates say view="Type".
#define REGISTER_VIEW(Type)                                  \
  [[maybe_unused]] static const bool k##Type##IsRegistered = \
      RegisterComponent(#Type, [](Object& on) { on.Add<Type>(); });

namespace zandrel {

class ChildBase;

// A view knows its widgets and nothing of the game's flow; a presenter tells it what to show.
class SceneObjectViewBase : public Component {
 public:
  // Finds the `Child` fields, sets up those that are views, then runs `SetUpHook_`. Only the first call does anything.
  void SetUp();

  virtual void Show();
  virtual void Hide();
  void SetVisible(bool visible) { visible ? Show() : Hide(); }
  // The object's own flag, whatever its ancestors'.
  bool IsActive() const;
  void Destroy();

  void SetParentStayWorldPosition(Object& parent);
  void SetParentKeepLocalPosition(Object& parent);

  void RegisterOnDestroyed(Action action);

  RectTransform& GetRect() const { return GetObject().Rect(); }
  void SetAnchoredPosition(float x, float y) { GetRect().SetAnchoredPosition({x, y}); }
  void InitializeTransform();

 protected:
  // Wires buttons and gives the view its first state.
  virtual void SetUpHook_() {}
  void OnDestroy_() override;

 private:
  friend class ChildBase;

  std::vector<ChildBase*> children_;
  std::vector<Action> onDestroyedEvents_;
  bool isSetUp_ = false;
};

// Every object has a rectangle, so views on a canvas and slots in a list need nothing more.
using UIViewBase = SceneObjectViewBase;
using RectGUIViewBase = SceneObjectViewBase;

namespace detail {

[[noreturn]] void ThrowMissingComponent(const Object& object, TypeKey type);

// `object` as a T: itself, one of its components, or a view, which is attached if need be and set up.
template <class T>
T& Adopt(Object& object) {
  if constexpr (std::same_as<T, Object>) {
    return object;
  } else {
    T* found = object.Get<T>();
    if constexpr (std::derived_from<T, SceneObjectViewBase>) {
      if constexpr (std::default_initializable<T>) found = found ? found : &object.Add<T>();
      if (found) found->SetUp();
    }
    if (!found) ThrowMissingComponent(object, TypeKey::Of<T>());
    return *found;
  }
}

}  // namespace detail

// A new instance of a template, set up: `BuildView<TouchScreenEFXView>("ui/screen/touch_effect", GetObject())`.
template <class T>
T& BuildView(std::string_view templateKey, Object& parent) {
  return detail::Adopt<T>(Instantiate(templateKey, &parent));
}

// Puts a view in front of `parent`'s other children and sets it up.
void PlaceView(SceneObjectViewBase& view, Object& parent);

class ChildBase {
 public:
  ChildBase(SceneObjectViewBase* owner, const char* name) : name_(name) { owner->children_.push_back(this); }
  ChildBase(const ChildBase&) = delete;
  ChildBase& operator=(const ChildBase&) = delete;

 protected:
  ~ChildBase() = default;

  // Both throw if there is no such widget.
  Object& FindOne_(Object& root) const;
  std::vector<Object*> FindAll_(Object& root) const;
  [[noreturn]] void ThrowUnbound_() const;

 private:
  friend class SceneObjectViewBase;
  virtual void Bind_(Object& root) = 0;

  const char* name_;
};

// `Child<UITextView> title_{this, "title"};` is the nearest descendant of that name ("a/b" for b below a, "" for the
// view's own object). T is `Object`, a component, or a view. A template that lacks it fails the view's set-up.
template <class T>
class Child final : public ChildBase {
 public:
  using ChildBase::ChildBase;

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!target_) ThrowUnbound_();
    return *target_;
  }

 private:
  void Bind_(Object& root) override { target_ = &detail::Adopt<T>(FindOne_(root)); }

  Handle<T> target_;
};

// `Children<CardView> cards_{this, "card"};` is every descendant of that name, in the template's order.
template <class T>
class Children final : public ChildBase {
 public:
  using ChildBase::ChildBase;

  template <class Index>
  T& operator[](Index index) const {
    return *At(targets_, index);
  }
  std::size_t size() const { return targets_.size(); }
  auto begin() const { return targets_.begin(); }
  auto end() const { return targets_.end(); }

 private:
  void Bind_(Object& root) override {
    for (Object* object : FindAll_(root)) targets_.emplace_back(detail::Adopt<T>(*object));
  }

  std::vector<Handle<T>> targets_;
};

}  // namespace zandrel
