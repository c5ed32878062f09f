// The contest's dialogs over its main panel: the bet, the checkpoint's points and last season's ranking.
#pragma once

#include <string>

#include "framework/view/view_factory.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"
#include "modes/contest/panel/fight_reward_builder.h"
#include "modes/contest/panel/ranking_builder.h"

namespace zandrel {

class AccountInfo;
class ContestBattleBetDialogView;
class ContestBattleFightRewardDialogView;
class ContestBattleLastSeasonRankingView;
class LocalizationTextDefineModel;

// Locks the bets above the player's contest level and reports the one chosen. The handler starts
// the battle and closes the dialog.
class ContestBattleBetDialogPresenter {
 public:
  // The callback receives the bet's index, not its points. A later registration replaces the
  // earlier one, which is how the handler changes the deck.
  void RegisterOnNeedStartBattle(Callback<int> action) { onNeedStartBattleEvent_ = std::move(action); }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<ContestBattleBetDialogView>> view_;
  // Gives 0 points for an index that it does not have.
  Inject<GetContestBattleBetDefineProtocolModel> bets_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLvParser> levels_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<int> onNeedStartBattleEvent_;
};

class ContestBattleFightRewardDialogPresenter {
 public:
  void OpenPanel();
  // Runs after Confirm has hidden the dialog. The main handler uses it to go on to the season's
  // end.
  void RegisterOnPanelClosed(Callback<> action) { onPanelClosed_ = std::move(action); }

 private:
  Inject<IAssetKeyViewFactory<ContestBattleFightRewardDialogView>> view_;
  Inject<ContestBattleFightRewardBuilder> builder_;
  Callback<> onPanelClosed_;
};

class ContestBattleLastSeasonRankingPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  // Receives the friend code of the card clicked; the player's own card sends the account's code,
  // not the row's.
  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentity_ = std::move(action);
  }

 private:
  Inject<IAssetKeyViewFactory<ContestBattleLastSeasonRankingView>> view_;
  Inject<ContestBattleRankingBoardBuilder> rankings_;
  Inject<AccountInfo> account_;
  Callback<const std::string&> onNeedOpenPlayerIdentity_;
};

}  // namespace zandrel
