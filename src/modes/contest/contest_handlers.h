// The contest's main panel as its steps run it: the pop-ups of a fight's reward and of a season's end and start, the
// register, the bet, the refreshes, and the season reward's claim.
#pragma once

#include "framework/time/event_invoker.h"
#include "lobby/prepare_battle_observer.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"
#include "modes/contest/panel/fight_reward_builder.h"
#include "modes/contest/panel/main_presenter.h"
#include "modes/contest/season/season_anim_builder.h"

namespace zandrel {

class ContestBattleBetDialogPresenter;
class ContestBattleClaimSeasonRewardPresenter;
class ContestBattleFightRewardDialogPresenter;
class ContestBattleLastSeasonRankingPresenter;
class ContestBattleRulePresenter;
class ContestBattleSeasonAnimPresenter;
class CoolingStoreObserver;
class DialogObserver;
class LocalizationTextDefineModel;

// Its own state is only the timer and three callbacks; the rest is injected, and contest data is
// read from the models when a step needs it.
class ContestBattleMainHandler {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel() { main_->ClosePanel(); }
  // Does nothing while the panel is closed. While the season is at rest the redraw waits for the
  // pending-reward command to end, so the panel may still show old values when this returns.
  void RefreshPanelDirectly();
  // The opening check fires only as this advances the timer.
  void OnUpdate(float deltaTime);
  // Runs for an open panel while the season is at rest, before the server is asked about the
  // reward.
  void RegisterOnNeedCloseHeroBag(Callback<> action) { onNeedCloseHeroBagEvent_ = std::move(action); }
  // Runs after a successful sign-up or claim, after the check that follows a lost claim answer,
  // and when the opening state needs a refresh.
  void RegisterOnNeedRefreshLobbyButton(Callback<> action) { onNeedRefreshLobbyButtonEvent_ = std::move(action); }
  // Runs only after a successful claim, when the account already holds the final honor coins.
  void RegisterOnNeedFlyHonorCoin(Callback<> action) { onNeedFlyHonorCoin_ = std::move(action); }
  // ClosePanel does not stop the repeating check: with the panel closed it skips the panel's
  // refresh but still refreshes the lobby button. This call ends it.
  void CancelChecks() { eventInvoker_.CancelAllInvoke(); }

 private:
  void PopUpFightReward_();
  void PopUpSeasonEnd_();
  void PopUpSeasonStart_();
  void InnerRefresh_();
  void Register_();
  void Bet_(int deckId);
  void OpenPendingReward_();
  void Claim_();
  void CheckOpening_();

  Inject<ContestBattleMainPresenter> main_;
  Inject<ContestBattleBetDialogPresenter> bet_;
  Inject<ContestBattleSeasonAnimPresenter> seasonAnim_;
  Inject<ContestBattleFightRewardDialogPresenter> fightReward_;
  Inject<ContestBattleRulePresenter> rule_;
  Inject<ContestBattleLastSeasonRankingPresenter> lastSeason_;
  Inject<ContestBattleClaimSeasonRewardPresenter> claim_;
  Inject<RegisterContestBattleQueueCommand> register_;
  Inject<ClaimContestBattlePendingRewardQueueCommand> claimStep_;
  Inject<HasContestBattlePendingRewardQueueCommand> hasPending_;
  Inject<ContestBattleFightRewardBuilder> fightRewards_;
  Inject<ContestBattleSeasonAnimBuilder> seasonAnims_;
  Inject<ContestBattleStateBuilder> states_;
  Inject<ContestBattleStateTxtModel> state_;
  Inject<ContestBattleLocalDataTxtModel> localData_;
  Inject<ContestBattleStateLocalModel> shownOpening_;
  Inject<HasContestBattlePendingRewardProtocolModel> pending_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PrepareBattleObserver> battles_;
  Inject<CoolingStoreObserver> store_;
  EventInvoker eventInvoker_;
  Callback<> onNeedCloseHeroBagEvent_, onNeedRefreshLobbyButtonEvent_, onNeedFlyHonorCoin_;
};

}  // namespace zandrel
