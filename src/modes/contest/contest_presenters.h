// Fills the contest's lobby button: its hint while the player can sign up or fight, and its dot while a reward waits.
#pragma once

#include "decks/model/cooling_decks.h"
#include "modes/contest/contest_views.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"
#include "modes/contest/panel/main_builder.h"

namespace zandrel {

class LocalizationTextDefineModel;

class LobbyContestBattleButtonPresenter {
 public:
  void RegisterOnNeedOpenContestBattle(Callback<> action) {
    view_->RegisterOnOpenContestBattleButtonClick(std::move(action));
  }
  void RefreshDirectly();
  void ClosePanel() { view_->Hide(); }

 private:
  Inject<LobbyContestBattleButtonView> view_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleArenaRankLimitParser> limit_;
  Inject<ContestBattleStateBuilder> states_;
  Inject<ContestBattleMainBuilder> builder_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  Inject<HasContestBattlePendingRewardProtocolModel> pending_;
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
