// `Inject<T>`, the field by which a class says what it needs from its scene's kernel.
#pragma once

#include "engine/base/handle.h"
#include "engine/base/type_key.h"

namespace zandrel {

class Kernel;

namespace detail {

struct Instance {
  void* object = nullptr;
  Handle<Trackable> owner;  // The kernel for a service, the view itself for a view.
};

// How to make and destroy a default-constructed T.
struct Recipe {
  void* (*create)() = nullptr;
  void (*destroy)(void*) = nullptr;

  template <class T>
  static Recipe Of() {
    return {[]() -> void* { return new T(); }, [](void* object) { delete static_cast<T*>(object); }};
  }
};

// A class that declares `static constexpr bool kAutoBind = true;` needs no module: the first request binds it as a
// singleton. It suits large families such as server calls. Include such a class's header; never forward-declare it.
template <class T>
Recipe AutoRecipe() {
  if constexpr (requires { T::kAutoBind; }) {
    return Recipe::Of<T>();
  } else {
    return {};
  }
}

Instance ResolveInCurrentKernel(TypeKey type, TypeKey tag, Recipe autoRecipe);

}  // namespace detail

// Resolved while its owner is being built. A forward declaration of T is enough. `Tag`, any type, picks one of
// several bindings of T.
template <class T, class Tag = void>
class Inject {
 public:
  Inject() : instance_(detail::ResolveInCurrentKernel(TypeKey::Of<T>(), TypeKey::Of<Tag>(), detail::AutoRecipe<T>())) {}

  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  T* Get() const {
    if (!instance_.owner) detail::ThrowDeadHandle(true);
    return static_cast<T*>(instance_.object);
  }

 private:
  detail::Instance instance_;
};

}  // namespace zandrel
