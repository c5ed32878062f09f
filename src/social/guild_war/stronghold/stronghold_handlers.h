// A stronghold's single steps: its state asked before the screen opens, the screen with its reward, the choice of a
// team and the start of its battle, the notice of the next rested team, the members to watch, the monster army, and
// the member rankings.
#pragma once

#include <string>
#include <vector>

#include "app/lifecycle/alert_facade.h"
#include "battle/spectating/model/battle_states.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "engine/base/callback.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/prepare_battle_observer.h"
#include "social/guild_war/stronghold/stronghold_presenters.h"

namespace zandrel {

class PopUpMessagePresenter;

// Asks the stronghold's state and makes sure that the guild's teams are known before the screen opens.
class GuildWarStrongholdPrepareOpenHandler {
 public:
  void Open(const EnterStrongholdData& data, bool openFromBattleEnd);
  void RegisterOnSendFailed(Callback<> action) { onSendFailedEvent_ = std::move(action); }
  void RegisterOnFlowEnd(Callback<> action) { onFlowEnd_ = std::move(action); }

 private:
  void OnState_(int result, bool openFromBattleEnd);

  Inject<GetStrongholdStateQueueCommand> getState_;
  Inject<GetLastSeasonStrongholdStateQueueCommand> getLastState_;
  Inject<GetCoolingDeckInfoQueueCommand> getDecks_;
  Inject<IsDeckCoolingQueueCommand> isCooling_;
  Inject<PopUpMessagePresenter> popUp_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Callback<> onSendFailedEvent_;
  Callback<> onFlowEnd_;
};

class GuildWarStrongholdHandler {
 public:
  void SetUp();
  void OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd);
  void ClosePanel();
  void OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }
  GuildWarStrongholdPresenter& Presenter() { return *presenter_; }

 private:
  Inject<GuildWarStrongholdPresenter> presenter_;
  Inject<GuildWarStrongholdRewardPresenter> reward_;
  EnterStrongholdData data_;
};

class GuildWarSelectTeamHandler {
 public:
  void SetUp();
  void OnOpenPanel(const EnterStrongholdData& data);
  void RefreshTeamSlots() { presenter_->RefreshTeamSlots(); }
  void SelectTeam(int team) { presenter_->SelectTeam(team); }
  void OnClosePanel() { presenter_->Close(); }
  void OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }
  void RegisterOnNeedOpenHeroBagEvent(Callback<int> action) { onNeedOpenHeroBagEvent_ = std::move(action); }
  void RegisterOnClickStartBattleEvent(Callback<const EnterGuildWarData&> action) {
    onNeedStartBattleEvent_ = std::move(action);
  }

 private:
  void StartBattle_(int team);

  Inject<GuildWarSelectTeamPresenter> presenter_;
  Inject<SelectTeamDoubleCheckDialogPresenter> doubleCheck_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildWarSelectTeamView> view_;
  Inject<CheckCoolingDeckStateBeforeStartBattleObserver> checkObserver_;
  int currentAreaId_ = -1;
  int currentStrongHoldId_ = -1;
  Callback<int> onNeedOpenHeroBagEvent_;
  Callback<const EnterGuildWarData&> onNeedStartBattleEvent_;
};

// The soonest rest that ends, in whole seconds; 0 when no team rests.
class GuildWarTeamCoolingTimeTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  void WriteDefaultData();
  void SetClosestSeconds(int seconds);
  int GetClosestSeconds() const { return closestSeconds_; }
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<int> file_{"GuildWarTeamCoolingTime.txt", FileForm::Bare, 0};
  int closestSeconds_ = 0;
};

// At a pause, a notice for when the next guild team is ready, unless the war is over before.
class GuildWarTeamCoolingAlertHandler {
 public:
  void RecordNextCoolingTeamAlertTime();
  void ExecuteNextCoolingTeamAlert();

 private:
  Inject<ApplicationAlertPresenter> alerts_;
  Inject<GuildWarTeamCoolingTimeTxtModel> file_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GuildWarStateTxtModel> stateFile_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<CoolingDeckParser> parser_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
};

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
