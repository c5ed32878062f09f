// Lets a scene's fixed lists name a service where they use it, so that an entry is one line. Features inject instead.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

template <class T, class Tag = void>
T& Get() {
  return *Inject<T, Tag>();
}

}  // namespace zandrel
