// A stronghold's panels: its screen and reward, the team slots, the members fighting there, its monster army, its
// runes, and the rows of its member rankings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/model/transit.h"
#include "decks/model/cooling_decks.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_steps.h"
#include "social/guild_war/stronghold/stronghold_views.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class DialogObserver;
class GameSoundPlayer;
class MasteryParser;
class RunesParser;

class GuildWarStrongholdPresenter {
 public:
  void SetUp();
  void OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd);
  void ClosePanel();
  void OnUpdate(float deltaTime) {
    if (canCheckExpired_) eventInvoker_.OnUpdate(deltaTime);
  }
  const std::vector<std::string>& Combatants() const { return combatants_; }
  GuildWarStrongholdView& View() { return *view_; }
  void RegisterOnCloseButtonClick(Callback<const EnterStrongholdData&> action) {
    onCloseButtonClick_ = std::move(action);
  }

 private:
  void UpdateRemainTime_();

  Inject<GameSoundPlayer> sounds_;
  Inject<GuildWarStrongholdView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  EventInvoker eventInvoker_;
  bool canCheckExpired_ = false;
  std::string endDate_;
  Callback<const EnterStrongholdData&> onCloseButtonClick_;
  int areaID_ = -1;
  int strongholdID_ = -1;
  std::vector<std::string> combatants_;
};

class GuildWarStrongholdRewardPresenter {
 public:
  void SetUp();
  void Open(int areaId, int strongholdId);
  void Close() { view_->Hide(); }

 private:
  Inject<GuildWarStrongholdRewardView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> defines_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<CommonAwardObserver> awards_;
};

class GuildWarSelectTeamPresenter {
 public:
  static constexpr int kTeamAmount = 4;

  void SetUp();
  void Open(const EnterStrongholdData& data);
  void SelectTeam(int team);
  void RefreshTeamSlots();
  void Close() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  int SelectingTeam() const { return selectingTeam_; }
  void RegisterOnClickBattleButton(Callback<TeamSlotState, int> action) { onClickBattleButton_ = std::move(action); }

 private:
  void UpdateCooling_();

  Inject<GuildWarSelectTeamView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroParser> heroes_;
  Inject<MasteryParser> mastery_;
  Inject<CoolingDeckParser> parser_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<HeroSkinParser> skins_;
  Inject<DialogObserver> dialogs_;
  EventInvoker eventInvoker_;
  std::array<TeamSlotState, kTeamAmount> displayStates_{};
  int selectingTeam_ = 0;
  Callback<TeamSlotState, int> onClickBattleButton_;
};

class GuildWarCombatantsPresenter {
 public:
  void SetUp();
  void Open(const std::vector<std::string>& combatantsTags);
  void Close();
  void RegisterOnSpectateButtonClick(Callback<const std::string&> action) {
    view_->RegisterOnSpectateButtonClick(std::move(action));
  }
  void RegisterOnClickExit(Callback<> action) { view_->RegisterOnClickExit(std::move(action)); }

 private:
  Inject<GuildWarCombatantsView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<HeroSkinParser> skins_;
};

class GuildWarMonsterArmyInfoPresenter {
 public:
  void OpenPanel(int areaId, int strongholdId);
  void ClosePanel() { view_->Hide(); }
  void RegisterOnCloseButtonClick(Callback<> action) { view_->RegisterOnCloseButtonClick(std::move(action)); }
  void RegisterOnMonsterArmyDetailButtonClick(Callback<int, int> action) { onHero_ = std::move(action); }
  void RegisterOnArcaneDetailButtonClick(Callback<ArcaneIDType, int> action) { onArcane_ = std::move(action); }

 private:
  Inject<GuildWarMonsterArmyInfoView> view_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<int, int> onHero_;
  Callback<ArcaneIDType, int> onArcane_;
};

class StrongholdRuneListPresenter {
 public:
  void SetUp();
  void OpenPanel(int areaId, int strongholdId);
  void ClosePanel() { view_->Hide(); }

 private:
  Inject<StrongholdRuneListView> view_;
  Inject<RunesParser> runes_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> defines_;
};

class StrongholdContribPageContentBuilder {
 public:
  std::vector<StrongholdContribPageContent> GetContents(int areaId, int strongholdId) const;

 private:
  Inject<AccountInfo> account_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildLocalModel> guilds_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroSkinParser> skins_;
};

class StrongholdDamageTopPageBuilder {
 public:
  StrongholdDamageTopPageData GetData(int areaId, int strongholdId) const;

 private:
  Inject<AccountInfo> account_;
  Inject<DamageRankParser> ranks_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildLocalModel> guilds_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<AreaArtistSettingTable> areaArtists_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<HeroSkinParser> skins_;
};

}  // namespace zandrel
