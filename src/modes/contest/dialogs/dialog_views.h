// The contest's dialogs over its main panel: the bet, the checkpoint's points and last season's ranking.
#pragma once

#include "modes/contest/panel/ranking_card_view.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One bet: its points, and the level that opens it while it is locked.
class ContestBattleBetButtonView : public UIViewBase {
 public:
  Child<Object> LockedObject{this, "locked"};
  Child<Object> UnLockedObject{this, "unlocked"};
  Child<UITextView> UnlockBetMsg{this, "unlockMsg"};
  Child<UIButtonView> Button{this, "button"};
  Children<UITextView> Points{this, "points"};
};

class ContestBattleBetDialogView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Children<ContestBattleBetButtonView> BetButtons{this, "bet"};

 private:
  void SetUpHook_() override { Hide(); }
};

class ContestBattleFightRewardDialogView : public UIViewBase {
 public:
  Child<UITextView> RewardPoints{this, "points"};
  Child<UIButtonView> Confirm{this, "confirm"};

 private:
  void SetUpHook_() override { Hide(); }
};

class ContestBattleLastSeasonRankingView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Child<ContestBattleRankingBoardsCardView> SelfCard{this, "selfCard"};
  ViewList<ContestBattleRankingBoardsCardView> Cards{this, "cards", ContestBattleRankingBoardsCardView::kTemplate};

 private:
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
