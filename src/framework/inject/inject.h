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

// A class that declares `static constexpr bool kAutoBind = true;`, or derives from one that does, needs no module: the
// first request binds it as a singleton. It suits large families such as server calls. Whether a class is one can't be
// told where it is only forward-declared, so the answer is not the asking file's: every file that asks for the class
// where it is complete adds its recipe to one table as the program starts, and a request where it is incomplete finds
// it there. A class that no file asks for where it is complete is not bound, in every build alike.
Instance ResolveInCurrentKernel(TypeKey type, TypeKey tag);
bool JoinAutoBound(TypeKey type, Recipe recipe);

template <class T>
inline const bool kJoinedAutoBound = JoinAutoBound(TypeKey::Of<T>(), Recipe::Of<T>());

template <class T>
void JoinIfAutoBound() {
  if constexpr (requires { T::kAutoBind; }) (void)kJoinedAutoBound<T>;
}

}  // namespace detail

// Resolved while its owner is being built. A forward declaration of T is enough. `Tag`, any type, picks one of
// several bindings of T.
template <class T, class Tag = void>
class Inject {
 public:
  Inject() : instance_(detail::ResolveInCurrentKernel(TypeKey::Of<T>(), TypeKey::Of<Tag>())) {
    detail::JoinIfAutoBound<T>();
  }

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
