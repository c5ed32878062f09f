// The contest's season turning: whether its end or its start is still to be shown, and what its end shows.
#pragma once

#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

struct ContestBattleEndViewData {
  int Rank = 0;
  int ChangedTrophies = 0;
  ContestBattleLvViewData PreviousContestLvData;
  ContestBattleLvViewData CurrentContestLvData;
  bool ShowSeasonInfo = false;
  bool HasReward = false;
  AwardDefine RankReward;
  AwardDefine TrophiesReward;
};

class ContestBattleSeasonAnimBuilder {
 public:
  static constexpr bool kAutoBind = true;

  bool IsNeedPlaySeasonEndAnim() const;
  bool IsNeedPlaySeasonStartAnim() const;
  ContestBattleEndViewData BuildEndViewData() const;

 private:
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLocalDataTxtModel> localData_;
  Inject<HasContestBattlePendingRewardProtocolModel> pending_;
  Inject<ContestBattleLvParser> levels_;
};

}  // namespace zandrel
