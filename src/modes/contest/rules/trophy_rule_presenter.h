// The trophies that each finishing place of one level gains or loses: the rows, and the dialog.
#pragma once

#include <vector>

#include "framework/view/view_factory.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"
#include "modes/contest/rules/trophy_rule_views.h"

namespace zandrel {

class ContestBattleTrophyRuleBuilder {
 public:
  static constexpr bool kAutoBind = true;

  std::vector<ContestBattleTrophyRuleContentViewData> BuildContentViewDatas(int contestLv) const;

 private:
  Inject<GetContestBattleGroupRankPointDefineProtocolModel> points_;
};

class ContestBattleTrophyRulePresenter {
 public:
  void OpenPanel(int contestLv);
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleTrophyRuleView>> view_;
  Inject<ContestBattleTrophyRuleBuilder> builder_;
  Inject<ContestBattleLvParser> levels_;
};

}  // namespace zandrel
