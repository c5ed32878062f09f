// The mark on a button behind which something new is waiting.
#pragma once

#include "framework/view/view.h"

namespace zandrel {

// Starts hidden; SetVisible shows a plain dot. A descendant named "count" shows the number.
class RedDotView : public UIViewBase {
 public:
  // Hidden below 1; "99+" above 99.
  void SetCount(int count);

 private:
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
