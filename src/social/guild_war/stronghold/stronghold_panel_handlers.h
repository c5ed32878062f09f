// The panels that a stronghold's screen opens: the members to watch, the monster army, and the member rankings.
#pragma once

#include <string>
#include <vector>

#include "battle/spectating/model/battle_states.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/prepare_battle_observer.h"
#include "social/guild_war/stronghold/stronghold_panel_presenters.h"

namespace zandrel {

class LocalizationTextDefineModel;
class StrongholdContribPageContentBuilder;
class StrongholdContribPageView;
class StrongholdDamageTopPageBuilder;
class StrongholdDamageTopPageView;
class StrongholdRankingSwitchPageView;

// Asks where the combatants fight, then lists them; watching one closes the war's screens and enters the battle.
class GuildWarCombatantsHandler {
 public:
  void SetUp() { presenter_->SetUp(); }
  void GetAllCombatantsBattleState(const std::vector<std::string>& combatantsTags, const EnterStrongholdData& data);
  void OpenPanel(const std::vector<std::string>& combatantsTags, const EnterStrongholdData& data) {
    GetAllCombatantsBattleState(combatantsTags, data);
  }
  void ClosePanel() { presenter_->Close(); }
  void RegisterOnStartSpectateBattle(Callback<> action) { onStartSpectateBattle_ = std::move(action); }

 private:
  Inject<GuildWarCombatantsPresenter> presenter_;
  Inject<GetPlayerBattleStatesParser> battleStates_;
  Inject<SpectateBattleObserver> spectate_;
  Inject<PrepareBattleObserver> prepareBattle_;
  Callback<> onStartSpectateBattle_;
};

class GuildWarMonsterArmyInfoHandler {
 public:
  void OpenPanel(int areaId, int strongholdId);
  void ClosePanel() { presenter_->ClosePanel(); }
  void RegisterOnArcaneDetailButtonClick(Callback<ArcaneIDType, int> action) {
    presenter_->RegisterOnArcaneDetailButtonClick(std::move(action));
  }

 private:
  Inject<GuildWarMonsterArmyInfoPresenter> presenter_;
  Inject<HeroCardDetailObserver> heroDetail_;
};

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
