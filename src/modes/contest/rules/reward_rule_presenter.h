// One level's season rewards by rank.
#pragma once

#include "framework/view/view_factory.h"
#include "modes/boards/widgets/ranking_reward_list.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"

namespace zandrel {

class CommonAwardObserver;
// Only the name is declared here, since the members below hold the view through Inject. A source
// file that touches the view's widgets has to include reward_rule_view.h for the full type.
class ContestBattleRewardRuleView;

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

}  // namespace zandrel
