// One stronghold of the guild war: its screen, its reward, the team that fights it and the start of that battle, the
// members fighting there and watching them, its monster army and runes, its member rankings, and the notice of the
// next team that has rested.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/lifecycle/alert_facade.h"
#include "battle/spectating/model/battle_states.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "boosts/rune_facade.h"
#include "decks/model/cooling_decks.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/prepare_battle_observer.h"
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
class PopUpMessagePresenter;
class RunesParser;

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

enum class StrongholdRankingPage { TopDamage, Contrib };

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

class GuildWarStrongholdFacade {
 public:
  void SetUp();
  void OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd);
  void ClosePanel();
  void BackFromHeroBag(int lastSeenTeam);
  void OnUpdate(float deltaTime);
  void StartOnPauseProcess();
  void RecordNextCoolingTeamAlertTime() { coolingAlert_->RecordNextCoolingTeamAlertTime(); }

  void RegisterOnRuneButtonClick(Callback<int, int> action) { onRuneButton_ = std::move(action); }
  void RegisterOnMonsterArmyInfoButtonClick(Callback<int, int> action) { onMonsterButton_ = std::move(action); }
  void RegisterOnNeedOpenHeroBagEvent(Callback<int> action) {
    selectTeam_->RegisterOnNeedOpenHeroBagEvent(std::move(action));
  }
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) {
    ranking_->RegisterOnNeedOpenPlayerInfo(std::move(action));
  }
  void RegisterOnOpenSuccess(Callback<> action) { onOpenSuccess_ = std::move(action); }
  void RegisterOnOpenFailed(Callback<> action) { onOpenFailed_ = std::move(action); }
  void RegisterOnNeedCloseAllGuildWarPanelEvent(Callback<> action) {
    onNeedCloseAllGuildWarPanelEvent_ = std::move(action);
  }
  void RegisterOnCloseStrongholdButtonClick(Callback<const EnterStrongholdData&> action) {
    onCloseButtonClick_ = std::move(action);
  }

 private:
  void OpenPanelDirectly_(const EnterStrongholdData& data, bool openFromBattleEnd);
  void OnClickStartBattleEvent_(const EnterGuildWarData& entry);

  Inject<GuildWarStrongholdPrepareOpenHandler> prepare_;
  Inject<GuildWarStrongholdHandler> stronghold_;
  Inject<GuildWarSelectTeamHandler> selectTeam_;
  Inject<GuildWarStrongholdRankingHandler> ranking_;
  Inject<GuildWarCombatantsHandler> combatants_;
  Inject<GuildWarTeamCoolingAlertHandler> coolingAlert_;
  Inject<CheckCoolingDeckStateBeforeStartBattleHandler> checkBeforeBattle_;
  Inject<RuneObserver> runes_;
  Inject<PrepareBattleObserver> prepareBattle_;
  Callback<> onNeedCloseAllGuildWarPanelEvent_;
  Callback<> onOpenSuccess_;
  Callback<> onOpenFailed_;
  Callback<const EnterStrongholdData&> onCloseButtonClick_;
  Callback<int, int> onRuneButton_;
  Callback<int, int> onMonsterButton_;
};

}  // namespace zandrel
