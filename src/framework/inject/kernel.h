// The injection kernel: it knows how each service of a scene is made, makes it on first request and owns it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/inject/inject.h"

namespace zandrel {

class BindingException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// What a module may add to a binding. By default there is one instance for each kernel.
class Binding {
 public:
  // A new instance for every request.
  Binding& Transient();

  // Runs on each new instance, before whoever asked for it gets it: `OnActivation<Pool>([](Pool& pool) {...})`.
  template <class T, class Hook>
  Binding& OnActivation(Hook hook) {
    return OnActivation_(TypeKey::Of<T>(), [hook](void* object) { hook(*static_cast<T*>(object)); });
  }

 private:
  friend class Kernel;
  using Provider = std::function<detail::Instance()>;

  Binding(TypeKey type, TypeKey tag, Provider provider) : type_(type), tag_(tag), provider_(std::move(provider)) {}
  Binding& OnActivation_(TypeKey type, std::function<void(void*)> hook);

  TypeKey type_;
  TypeKey tag_;
  Provider provider_;
  std::function<void(void*)> onActivation_;
  detail::Instance singleton_;
  bool isTransient_ = false;
};

// `Inject` fields resolve from the newest kernel alive. Services are destroyed newest first, so each outlives its
// users. A missing binding, a second binding of one type and a cycle throw `BindingException`, naming the chain.
class Kernel : public Trackable {
 public:
  Kernel();
  ~Kernel();

  static Kernel& Current();

  template <class T, class Tag = void>
  Binding& Bind() {
    return Bind_(TypeKey::Of<T>(), TypeKey::Of<Tag>(), detail::Recipe::Of<T>());
  }

  template <class... Types>
  void BindEach() {
    (Bind<Types>(), ...);
  }

  // Requests for `Interface` get the one instance of `T`, which is bound too unless it already is.
  template <class Interface, class T, class Tag = void>
  Binding& BindTo() {
    if (!IsBound<T, Tag>()) Bind<T, Tag>();
    return BindAlias<Interface, T, Tag>();
  }

  // The same for a `T` that is bound in some other way, such as a view.
  template <class Interface, class T, class Tag = void>
  Binding& BindAlias() {
    return Add_(TypeKey::Of<Interface>(), TypeKey::Of<Tag>(), [this] {
      detail::Instance instance = Resolve_(TypeKey::Of<T>(), TypeKey::Of<Tag>());
      instance.object = static_cast<Interface*>(static_cast<T*>(instance.object));
      return instance;
    });
  }

  // `make` returns a `std::unique_ptr` to a T or to a class derived from it.
  template <class T, class Tag = void, class Make>
  Binding& BindProvider(Make make) {
    return Add_(TypeKey::Of<T>(), TypeKey::Of<Tag>(), [this, make] {
      auto* made = make().release();
      Own_(made, [](void* object) { delete static_cast<decltype(made)>(object); });
      return detail::Instance{static_cast<T*>(made), this};
    });
  }

  template <class T, class Tag = void>
  Binding& BindConstant(T value) {
    return BindProvider<T, Tag>([value = std::move(value)] { return std::make_unique<T>(value); });
  }

  // For what the scene owns: `find` returns a reference to a `Trackable` T.
  template <class T, class Tag = void, class Find>
  Binding& BindSceneObject(Find find) {
    return Add_(TypeKey::Of<T>(), TypeKey::Of<Tag>(), [find] {
      auto& found = find();
      return detail::Instance{static_cast<T*>(&found), &found};
    });
  }

  // Lets a scene or a test replace a module's binding, before anything has resolved it.
  template <class T, class Tag = void>
  void Unbind() {
    bindings_.erase({TypeKey::Of<T>().Id(), TypeKey::Of<Tag>().Id()});
  }

  template <class T, class Tag = void>
  bool IsBound() const {
    return bindings_.contains({TypeKey::Of<T>().Id(), TypeKey::Of<Tag>().Id()});
  }

  template <class T, class Tag = void>
  T& Get() {
    detail::JoinIfAutoBound<T>();
    return *static_cast<T*>(Resolve_(TypeKey::Of<T>(), TypeKey::Of<Tag>()).object);
  }

  // Resolves every binding, so that a test finds a missing one before a player does.
  void ResolveAll();

 private:
  friend detail::Instance detail::ResolveInCurrentKernel(TypeKey, TypeKey);

  Binding& Add_(TypeKey type, TypeKey tag, Binding::Provider provider);
  Binding& Bind_(TypeKey type, TypeKey tag, detail::Recipe recipe);
  detail::Instance Resolve_(TypeKey type, TypeKey tag);
  detail::Instance Activate_(Binding& binding);
  void Own_(void* object, void (*destroy)(void*));
  [[noreturn]] void Fail_(const char* problem, TypeKey type, TypeKey tag) const;

  std::map<std::pair<const void*, const void*>, Binding> bindings_;
  std::vector<std::unique_ptr<void, void (*)(void*)>> owned_;
  std::vector<const Binding*> chain_;  // What is being built, outermost first.
};

// A feature's bindings. A scene lists its modules in order; that order also stacks their canvases and views.
using SceneInjectModule = void (*)(Kernel& kernel);

}  // namespace zandrel
