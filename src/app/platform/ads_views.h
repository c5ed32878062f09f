// The ads' view.
#pragma once

#include "framework/view/view.h"

namespace zandrel {

// Covers the screen while an ad is fetched and played.
class WaitForDownloadADView : public UIViewBase {
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
