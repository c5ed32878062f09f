/*
 * Loads several views together and calls back when the last of them is ready, or at once if there
 * are none.
 */
#include "framework/view/view_factory.h"

#include <memory>

#include "engine/base/checked.h"

namespace zandrel {

void MultiLoader::Add(ILoadable& loadable) {
  if (!Contains(loadables_, &loadable)) loadables_.push_back(&loadable);
}

void MultiLoader::Load(Callback<> onLoaded) {
  if (loadables_.empty()) return onLoaded();
  // The full count is set before the first Load, so views that finish at once can't reach zero
  // early. It is shared because callbacks may run after this method returns.
  const auto remaining = std::make_shared<int>(Count(loadables_));
  for (ILoadable* loadable : loadables_) {
    loadable->Load([remaining, onLoaded] {
      if (--*remaining == 0) onLoaded();
    });
  }
}

}  // namespace zandrel
