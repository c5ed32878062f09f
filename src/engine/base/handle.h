// `Handle<T>`, the weak pointer by which anyone but the owner refers to a `Trackable` object. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace zandrel {

namespace detail {
// Shared by an object and its handles; the last one to let go frees it.
struct Liveness {
  int references = 1;
  bool isAlive = true;
};
void Release(Liveness* liveness);
[[noreturn]] void ThrowDeadHandle(bool wasEverSet);
}  // namespace detail

class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  ~Trackable();

  // Makes every handle test false now, ahead of the destructor.
  void ExpireHandles();

 private:
  template <class>
  friend class Handle;
  detail::Liveness* Retain_() const;

  mutable detail::Liveness* liveness_ = nullptr;
};

// Tests false once its object is gone, and throws if it is used then. A forward declaration of T is enough to hold one.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), liveness_(object ? static_cast<const Trackable*>(object)->Retain_() : nullptr) {}
  Handle(T& object) : Handle(&object) {}
  Handle(const Handle& other) : object_(other.object_), liveness_(other.liveness_) {
    if (liveness_) ++liveness_->references;
  }
  Handle(Handle&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), liveness_(std::exchange(other.liveness_, nullptr)) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Handle(const Handle<Derived>& other)
      : Handle(static_cast<T*>(other.Get())) {}
  ~Handle() { detail::Release(liveness_); }

  Handle& operator=(Handle other) noexcept {
    std::swap(object_, other.object_);
    std::swap(liveness_, other.liveness_);
    return *this;
  }

  // Null once the object is gone.
  T* Get() const { return liveness_ && liveness_->isAlive ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) detail::ThrowDeadHandle(object_ != nullptr);
    return *object_;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object_ = nullptr;
  detail::Liveness* liveness_ = nullptr;
};

}  // namespace zandrel
