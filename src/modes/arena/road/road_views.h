// The trophy road's panel: a block for each rank, the highest on top, and the bar that runs through them.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "heroes/widgets/hero_card_views.h"
#include "rewards/widgets/reward_slot.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// A place on the bar.
class ArenaMilestoneView : public UIViewBase {
 public:
  void SetTrophiesRequired(int trophies);
  int TrophiesRequired() const { return trophies_; }

 private:
  Child<UITextView> label_{this, "trophies"};
  int trophies_ = 0;
};

class ArenaRewardView : public UIViewBase {
 public:
  // Rewards zigzag up the road.
  void SetOdd(bool isOdd);

  Child<ArenaRewardTypeView> Content{this, "reward"};
  Child<ArenaMilestoneView> Milestone{this, "milestone"};

 private:
  Child<Object> oddSlot_{this, "odd"};
  Child<Object> evenSlot_{this, "even"};
};

struct ArenaContentViewData {
  Sprite LeagueIcon;
  std::string LeagueTitle;
  std::string RankTitle;
  bool IsQualifying = false;
  int RequiredTrophies = 0;
};

class ArenaContentView : public UIViewBase {
 public:
  void SetData(const ArenaContentViewData& data);

  Child<UIButtonView> InfoButton{this, "info"};
  ViewList<ArenaRewardView> Rewards{this, "rewards", "arena/road_reward"};  // The highest first.
  ViewList<HeroAvatarView> Heroes{this, "heroes", "heroes/avatar"};

 private:
  Child<Object> banner_{this, "banner"};
  Child<Image> leagueIcon_{this, "shield"};
  Child<UITextView> leagueTitle_{this, "league"};
  Child<UITextView> rankTitle_{this, "rank"};
  Child<UITextView> qualifyingTitle_{this, "qualifying"};
  Child<ArenaMilestoneView> milestone_{this, "banner/milestone"};
};

struct ArenaTrophyProgressData {
  int Trophies = 0;
  float ProgressInTopBound = 0;
};

class ArenaView : public UIViewBase {
 public:
  // Both measure the blocks, so they come after those are filled.
  void SetTrophyProgress(ArenaTrophyProgressData current, ArenaTrophyProgressData highest, bool isOverMax);
  void SetScrollTarget(int trophies);
  void ScrollToCanClaimReward();

  Child<UIButtonView> CloseButton{this, "close"};
  ViewList<ArenaContentView> Blocks{this, "blocks", "arena/road_rank"};

 private:
  void SetUpHook_() override;
  // Above the bottom of the road.
  float HeightOf_(ArenaTrophyProgressData progress) const;
  float TargetOffset_() const;
  void UpdateScrollButtons_();

  Child<ScrollView> scroll_{this, "road"};
  Child<Object> bar_{this, "progress"};
  Child<Box> currentFill_{this, "current"};
  Child<Box> highestFill_{this, "highest"};
  Child<Object> currentTrophiesRoot_{this, "marker"};
  Child<UITextView> currentTrophies_{this, "marker/count"};
  Child<UIButtonView> scrollUp_{this, "up"};
  Child<UIButtonView> scrollDown_{this, "down"};
  float targetHeight_ = 0;
};

}  // namespace zandrel
