// A stronghold's member rankings: contributions, and the best battles.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class LocalizationTextDefineModel;
class StrongholdContribPageContentBuilder;
class StrongholdContribPageView;
class StrongholdDamageTopPageBuilder;
class StrongholdDamageTopPageView;
class StrongholdRankingSwitchPageView;

enum class StrongholdRankingPage { TopDamage, Contrib };

// The stronghold's member rankings, read from the state its screen received: contributions, and the best battles.
class GuildWarStrongholdRankingHandler {
 public:
  void SetUp();
  void OpenPanel(int areaId, int strongholdId);
  void ClosePanel();
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action);

 private:
  void OpenTargetPage_(StrongholdRankingPage page);

  Inject<LocalizationTextDefineModel> texts_;
  Inject<StrongholdRankingSwitchPageView> switcher_;
  Inject<StrongholdContribPageView> contribPage_;
  Inject<StrongholdDamageTopPageView> damagePage_;
  Inject<StrongholdContribPageContentBuilder> contribRows_;
  Inject<StrongholdDamageTopPageBuilder> damageRows_;
  StrongholdRankingPage currentPage_ = StrongholdRankingPage::Contrib;
  int areaID_ = -1;
  int strongholdID_ = -1;
};

}  // namespace zandrel
