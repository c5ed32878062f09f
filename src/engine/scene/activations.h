// Each object as it comes to be active in the scene, with all that it holds, such as a toast that shows: what a test
// of the controls tells what a tap showed by its own handling from what a timer showed meanwhile, by the cause that
// runs (engine/base/cause.h). Main thread only.
#pragma once

#include <functional>

namespace zandrel {

class Object;

struct Activations {
  static inline std::function<void(const Object&)> OnAny;
};

}  // namespace zandrel
