// After a battle that changed the player's rank: a rise is celebrated, and either change is reported.
#pragma once

#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class ArenaLevelUpPageView;
class GetArenaRankProtocolModel;
class TimeUnitParser;

class ArenaLevelUpFlowFacade {
 public:
  // `isAcceleratorActive`: the rank is one that the player never held, so it brings the chest booster.
  void StartLevelUpFlow(int beforeBattleRank, bool isAcceleratorActive, Callback<> onEnd);

 private:
  Inject<IAssetKeyViewFactory<ArenaLevelUpPageView>> view_;
  Inject<GetArenaRankProtocolModel> standing_;
  Inject<TimeUnitParser> timeUnits_;
};

}  // namespace zandrel
