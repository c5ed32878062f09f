// What set a piece of work going. Each input event that the app dispatches is a cause of its own, and the work that it
// leaves for later keeps that cause where it is handed on by hand, as a call's answer (net/lanes.h), a delayed action
// (framework/time/event_invoker.h) and a view that loads (framework/view/view_bindings.cpp) do. What runs by itself,
// such as a poll's repeating timer or a frame's update, has none. A test tells by it what a tap did from what went on
// meanwhile, such as the lobby's polls. Main thread only.
#pragma once

#include <cstdint>

namespace zandrel {

class Cause {
 public:
  static constexpr std::uint64_t kNone = 0;

  // The cause of the work running now.
  static std::uint64_t Current() { return current_; }
  // The last cause given out; those given out later are greater.
  static std::uint64_t Latest() { return latest_; }
  static std::uint64_t New() { return ++latest_; }

  // The work in its lifetime runs for `cause`; the cause before it is restored at its end.
  class Scope {
   public:
    explicit Scope(std::uint64_t cause) : outer_(current_) { current_ = cause; }
    ~Scope() { current_ = outer_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    std::uint64_t outer_;
  };

 private:
  static inline std::uint64_t current_ = kNone;
  static inline std::uint64_t latest_ = kNone;
};

}  // namespace zandrel
