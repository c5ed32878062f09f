// A stronghold battle's result fought again with the same team. Its steps are defined beside the facade's, whose
// tables of refusals they share.
#pragma once

#include "app/model/currencies.h"
#include "decks/model/cooling_decks.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild_war/model/war_result_steps.h"

namespace zandrel {

class DialogObserver;
class SelectTeamDoubleCheckDialogPresenter;

// Fights again: asks the player to confirm the team, asks the server to lift its rest, and refreshes the balances.
class PlayAgainFlowHandler {
 public:
  void OnClickPlayAgainEvent();
  void RegisterOnCheckCanPlayAgainFlowEnd(Callback<bool> action) { onFlowEnd_ = std::move(action); }
  void OnFlowEnd(bool granted) { onFlowEnd_(granted); }

 private:
  void ConfirmTeam_();
  void ReJoin_();
  void OnReJoinLost_();

  Inject<DialogObserver> dialogs_;
  Inject<SelectTeamDoubleCheckDialogPresenter> doubleCheck_;
  Inject<GetStrongholdBattleResultLocalModel> result_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Inject<GetCoolingDeckInfoQueueCommand> getDecks_;
  Inject<ReJoinStrongholdBattleQueueCommand> reJoin_;
  Inject<UpdateCurrencyDisplayQueueCommand> currencies_;
  Inject<GetStrongholdBattleResultQueueCommand> readResult_;
  Callback<bool> onFlowEnd_;
};

}  // namespace zandrel
