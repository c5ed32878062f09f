// The contest's season turning: its start, and its end with the place, the trophies and the rewards.
#pragma once

#include "engine/widgets/image.h"
#include "modes/contest/season/season_anim_builder.h"
#include "rewards/widgets/award_views.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

class ContestBattleStartView : public UIViewBase {
 public:
  static constexpr float kAnimSeconds = 2.5f;  // Its clip's length, after which it closes by itself.

  Child<UIButtonView> Close{this, "close"};

 private:
  void SetUpHook_() override { Hide(); }
};

class ContestBattleEndView : public UIViewBase {
 public:
  void SetData(const ContestBattleEndViewData& data, const CommonAwardObserver& awards);
  Child<UIButtonView> Confirm{this, "confirm"};

 private:
  void SetUpHook_() override { Hide(); }

  Child<Object> seasonInfo_{this, "seasonInfo"};
  Children<Object> topRanks_{this, "top"};
  Child<Object> ordinaryRank_{this, "ordinary"};
  Child<UITextView> rank_{this, "ordinary/rank"};
  Child<UITextView> trophies_{this, "trophyChange"};
  Child<Image> previousIcon_{this, "previous/icon"};
  Child<UITextView> previousLv_{this, "previous/name"};
  Child<Image> currentIcon_{this, "current/icon"};
  Child<UITextView> currentLv_{this, "current/name"};
  Child<Object> rewards_{this, "rewards"};
  Child<AwardTileView> rankReward_{this, "rankReward"};
  Child<AwardTileView> trophiesReward_{this, "trophiesReward"};
};

}  // namespace zandrel
