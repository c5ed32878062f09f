// A stronghold's screen: its state asked before it opens, the screen with its reward, and the choice of a team and
// the start of its battle.
#pragma once

#include "battle/model/transit.h"
#include "decks/model/cooling_decks.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild_war/model/war_state_steps.h"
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

}  // namespace zandrel
