/*
 * Joins the guild war's subsystems, which know nothing of each other here: a click or an end
 * reported by one becomes a call on another. SetUp prepares them, registers the lasting callbacks
 * and fills the hooks through which the battle room, the guild's page and the network recovery
 * reach the war. Callbacks of a single screen are registered just before that screen opens. The
 * way back from a battle runs in steps, first the map and then the stronghold, with temporary
 * callbacks that are cleared however it ends.
 */
#include "social/guild_war/guild_war_setter.h"

#include "battle/link/network_recovery_facade.h"
#include "battle/model/battle_mode_hooks.h"
#include "boosts/arcane_facade.h"
#include "decks/cooling/cooling_hero_bag_facade.h"
#include "social/guild/membership/guild_detail_facade.h"
#include "social/guild_war/area/area_handlers.h"
#include "social/guild_war/boards/ranking_facade.h"
#include "social/guild_war/infinite/infinite_facade.h"
#include "social/guild_war/result/result_facade.h"
#include "social/guild_war/stronghold/combatant_handlers.h"
#include "social/guild_war/stronghold/monster_army_handlers.h"
#include "social/guild_war/stronghold/rune_list_presenters.h"
#include "social/guild_war/stronghold/stronghold_facade.h"
#include "social/guild_war/stronghold/stronghold_ranking_handlers.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

// The subsystems are set up before they are wired to each other. The callbacks and hooks capture
// this, so the setter must outlive all that holds them.
void GuildWarSetter::SetUp() {
  area_->SetUp();
  // This is a plain assignment, so it replaces a handler that was there before.
  coolingBag_->OnPanelOpening = [this](CoolingDeckType deckType) { area_->CheckHeroBagTutorial(deckType); };
  stronghold_->SetUp();
  ranking_->SetUp();
  infinite_->SetUp();
  runeList_->SetUp();
  // New definitions and an expired time are treated alike: everything closes and the map opens
  // afresh.
  area_->RegisterOnNeedReloadDefine([this] { OnNeedReloadDefine_(); });
  area_->RegisterOnTimeIsExpired([this] { OnNeedReloadDefine_(); });
  area_->RegisterOnRankingButtonClick([this](int areaId) { OnRankingButtonClick_(areaId); });
  // The false says that the player came from the map; the way back from a battle passes true.
  area_->RegisterOnEnterStrongholdButtonClick(
      [this](const EnterStrongholdData& data) { OnEnterStrongholdButtonClick_(data, false); });
  area_->RegisterOnInfiniteStrongHoldButtonClick(
      [this](const InfiniteStrongHoldClickData& data) { OnInfiniteStrongHoldButtonClick_(data); });
  battleEnd_->RegisterOnBattleEndEvent([this](const EnterGuildWarData& entry) { OpenToStronghold_(entry); });
  // What the battle room shows of a stronghold, and whether a result of it has come.
  BattleModeHooks& battle = *battleHooks_;
  // A monster of no stronghold that the tables hold keeps what the server calls it.
  battle.GuildWarAreaName = [this](int areaId) {
    const auto& names = areaNames_->GetDefines();
    // An area that the table does not hold yields an empty name.
    const auto found =
        std::ranges::find(names, areaId, [](const AreaMsgDefineInfo& info) { return info.MsgDefine.AreaID; });
    return found == names.end() ? std::string() : found->MsgDefine.Name;
  };
  battle.StrongholdName = [this](int strongholdId) {
    return strongholdNames_->FindStrongholdName(strongholdId).value_or("");
  };
  battle.IsLegendaryStronghold = [this](int areaId, int strongholdId) {
    // Area, stronghold and rank must all match in one entry, so the same stronghold ID in another
    // area does not count. An unknown pair is simply not legendary.
    return std::ranges::any_of(strongholds_->GetDefines(), [&](const StrongholdDefine& define) {
      return define.AreaID == areaId && define.StrongholdID == strongholdId &&
             define.Rank == StrongholdRankType::Legendary;
    });
  };
  battle.OnStrongholdBattleStart = [this] { result_->Initialize(); };
  battle.FetchStrongholdResult = [this](Callback<> onEnd) {
    // Registered before Execute, so that an end reported at once is heard too.
    fetchResult_->RegisterOnEndOfExecuted(std::move(onEnd));
    fetchResult_->Execute();
  };
  battle.TickStrongholdResult = [this](float deltaTime) { result_->OnUpdate(deltaTime); };
  battle.OpenStrongholdResult = [this](BattleModeHooks::StrongholdResultEnds ends) {
    result_->RegisterOnDealWithErrorResultOver(ends.Leave);
    result_->RegisterOnCommitScoreOver(ends.LeaveWithLoadingPage);
    // The callback is copied out of ends, which is gone when OpenStrongholdResult returns. The
    // entry is asked for only when the player chooses to fight again.
    result_->RegisterOnNeedPlayAgain([this, playAgain = ends.PlayAgain] { playAgain(result_->PlayAgainEntry()); });
    result_->OpenPanel();
  };
  // The guild's page opens the war and asks its state; the guild's chat names a captured stronghold.
  GuildWarHooks& guild = *guildHooks_;
  guild.OpenPanel = [this] { area_->OpenPanel(); };
  guild.FetchState = [this] { area_->OnlyGetGuildWarState(); };
  // Passes a missing name on as missing, where the battle room's hook above turns it into an empty
  // text.
  guild.FindStrongholdName = [this](int strongholdId) { return strongholdNames_->FindStrongholdName(strongholdId); };
  recovery_->HasStrongholdResult = [this] { return results_->CheckHasReceivedResultPacket(); };
}

// Drives the map and the strongholds only. The result panel gets its time from the battle room
// through TickStrongholdResult.
void GuildWarSetter::OnUpdate(float deltaTime) {
  area_->OnUpdate(deltaTime);
  stronghold_->OnUpdate(deltaTime);
}

void GuildWarSetter::OnNeedReloadDefine_() {
  // Closing must come first: it closes the map too, and would otherwise shut the panel just
  // opened.
  ForceCloseAllSubSystemPanel_();
  area_->OpenPanel();
}

void GuildWarSetter::OnRankingButtonClick_(int areaId) {
  ranking_->RegisterOnNeedOpenPlayerInfo([this](const std::string& code) { identity_->OpenPanel(code); });
  ranking_->RegisterOnNeedOpenGuildDetail([this](const std::string& tag) { guildDetail_->OpenPanel(tag); });
  ranking_->OpenPanel(areaId);
}

// Shared by the ordinary strongholds and the infinite one, so the arcane details open the same way
// from both.
void GuildWarSetter::OpenMonsterArmy_(int areaId, int strongholdId) {
  monsterArmy_->RegisterOnArcaneDetailButtonClick([this](ArcaneIDType arcane, int level) {
    arcanes_->OpenDetailPanelFromOtherSystem(arcane, level, ArcaneOpenMode::Identity);
  });
  monsterArmy_->OpenPanel(areaId, strongholdId);
}

// All handlers are in place before the panel opens. Both ways in, the map's button and the return
// from a battle, pass through here and so get the same wiring.
void GuildWarSetter::OnEnterStrongholdButtonClick_(const EnterStrongholdData& data, bool openFromBattleEnd) {
  stronghold_->RegisterOnRuneButtonClick(
      [this](int areaId, int strongholdId) { runeList_->OpenPanel(areaId, strongholdId); });
  stronghold_->RegisterOnMonsterArmyInfoButtonClick(
      [this](int areaId, int strongholdId) { OpenMonsterArmy_(areaId, strongholdId); });
  stronghold_->RegisterOnCloseStrongholdButtonClick(
      [this](const EnterStrongholdData& closed) { area_->RefreshAreaFromExitStronghold(closed); });
  stronghold_->RegisterOnNeedOpenHeroBagEvent([this](int team) { OpenHeroBagPanel_(team); });
  stronghold_->RegisterOnNeedCloseAllGuildWarPanelEvent([this] { OnCloseAllGuildWarPanel_(); });
  stronghold_->RegisterOnNeedOpenPlayerInfo([this](const std::string& code) { identity_->OpenPanel(code); });
  stronghold_->OpenPanel(data, openFromBattleEnd);
}

void GuildWarSetter::OpenHeroBagPanel_(int team) {
  // The team is captured by value, so closing the bag returns to the team it was opened for:
  // opened with 2, it calls BackFromHeroBag(2).
  coolingBagFacade_->RegisterOnPanelClosed([this, team] { stronghold_->BackFromHeroBag(team); });
  coolingBagFacade_->OpenPanel(CoolingDeckType::Guild, team);
}

// The stronghold's own request to close. It leaves the boards and the infinite stronghold alone,
// unlike ForceCloseAllSubSystemPanel_.
void GuildWarSetter::OnCloseAllGuildWarPanel_() {
  area_->ClosePanel();
  stronghold_->ClosePanel();
  monsterArmy_->ClosePanel();
  runeList_->ClosePanel();
}

// A new subsystem with a panel belongs in this list, or its panel would stay open over a map
// opened afresh.
void GuildWarSetter::ForceCloseAllSubSystemPanel_() {
  area_->ClosePanel();
  stronghold_->ClosePanel();
  ranking_->ClosePanel();
  infinite_->ClosePanel();
  monsterArmy_->ClosePanel();
  runeList_->ClosePanel();
}

void GuildWarSetter::OnInfiniteStrongHoldButtonClick_(const InfiniteStrongHoldClickData& data) {
  infinite_->RegisterOnRuneButtonClick(
      [this](int areaId, int strongholdId) { runeList_->OpenPanel(areaId, strongholdId); });
  infinite_->RegisterOnMonsterArmyInfoButtonClick(
      [this](int areaId, int strongholdId) { OpenMonsterArmy_(areaId, strongholdId); });
  infinite_->OpenInfiniteStrongHold(data);
}

// Back from a battle: the map, then the stronghold on it. These callbacks live until that screen is open or fails.
void GuildWarSetter::OpenToStronghold_(const EnterGuildWarData& entry) {
  // Opening the map starts the chain, so all five callbacks are set before it. The map's success
  // leads to ForceEnterStronghold_, the stronghold's success to OpenToStrongholdOver_, and a
  // failure of either to OpenToStrongholdFailed_. The entry is copied, since the map may open
  // after this call has returned.
  area_->RegisterOnGetWarStateFailed([this] { OpenToStrongholdFailed_(); });
  area_->RegisterOnOpenFailed([this] { OpenToStrongholdFailed_(); });
  area_->RegisterOnOpenSuccess([this, entry] { ForceEnterStronghold_(entry); });
  stronghold_->RegisterOnOpenFailed([this] { OpenToStrongholdFailed_(); });
  stronghold_->RegisterOnOpenSuccess([this] { OpenToStrongholdOver_(); });
  area_->OpenPanel();
}

void GuildWarSetter::ForceEnterStronghold_(const EnterGuildWarData& entry) {
  const GuildWarInfo& war = map_->GetWarInfo();
  // The war may have moved on during the battle. With an entry for area 2 and the war now in area
  // 3, the return ends here: the callbacks are cleared and all panels close.
  if (war.CurrentAreaID != entry.AreaID) {
    OpenToStrongholdOver_();
    return ForceCloseAllSubSystemPanel_();
  }
  // Once: the map's refreshes must not open the stronghold again.
  area_->RegisterOnOpenSuccess({});
  // The area equals the entry's by now. Readiness and truce are taken from the map as just loaded,
  // not from what held before the battle.
  OnEnterStrongholdButtonClick_({.ReadyToFight = map_->GetAreaInfo(war.CurrentAreaID).ReadyToFight,
                                 .AreaID = war.CurrentAreaID,
                                 .StrongholdID = entry.StrongholdID,
                                 .IsRest = war.WarState == WarStateType::Rest,
                                 .IsOpenFromCurrentSeason = true},
                                true);
}

// Every end of the return passes through here. A failure handler left behind would close all
// panels when some later, ordinary opening fails, and a success handler would lead the player into
// the old stronghold again.
void GuildWarSetter::OpenToStrongholdOver_() {
  area_->RegisterOnGetWarStateFailed({});
  area_->RegisterOnOpenFailed({});
  area_->RegisterOnOpenSuccess({});
  stronghold_->RegisterOnOpenFailed({});
  stronghold_->RegisterOnOpenSuccess({});
  stronghold_->RecordNextCoolingTeamAlertTime();
}

void GuildWarSetter::OpenToStrongholdFailed_() {
  // The callbacks are cleared first, so the panels close with none of the return's handlers still
  // registered.
  OpenToStrongholdOver_();
  ForceCloseAllSubSystemPanel_();
}

}  // namespace zandrel
