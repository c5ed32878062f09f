// The contest's four explanations: its written rules, its levels with the trophies that each needs, and for one
// level the season's rewards by rank and the trophies that each finishing place gains or loses.
#pragma once

#include <string>
#include <vector>

#include "framework/files/csv_table.h"
#include "framework/view/view_factory.h"
#include "modes/boards/widgets/ranking_reward_list.h"
#include "modes/contest/model/contest_state.h"
#include "modes/contest/widgets/contest_panels.h"

namespace zandrel {

// Only an Inject member names this class here; the source file that dereferences it includes its
// header.
class CommonAwardObserver;

// The rules in the player's language, in file order.
class LocalizationContestBattleRuleTable : public DefineTable<std::string> {
 public:
  static constexpr bool kAutoBind = true;

  // The first cell of each line, with \n a line break and \c a comma.
  void LoadLocalization(const std::string& fileName);
  // Returns a copy, which a caller can keep even if the table is loaded again.
  std::vector<std::string> GetRules() const { return Rows(); }
};

// Reads the rules from the table at each opening, so the dialog follows whatever language file was
// loaded last.
class ContestBattleRulePresenter {
 public:
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleRuleView>> view_;
  Inject<LocalizationContestBattleRuleTable> rules_;
  Inject<LocalizationTextDefineModel> texts_;
};

// What one level row shows, ready to draw. ContestLv is the number that a click passes on, whereas
// ContestLvViewData holds the icon and the name to display.
struct ContestBattleLvRuleContentViewData {
  int ContestLv = 0;
  ContestBattleLvViewData ContestLvViewData;
  int RequiredTrophies = 0;
  std::string Reward;
  std::string TrophyRule;
};

// Joins the player's state, the award definitions and the level display data. It stores no result,
// so a reopened dialog shows current values.
class ContestBattleLvRuleBuilder {
 public:
  static constexpr bool kAutoBind = true;

  // The player's own total, not what a level requires.
  int GetTrophies() const { return state_->GetRegisterInfo().Trophies; }
  // Counts the levels that have award definitions, so a level known only to levels_ gets no row.
  // Valid indexes for BuildContentViewData run from 0 to one less than this.
  int GetContentAmount() const { return Count(awards_->GetRankingAwardContestLvs()); }
  // Highest level first.
  ContestBattleLvRuleContentViewData BuildContentViewData(int index) const;

 private:
  Inject<ContestBattleStateTxtModel> state_;
  Inject<GetContestBattleRankingAwardDefineProtocolModel> awards_;
  Inject<ContestBattleLvParser> levels_;
  Inject<LocalizationTextDefineModel> texts_;
};

// The texts and the two click callbacks are set separately, so code that reuses a row for another
// level has to renew both.
class ContestBattleLvRuleContentView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/level_row";

  void SetData(const ContestBattleLvRuleContentViewData& data);
  // The click carries no level; the callback has to hold it itself.
  void RegisterOnRewardButtonClick(Callback<> action) { reward_->RegisterOnClick(std::move(action)); }
  void RegisterOnTrophyRuleButtonClick(Callback<> action) { trophyRule_->RegisterOnClick(std::move(action)); }

 private:
  Child<Image> icon_{this, "icon"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UIButtonView> reward_{this, "reward"};
  Child<UITextView> rewardText_{this, "reward/label"};
  Child<UIButtonView> trophyRule_{this, "trophyRule"};
  Child<UITextView> trophyRuleText_{this, "trophyRule/label"};
};

// Trophies is the player's total, while the figure in each row is the level's requirement.
class ContestBattleLvRuleView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Child<UITextView> Trophies{this, "trophies"};
  ViewList<ContestBattleLvRuleContentView> Levels{this, "levels", ContestBattleLvRuleContentView::kTemplate};

 private:
  void SetUpHook_() override { Hide(); }
};

// Knows nothing of the reward and trophy dialogs: a click hands the row's level number to the
// registered callback. Register both callbacks before OpenPanel, as the rows call them directly.
class ContestBattleLvRulePresenter {
 public:
  void RegisterOnNeedOpenRewardRule(Callback<int> action) { onNeedOpenRewardRule_ = std::move(action); }
  void RegisterOnNeedOpenTrophyRule(Callback<int> action) { onNeedOpenTrophyRule_ = std::move(action); }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleLvRuleView>> view_;
  Inject<ContestBattleLvRuleBuilder> builder_;
  Callback<int> onNeedOpenRewardRule_;
  Callback<int> onNeedOpenTrophyRule_;
};

// Its rows are the reward bands that the boards use, one for each range of ranks in the level's
// award set.
class ContestBattleRewardRuleView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Child<Image> Icon{this, "icon"};
  Child<UITextView> Name{this, "name"};
  ViewList<RankingRewardListContentView> Bands{this, "bands", "modes/boards/reward_band"};

 private:
  void SetUpHook_() override { Hide(); }
};

// awards_ finds the level's award set, bands_ turns each range of ranks into band content, and
// levels_ supplies the icon and name of the heading.
class ContestBattleRewardRulePresenter {
 public:
  void OpenPanel(int contestLv);
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleRewardRuleView>> view_;
  Inject<GetContestBattleRankingAwardDefineProtocolModel> awards_;
  Inject<RankingRewardListContentParser> bands_;
  Inject<ContestBattleLvParser> levels_;
  Inject<CommonAwardObserver> awardObserver_;
};

struct ContestBattleTrophyRuleContentViewData {
  int Rank = 0;  // From 1.
  // Signed: below zero is a loss.
  int TrophiesChanged = 0;
};

class ContestBattleTrophyRuleBuilder {
 public:
  static constexpr bool kAutoBind = true;

  // One row for each finishing place, in order; the length of the level's point list sets how many
  // there are.
  std::vector<ContestBattleTrophyRuleContentViewData> BuildContentViewDatas(int contestLv) const;

 private:
  Inject<GetContestBattleGroupRankPointDefineProtocolModel> points_;
};

// A place, with a medal for the first three, and its change: "+30", "+0", "-15".
class ContestBattleTrophyRuleContentView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/trophy_row";

  void SetData(const ContestBattleTrophyRuleContentViewData& data);

 private:
  // Shown for the places that have a medal; the others show rank_ in its stead.
  Child<Object> top_{this, "top"};
  Children<Object> medals_{this, "medal"};
  Child<UITextView> rank_{this, "rank"};
  // After SetData exactly one of plus_ and minus_ is active.
  Child<Object> plus_{this, "plus"};
  Child<Object> minus_{this, "minus"};
  Child<UITextView> change_{this, "change"};
};

// The inner half of a nested list: the dialog's columns_ holds these columns, and each holds its
// own Rows.
class ContestBattleTrophyRuleColumnView : public UIViewBase {
 public:
  ViewList<ContestBattleTrophyRuleContentView> Rows{this, "rows", ContestBattleTrophyRuleContentView::kTemplate};
};

// Rows fill columns of ten, from the top, left to right.
class ContestBattleTrophyRuleView : public UIViewBase {
 public:
  // Has to stay above zero, because SetRows divides by it. It sets both the number of columns and
  // where each one starts.
  static constexpr int contentAmountPerColumn_ = 10;

  // Keeps the order it is given, so the caller has to pass the rows sorted by place.
  void SetRows(const std::vector<ContestBattleTrophyRuleContentViewData>& rows);
  void DestroyRows() { columns_.Clear(); }

  Child<UIButtonView> Close{this, "close"};
  Child<Image> Icon{this, "icon"};
  Child<UITextView> Name{this, "name"};

 private:
  void SetUpHook_() override { Hide(); }

  // Private because SetRows alone works out how rows are split; outside code clears it through
  // DestroyRows.
  ViewList<ContestBattleTrophyRuleColumnView> columns_{this, "columns", "modes/contest/trophy_column"};
};

// The level number passed to OpenPanel selects both the heading and the list of points, so the two
// match.
class ContestBattleTrophyRulePresenter {
 public:
  void OpenPanel(int contestLv);
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleTrophyRuleView>> view_;
  Inject<ContestBattleTrophyRuleBuilder> builder_;
  Inject<ContestBattleLvParser> levels_;
};

// Opens the level dialog, whose rows lead to a level's reward and trophy rules.
class ContestBattleLvRuleHandler {
 public:
  void OpenPanel();

 private:
  // The callbacks that OpenPanel registers here capture the handler, so it has to live as long as
  // this presenter may call them.
  Inject<ContestBattleLvRulePresenter> levels_;
  Inject<ContestBattleRewardRulePresenter> rewards_;
  Inject<ContestBattleTrophyRulePresenter> trophies_;
};

}  // namespace zandrel
