// The panel below the arena rank that opens the contest.
#pragma once

#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ContestBattleRankNotEnoughView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Child<UITextView> UnlockRank{this, "unlockRank"};

 private:
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
