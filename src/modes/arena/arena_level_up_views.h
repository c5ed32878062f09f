// The page that celebrates a rise in the arena: the new rank's badge, and the chest booster that a rank never held
// before brings.
#pragma once

#include <string_view>

#include "framework/view/view.h"
#include "modes/arena/widgets/rank_badge.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class ArenaLevelUpPageView : public UIViewBase {
 public:
  void RegisterOnClose(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  void SetContent(int rank, std::string_view chestAccelerateTime, bool isAcceleratorActive) {
    badge_->SetRank(rank);
    accelerateTimeText_->SetText(chestAccelerateTime);
    acceleratorParent_->SetActive(isAcceleratorActive);
  }

 private:
  Child<RankBadgeView> badge_{this, "badge"};
  Child<Object> acceleratorParent_{this, "booster"};
  Child<UITextView> accelerateTimeText_{this, "boosterTime"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

}  // namespace zandrel
