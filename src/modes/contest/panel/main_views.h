// The contest's main panel: its standing, countdowns, ranking, boosted arcanes and decks.
#pragma once

#include "decks/widgets/cooling_team_widgets.h"
#include "engine/widgets/image.h"
#include "modes/contest/panel/ranking_card_view.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One row of the Boosts list, created from kTemplate. Its children are public, so whoever fills
// the list sets them directly.
class ContestBoostArcaneView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/boost_arcane";

  Child<Image> Icon{this, "arcane"};
  Child<UITextView> Level{this, "level"};
  Child<UIButtonView> Button{this, "button"};
};

// Children are bound by path, which may step into nested objects: "contestLv/icon" is the icon
// inside "contestLv". An object renamed in the layout has to be renamed here too.
class ContestBattleMainView : public UIViewBase {
 public:
  Child<UIButtonView> OpenContestLvRule{this, "contestLv"};
  Child<Image> ContestLvIcon{this, "contestLv/icon"};
  Child<UITextView> ContestLvText{this, "contestLv/name"};
  Child<UITextView> Trophies{this, "trophies"};
  Child<UITextView> SeasonState{this, "seasonState"};
  Child<UITextView> SeasonRemainTime{this, "seasonRemainTime"};
  Child<UIButtonView> OpenRule{this, "rule"};
  Child<UIButtonView> OpenStore{this, "store"};
  Child<UIButtonView> OpenPendingReward{this, "pendingReward"};
  Child<UIButtonView> OpenPreviousSeasonRankingBoard{this, "lastSeason"};
  Child<UIButtonView> Close{this, "close"};
  // This class doesn't switch the state objects itself. Whoever fills the panel has to set each of
  // them, or one from an earlier state stays visible.
  Child<Object> SeasonRestState{this, "restState"};
  Child<Object> RegisterFrame{this, "registerFrame"};
  Child<Object> RestNotRegisterState{this, "restNotRegister"};
  Child<Object> SeasonInBattleState{this, "inBattleState"};
  Child<Object> InBattleNotRegisterState{this, "inBattleNotRegister"};
  Child<Object> RegisteredState{this, "registered"};
  Child<UIButtonView> Register{this, "register"};
  // The same view type as the rows of Cards, so both take the same card data.
  Child<ContestBattleRankingBoardsCardView> SelfCard{this, "selfCard"};
  ViewList<ContestBattleRankingBoardsCardView> Cards{this, "cards", ContestBattleRankingBoardsCardView::kTemplate};
  ViewList<ContestBoostArcaneView> Boosts{this, "boosts", ContestBoostArcaneView::kTemplate};
  ViewList<GuildWarSelectTeamSlotView> Decks{this, "decks", "decks/team_slot"};
  Child<UIButtonView> EditDeck{this, "editDeck"};
  Child<UIButtonView> StartBattle{this, "startBattle"};
  Child<UIButtonView> CanNotBattle{this, "canNotBattle"};
  Child<UITextView> CanNotBattleText{this, "canNotBattle/label"};

  // Leaves exactly one of StartBattle and CanNotBattle active. CanNotBattleText lies inside the
  // latter, so its text can be seen only after a call with false.
  void UpdateBattleOpeningState(bool isOpening);

 private:
  // Hidden from set-up on, so nothing appears until the panel is shown explicitly.
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
