// The choice of a team for a stronghold and the start of its battle.
#pragma once

#include "battle/model/transit.h"
#include "decks/model/cooling_decks.h"
#include "decks/widgets/cooling_team_widgets.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild_war/stronghold/select_team_presenters.h"

namespace zandrel {

// Stands between the stronghold's screen and the team slots. Slot work goes straight to the
// presenter; what this class adds is the two events that lead away from the screen. Both are read
// at the moment of the click, so they may be registered after SetUp.
class GuildWarSelectTeamHandler {
 public:
  void SetUp();
  void OnOpenPanel(const EnterStrongholdData& data);
  void RefreshTeamSlots() { presenter_->RefreshTeamSlots(); }
  void SelectTeam(int team) { presenter_->SelectTeam(team); }
  void OnClosePanel() { presenter_->Close(); }
  // Drives the presenter's timer; without these calls the cooling times on the slots stand still.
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
  // The stronghold last opened, -1 until the first OnOpenPanel. Closing does not reset the pair.
  int currentAreaId_ = -1;
  int currentStrongHoldId_ = -1;
  Callback<int> onNeedOpenHeroBagEvent_;
  Callback<const EnterGuildWarData&> onNeedStartBattleEvent_;
};

}  // namespace zandrel
