// The panel below the arena rank that opens the contest: the rank that it needs.
#pragma once

#include "framework/view/view_factory.h"
#include "modes/contest/model/contest_state.h"

namespace zandrel {

class ContestBattleRankNotEnoughView;
class LocalizationTextDefineModel;

class ContestBattleRankNotEnoughPresenter {
 public:
  void OpenPanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleRankNotEnoughView>> view_;
  Inject<ContestBattleArenaRankLimitParser> limit_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
