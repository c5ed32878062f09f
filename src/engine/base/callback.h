// The two callable types of the game: `Callback`, a slot that someone fills, and `Action`, which can be compared.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace zandrel {

// Calling an empty callback does nothing. A call runs a copy, so a callback may replace or clear itself.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::same_as<std::decay_t<F>, Callback> && std::invocable<std::decay_t<F>&, Args...>) Callback(F&& function)
      : function_(std::forward<F>(function)) {}

  // `confirm_->RegisterOnClick({this, &NetworkPanelView::HideConfirmPanel_})`
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* object, Method method)
      : function_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {}

  void operator()(Args... args) const {
    if (auto running = function_) running(std::forward<Args>(args)...);
  }

  // For one-shot slots: empties the slot first, so that the callback may fill it again.
  void RunOnce(Args... args) {
    if (auto running = std::exchange(function_, nullptr)) running(std::forward<Args>(args)...);
  }

  explicit operator bool() const { return static_cast<bool>(function_); }

 private:
  std::function<void(Args...)> function_;
};

// Two actions are equal when they name the same member function of the same object. A lambda equals nothing.
class Action {
 public:
  Action() = default;

  template <class F>
  requires(!std::same_as<std::decay_t<F>, Action> && std::invocable<std::decay_t<F>&>) Action(F&& function)
      : callback_(std::forward<F>(function)) {}

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Action(T* object, Method method)
      : callback_(object, method), object_(object) {
    static_assert(sizeof(Method) <= sizeof(method_));
    std::memcpy(method_.data(), &method, sizeof(Method));
  }

  void operator()() const { callback_(); }
  explicit operator bool() const { return static_cast<bool>(callback_); }

  bool IsComparable() const { return object_ != nullptr; }
  bool operator==(const Action& other) const {
    return IsComparable() && object_ == other.object_ && method_ == other.method_;
  }

 private:
  Callback<> callback_;
  const void* object_ = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> method_{};
};

}  // namespace zandrel
