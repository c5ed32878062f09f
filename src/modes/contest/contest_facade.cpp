/*
 * Connects the contest's panels, its server commands and the lobby button. Opening the main panel
 * reads the decks, then the state, then the pending reward, each step started from the answer to
 * the one before. The lobby button fetches only what it lacks, then redraws and checks once a
 * second whether the season, the opening state or a deck's cooldown has moved on; a change leads
 * back to the refresh, which starts the checks anew. These checks run only while the lobby is the
 * current page and stop for good once the contest is closed. The entrance decides which window a
 * player gets.
 */
#include "modes/contest/contest_facade.h"

#include "modes/contest/contest_handlers.h"
#include "modes/contest/contest_presenters.h"
#include "modes/contest/dialogs/dialog_presenters.h"
#include "modes/contest/entrance/rank_not_enough_presenter.h"
#include "modes/contest/rules/level_rule_handler.h"
#include "modes/contest/widgets/calculating_panel.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

using enum CoolingDeckType;

void ContestBattleMainFacade::SetUp() {
  handler_->SetUp();
  main_->RegisterOnNeedCheckFightRewardFromProtocol({this, &ContestBattleMainFacade::RefreshAtCheckPoint_});
  main_->RegisterOnSeasonStateChanged({this, &ContestBattleMainFacade::RefreshAtSeasonChange_});
  main_->RegisterOnNeedOpenContestLvRule([this] { levelRules_->OpenPanel(); });
}

void ContestBattleMainFacade::RefreshPanelDirectly() { handler_->RefreshPanelDirectly(); }

void ContestBattleMainFacade::OnUpdate(float deltaTime) { handler_->OnUpdate(deltaTime); }

void ContestBattleMainFacade::RegisterOnNeedRefreshLobbyButton(Callback<> action) {
  // Kept here as well as in the handler, because both report changes: this class after its own
  // fetches, the handler for its part.
  onNeedRefreshLobbyButtonEvent_ = action;
  handler_->RegisterOnNeedRefreshLobbyButton(std::move(action));
}

void ContestBattleMainFacade::FetchDecksAndState_(Callback<> onDone) {
  getDecks_->RegisterOnEndOfExecuted([this, onDone](int result) {
    // A failed deck request ends the chain with a pop-up: the state is not asked for and onDone
    // does not run.
    if (result != CallResult::kSuccess)
      return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "WarDeckUnableToFind"});
    getState_->RegisterOnKeepSendingCountOverLimit([this] { onNeedCloseContestBattleEvent_(); });
    getState_->RegisterOnReceiveProtocol(onDone);
    getState_->Send();
  });
  getDecks_->SendProtocol(ContestBattle);
}

void ContestBattleMainFacade::OpenPanel() {
  FetchDecksAndState_([this] {
    hasPending_->RegisterOnEndOfExecuted([this] { handler_->OpenPanel(); });
    hasPending_->Execute();
    // Fired right after Execute and outside its end callback, so the button's refresh does not
    // depend on the pending reward's answer.
    onNeedRefreshLobbyButtonEvent_();
  });
}

void ContestBattleMainFacade::RefreshAtCheckPoint_() {
  // Reads the state alone; the decks are not fetched again as they are at a season change. The
  // callbacks are set before Send because FetchDecksAndState_ uses the same command with others.
  getState_->RegisterOnKeepSendingCountOverLimit([this] { onNeedCloseContestBattleEvent_(); });
  getState_->RegisterOnReceiveProtocol([this] {
    handler_->RefreshPanelDirectly();
    onNeedRefreshLobbyButtonEvent_();
  });
  getState_->Send();
}

void ContestBattleMainFacade::RefreshAtSeasonChange_() {
  handler_->CancelChecks();
  // While results are being calculated the main panel gives way to the calculating window and
  // nothing is fetched. Otherwise the panel stays open and is redrawn when both answers are in.
  // The last season's ranking closes either way.
  if (calculatingParser_->IsCalculating()) {
    calculating_->OpenPanel();
    main_->ClosePanel();
  } else {
    FetchDecksAndState_([this] {
      handler_->RefreshPanelDirectly();
      onNeedRefreshLobbyButtonEvent_();
    });
  }
  lastSeason_->ClosePanel();
}

LobbyContestBattleButtonFacade::LobbyContestBattleButtonFacade() = default;

void LobbyContestBattleButtonFacade::SetUp() {
  pages_->AddRegisterOnSwitchPage([this](int page) {
    isCurrentInLobby_ = page == static_cast<int>(ScrollScreenSlotType::Lobby);
    RefreshLobbyButtonDirectlyIfInLobby();
  });
}

void LobbyContestBattleButtonFacade::RegisterOnNeedOpenContestBattle(Callback<> action) {
  button_->RegisterOnNeedOpenContestBattle(std::move(action));
}

void LobbyContestBattleButtonFacade::RefreshLobbyButton() {
  if (isContestBattleClosed_) return;
  // When the season info is still good, the state request is skipped and only the decks are looked
  // at.
  if (!states_->IsNeedGetSeasonInfo()) return FetchDecks_();
  getState_->RegisterOnKeepSendingCountOverLimit({this, &LobbyContestBattleButtonFacade::CloseContestBattle});
  getState_->RegisterOnReceiveProtocol({this, &LobbyContestBattleButtonFacade::FetchDecks_});
  getState_->Send();
}

void LobbyContestBattleButtonFacade::FetchDecks_() {
  // Cooldowns already held locally are reused, so a repeated refresh costs no deck request.
  if (decks_->IsCoolingInfoExist(ContestBattle)) return RefreshLobbyButtonDirectlyIfInLobby();
  getDecks_->RegisterOnEndOfExecuted([this](int result) {
    if (result != CallResult::kSuccess)
      return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "WarDeckUnableToFind"});
    RefreshLobbyButtonDirectlyIfInLobby();
  });
  getDecks_->SendProtocol(ContestBattle);
}

void LobbyContestBattleButtonFacade::RefreshLobbyButtonDirectlyIfInLobby() {
  // The lines below queue the checks again, so the old ones go first, or each refresh would add
  // another chain. Off the lobby this leaves them stopped. The delayed reward check has its own
  // invoker and survives.
  eventInvoker_.CancelAllInvoke();
  argEventInvoker_.CancelAllInvoke();
  if (isContestBattleClosed_ || !isCurrentInLobby_) return;
  button_->RefreshDirectly();
  eventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckSeason_, 1.f);
  eventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckOpening_, 1.f);
  StartDeckCheck_();
}

void LobbyContestBattleButtonFacade::CheckSeason_() {
  // A season at 0 seconds or less is followed up only while the main panel is shut, as that panel
  // has its own season handling.
  if (states_->GetCurrentSeasonStateRemainSeconds_() <= 0 && !main_->IsPanelOpen() && getState_->MayAskForEndedPart()) {
    const float window = systemDefine_->GetPackage().Defines.ContestBattleDefine.SeasonEndCalculateResultSeconds;
    RefreshLobbyButton();
    // Cancelled first, so that a repeated season check restarts the wait instead of queueing a
    // second reward check.
    delayRefreshHasRewardRedDotEventInvoker_.CancelAllInvoke();
    delayRefreshHasRewardRedDotEventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckPendingReward_, window);
  }
  eventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckSeason_, 1.f);
}

void LobbyContestBattleButtonFacade::CheckPendingReward_() {
  hasPending_->RegisterOnEndOfExecuted({this, &LobbyContestBattleButtonFacade::RefreshLobbyButtonDirectlyIfInLobby});
  hasPending_->Execute();
}

void LobbyContestBattleButtonFacade::CheckOpening_() {
  if (states_->IsNeedRefreshBattleOpeningState() && !main_->IsPanelOpen()) {
    shownOpening_->RecordBattleOpeningState(states_->IsBattleOpening());
    // Returns without queueing itself, because the refresh has already queued this check when it
    // is due; falling through would double it.
    return RefreshLobbyButtonDirectlyIfInLobby();
  }
  eventInvoker_.Invoke(this, &LobbyContestBattleButtonFacade::CheckOpening_, 1.f);
}

void LobbyContestBattleButtonFacade::StartDeckCheck_() {
  argEventInvoker_.CancelAllInvoke();
  if (!decks_->IsCoolingInfoExist(ContestBattle)) return;
  std::vector<TeamSlotState> states;
  for (int index = 0; index < decks_->GetCoolingDeckAmount(ContestBattle); ++index)
    states.push_back(deckParser_->GetTeamSlotState(ContestBattle, index));
  CheckDecks_(std::move(states));
}

// The states are those of the last refresh, while IsDeckCDEnd is asked anew each second. A deck
// noted as Cooling whose cooldown has ended triggers one refresh, which takes new states;
// otherwise the same list is carried to the next second.
void LobbyContestBattleButtonFacade::CheckDecks_(std::vector<TeamSlotState> states) {
  for (int index = 0; index < Count(states); ++index) {
    if (states[index] == TeamSlotState::Cooling && builder_->IsDeckCDEnd(index))
      return RefreshLobbyButtonDirectlyIfInLobby();
  }
  argEventInvoker_.Invoke([this, states] { CheckDecks_(states); }, 1.f);
}

void LobbyContestBattleButtonFacade::CloseContestBattle() {
  // No method of this class resets the flag, so later refreshes return early. The delayed reward
  // check is cancelled here too.
  isContestBattleClosed_ = true;
  eventInvoker_.CancelAllInvoke();
  argEventInvoker_.CancelAllInvoke();
  delayRefreshHasRewardRedDotEventInvoker_.CancelAllInvoke();
  button_->ClosePanel();
}

void LobbyContestBattleButtonFacade::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  argEventInvoker_.OnUpdate(deltaTime);
  delayRefreshHasRewardRedDotEventInvoker_.OnUpdate(deltaTime);
}

void ContestBattleEntranceFacade::OpenPanel() {
  // Rank comes first: a player below the limit gets the rank notice even while results are being
  // calculated. The main panel opens only when neither case holds.
  if (limit_->IsArenaRankNotEnoughToRegister()) return rankNotEnough_->OpenPanel();
  if (calculatingParser_->IsCalculating()) return calculating_->OpenPanel();
  openMainPanelEvent_();
}

}  // namespace zandrel
