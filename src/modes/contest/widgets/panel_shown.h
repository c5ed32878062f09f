// Whether a panel of the seasonal modes is on the screen.
#pragma once

#include "framework/view/view_factory.h"

namespace zandrel {

// Made and not hidden.
template <class T>
bool IsPanelShown(IAssetKeyViewFactory<T>& view) {
  return view.IsViewInstantiated() && view.View().IsActive();
}

}  // namespace zandrel
