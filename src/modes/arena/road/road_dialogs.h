// The two dialogs beside the trophy road: what a rank pays, and the choice between a reward's two heroes.
#pragma once

#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "modes/arena/arena_observer.h"
#include "modes/arena/model/trophy_road.h"
#include "modes/arena/widgets/rank_badge.h"
#include "rewards/widgets/award_views.h"

namespace zandrel {

class ChestDefineTable;
class ChestParser;
class CommonAwardObserver;
class HeroParser;

// A new rank speeds chests up for this long.
inline constexpr int kChestAccelerateHours = 24;

// A battle chest, and how many heroes it holds. Its template's `chest` field says which.
class ArenaInfoChestView : public UIViewBase {
 public:
  Child<AwardTileView> Tile{this, "tile"};
  Child<UITextView> HeroAmount{this, "cards"};
};

class ArenaInfoView : public UIViewBase {
 public:
  Child<RankBadgeView> Badge{this, "badge"};
  Child<UITextView> ChestAccelerateTime{this, "boosterTime"};
  Child<UITextView> RewardCoin{this, "coins"};
  Children<ArenaInfoChestView> Chests{this, "chest"};

 private:
  void SetUpHook_() override { closeButton_->RegisterOnClick({this, &ArenaInfoView::Hide}); }

  Child<UIButtonView> closeButton_{this, "close"};
};

class ArenaInfoPresenter {
 public:
  void OpenPanel(int rank);

 private:
  void FillChest_(ArenaInfoChestView& chest, int rank);

  Inject<IAssetKeyViewFactory<ArenaInfoView>> view_;
  Inject<ArenaCreditBuffTable> credits_;
  Inject<ChestDefineTable> chests_;
  Inject<ChestParser> chestParser_;
  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> texts_;
};

class ArenaSelectHeroBlock : public UIViewBase {
 public:
  Child<AwardTileView> Tile{this, "tile"};
  Child<UITextView> Name{this, "hero"};
  Child<Box> ExpBar{this, "exp/fill"};
  Child<UITextView> ExpMessage{this, "exp/label"};
  Child<Animator> ExpAnimator{this, "exp"};
  Child<UIButtonView> ClaimButton{this, "claim"};
};

// It has no close button: it closes by claiming.
class ArenaSelectHeroView : public UIViewBase {
 public:
  Children<ArenaSelectHeroBlock> Blocks{this, "choice"};
};

class ArenaSelectHeroPresenter {
 public:
  void OpenPanel(int claimIndex);

 private:
  void FillBlock_(ArenaSelectHeroBlock& block, const StandardCommonAwardData& hero);

  Inject<IAssetKeyViewFactory<ArenaSelectHeroView>> view_;
  Inject<ArenaObserver> observer_;
  Inject<ArenaRewardParser> rewards_;
  Inject<CommonAwardObserver> awards_;
  Inject<HeroParser> heroes_;
};

}  // namespace zandrel
