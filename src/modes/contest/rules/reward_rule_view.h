// One level's season rewards by rank.
#pragma once

#include "engine/widgets/image.h"
#include "modes/boards/widgets/ranking_reward_list.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Has no logic beyond hiding itself at set-up. Its widgets are public, so that outside code can
// fill them directly.
class ContestBattleRewardRuleView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Child<Image> Icon{this, "icon"};
  Child<UITextView> Name{this, "name"};
  ViewList<RankingRewardListContentView> Bands{this, "bands", "modes/boards/reward_band"};

 private:
  // Set-up leaves the view hidden, so it needs a call of Show to appear.
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
