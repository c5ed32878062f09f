// The lobby's way into the guild war: it sets up the war's screens, wires them to each other and to the identity
// card, the guild's detail, the cooling hero bag and the arcane's detail, and after a war battle opens the war again at
// the stronghold just fought.
#pragma once

#include "battle/model/battle_entry.h"
#include "battle/model/battle_mode_hooks.h"
#include "decks/cooling/cooling_hero_bag_observer.h"
#include "framework/inject/inject.h"
#include "social/guild/model/guild_war_hooks.h"
#include "social/guild_war/area/area_facade.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_result_steps.h"

namespace zandrel {

class ArcaneFacade;
class CoolingHeroBagFacade;
class NetworkRecoveryFacade;
class GuildDetailFacade;
class GuildWarRankingFacade;
class GuildWarResultFacade;
class GuildWarStrongholdFacade;
class GuildWarMonsterArmyInfoHandler;
class GuildWarMonsterArmyInfoPresenter;
class InfiniteStrongHoldFacade;
class PlayerIdentityFacade;
class StrongholdRuneListPresenter;

// Raised by the lobby on its return from a war battle.
class GuildWarBattleEndEventObserver {
 public:
  static constexpr bool kAutoBind = true;
  void RegisterOnBattleEndEvent(Callback<const EnterGuildWarData&> action) { onBattleEndEvent_ = std::move(action); }
  void OnBattleEnd(const EnterGuildWarData& entry) { onBattleEndEvent_(entry); }

 private:
  Callback<const EnterGuildWarData&> onBattleEndEvent_;
};

class GuildWarSetter {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  void OnNeedReloadDefine_();
  void OnRankingButtonClick_(int areaId);
  void OnEnterStrongholdButtonClick_(const EnterStrongholdData& data, bool openFromBattleEnd);
  void OnInfiniteStrongHoldButtonClick_(const InfiniteStrongHoldClickData& data);
  void OpenToStronghold_(const EnterGuildWarData& entry);
  void ForceEnterStronghold_(const EnterGuildWarData& entry);
  void OpenToStrongholdOver_();
  void OpenToStrongholdFailed_();
  void OpenHeroBagPanel_(int team);
  void OnCloseAllGuildWarPanel_();
  void ForceCloseAllSubSystemPanel_();
  void OpenMonsterArmy_(int areaId, int strongholdId);

  Inject<GuildWarAreaFacade> area_;
  Inject<CoolingHeroBagObserver> coolingBag_;
  Inject<CoolingHeroBagFacade> coolingBagFacade_;
  Inject<GuildWarStrongholdFacade> stronghold_;
  Inject<GuildWarRankingFacade> ranking_;
  Inject<ArcaneFacade> arcanes_;
  Inject<GuildWarBattleEndEventObserver> battleEnd_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<PlayerIdentityFacade> identity_;
  Inject<GuildDetailFacade> guildDetail_;
  Inject<InfiniteStrongHoldFacade> infinite_;
  Inject<GuildWarMonsterArmyInfoHandler> monsterArmy_;
  Inject<StrongholdRuneListPresenter> runeList_;
  Inject<BattleModeHooks> battleHooks_;
  Inject<GuildWarHooks> guildHooks_;
  Inject<NetworkRecoveryFacade> recovery_;
  Inject<GetGuildWarAreaMsgDefineProtocolModel> areaNames_;
  Inject<GetGuildWarStrongholdMsgDefineProtocolModel> strongholdNames_;
  Inject<GuildWarStrongholdDefineProtocolModel> strongholds_;
  Inject<GetStrongholdBattleResultLocalModel> results_;
  Inject<GetStrongholdBattleResultQueueCommand> fetchResult_;
  Inject<GuildWarResultFacade> result_;
};

}  // namespace zandrel
