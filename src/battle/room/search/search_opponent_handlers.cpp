/*
 * Carries out the search for an opponent: sends the join, waits for the server's answer and turns
 * it into a matched or cancelled report. A handler's Open stores the reports and sets the events
 * for the answers before the join goes out; its ForceQuit drops the reports and the timers.
 * SearchLinkKeeper meanwhile tries to restore a lost link, and cancels or leaves the search
 * through the Exit it was given. BattleStateChangeChecker asks the server when a search outlasts
 * its time limit.
 */
#include "battle/room/search/search_opponent_handlers.h"

#include "app/widgets/loading_page.h"
#include "battle/link/heartbeat_facade.h"
#include "battle/link/network_ui.h"
#include "battle/link/socket_facade.h"
#include "battle/model/records/server_packets.h"
#include "battle/room/search/search_panels.h"
#include "engine/base/log.h"
#include "framework/tools/device_tools.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kFriendWaitSeconds = 60;
constexpr float kConnectTimeOut = 5;
// Where the join's answer comes before the battle's start, this gives the start time to arrive.
constexpr float kGivenOpponentDelay = 1;

struct JoinErrorText {
  JoinError State;
  const char* TextKey;
};
constexpr JoinErrorText kJoinErrors[] = {
    {JoinError::ServerInMaintenance, "MatchErrorServerInMaintenance"},
    {JoinError::PlayerIsBlocked, "MatchErrorPlayerInBlockList"},
    {JoinError::AlreadyInBattle, "MatchErrorPlayerAlreadyInBattle"},
    {JoinError::DeckNotReady, "GuildBattleInsufficientDeck"},
    {JoinError::NoSuchStronghold, "GuildBattleCannotFindStronghold"},
    {JoinError::StrongholdTaken, "StrongholdBattleClearInfo"},
    {JoinError::OutsideOpenHours, "RankedMatchBattleOpenTime"},
    {JoinError::WatchedBattleOver, "WatchGameOver"},
    {JoinError::WatchingOwnBattle, "WatchYouAreWatchTheBattle"},
    {JoinError::NoSuchRoom, "WatchRoomIdError"},
    {JoinError::WatchDataFailed, "GuildWatchDataFailed"},
    {JoinError::WatchingForbidden, "WatchGamerDisallow"},
};

// NoSuchRoom gives "WatchRoomIdError"; a state without a row in the table gives the general
// "MatchErrorUnexpectedError".
const char* JoinErrorKey(int state) {
  const JoinErrorText* error = FindBy(kJoinErrors, &JoinErrorText::State, JoinError{state});
  return error ? error->TextKey : "MatchErrorUnexpectedError";
}

}  // namespace

void BattleStateChangeChecker::StartChecking(float timeLimit) {
  isChecking_ = true;
  eventInvoker_.Invoke(this, &BattleStateChangeChecker::AskServer_, timeLimit);
}

void BattleStateChangeChecker::StopChecking() {
  isChecking_ = false;
  eventInvoker_.CancelAllInvoke();
}

void BattleStateChangeChecker::AskServer_() {
  isInBattle_->RegisterOnEndOfExecuted([this] {
    // An answer that arrives after StopChecking finds the flag cleared and is ignored. Clearing it
    // here lets one check report only once.
    if (std::exchange(isChecking_, false)) onNeedSwitchToCorrectState_();
  });
  isInBattle_->Execute();
}

void SearchLinkKeeper::Keep(Callback<> onReconnected, Exit exit) {
  onReconnected_ = std::move(onReconnected);
  exit_ = std::move(exit);
  socket_->RegisterOnCloseEvent({this, &SearchLinkKeeper::OnLost_});
}

// The close event goes first, so a later loss no longer starts a reconnect. The connect event is
// cleared only if a reconnect had set it, which leaves one set by other code alone.
void SearchLinkKeeper::Stop() {
  isCancelling_ = false;
  socket_->RegisterOnCloseEvent({});
  eventInvoker_.CancelAllInvoke();
  if (std::exchange(isReconnecting_, false)) socket_->RegisterOnConnectSuccessEvent({});
}

void SearchLinkKeeper::OnLost_() {
  LogWarn("The search's link is lost");
  // It would connect again on its own, and nothing can be asked of the server until the link is back.
  heartbeat_->StopHeartbeat();
  watchdog_->StopChecking();
  // The first loss starts a silent attempt; a loss during that attempt goes to the player.
  isReconnecting_ ? Tell_() : Reconnect_();
}

void SearchLinkKeeper::Reconnect_() {
  isReconnecting_ = true;
  socket_->RegisterOnConnectSuccessEvent({this, &SearchLinkKeeper::OnReconnected_});
  socket_->Disconnect();
  socket_->Connect();
  eventInvoker_.CancelAllInvoke();
  // An attempt that neither succeeds nor fails within 5 seconds is treated as failed.
  eventInvoker_.Invoke(this, &SearchLinkKeeper::Tell_, kConnectTimeOut);
}

// Ends the attempt before the callback runs, so that the timeout cannot open the failure panel
// over a working link.
void SearchLinkKeeper::OnReconnected_() {
  isReconnecting_ = false;
  eventInvoker_.CancelAllInvoke();
  socket_->RegisterOnConnectSuccessEvent({});
  onReconnected_();
}

// Reached by a failed attempt or by its timeout. It opens a panel to retry or, where the search
// allows it, to cancel; if the player has already chosen to cancel, it leaves the search instead.
void SearchLinkKeeper::Tell_() {
  isReconnecting_ = false;
  eventInvoker_.CancelAllInvoke();
  socket_->RegisterOnConnectSuccessEvent({});
  socket_->Disconnect();  // Also abandons an attempt that hangs.
  if (isCancelling_) {
    // After the socket's close event has run, since leaving the room unregisters it.
    LogWarn("The search is left without the server told: its link can't be had");
    return eventInvoker_.Invoke(this, &SearchLinkKeeper::Leave_, 0);
  }
  // Asked at the time of the failure, since whether a cancel is offered can change during the
  // search.
  const bool isCancellable = exit_.IsOffered && exit_.IsOffered();
  ui_->OpenLinkFailedPanel(socket_->LastFault(), {this, &SearchLinkKeeper::Reconnect_},
                           isCancellable ? Callback<>(this, &SearchLinkKeeper::Cancel_) : Callback<>());
}

// The server can be told of a cancel only over a working link, so this reconnects first and
// remembers the wish. CancelHeldSearch or LeaveEndedSearch then carries it out.
void SearchLinkKeeper::Cancel_() {
  isCancelling_ = true;
  Reconnect_();
}

void SearchLinkKeeper::Leave_() {
  isCancelling_ = false;
  exit_.Leave();
}

// Sends the cancel that waited for the link. False means that none was waiting; the flag is
// cleared, so a second call does nothing.
bool SearchLinkKeeper::CancelHeldSearch() {
  if (!std::exchange(isCancelling_, false)) return false;
  exit_.Cancel();
  return true;
}

// For a waiting cancel when there is no search left to cancel: leaves without asking the server.
// False means that no cancel was waiting.
bool SearchLinkKeeper::LeaveEndedSearch() {
  if (!isCancelling_) return false;
  Leave_();
  return true;
}

void BattleWithStrangerHandler::Open(SearchReports reports, Callback<> onOpened) {
  reports_ = std::move(reports);
  // Comes before onOpened, which may send the join, so the answer finds the events of this search.
  Listen_();
  const GameMode mode = entry_->GetGameMode();
  // With nobody to search for, the loading page takes the place of the panel, and with it goes the
  // button to cancel.
  if (IsOpponentGiven_() || mode == GameMode::EventBattleMode || mode == GameMode::DebugMode) {
    loadingPage_->Show();
    onOpened();
  } else {
    loadingPage_->Hide();
    panel_->Show(std::move(onOpened), {this, &BattleWithStrangerHandler::CancelSearch});
  }
}

void BattleWithStrangerHandler::SendJoinPacket() {
  // Checked before the mode, because a spectator joins in the same way whatever mode is watched.
  if (entry_->GetOpponentType() == BattleOpponentType::Spectate) return sender_->Send(SpectateBattleSendPacket{});
  switch (entry_->GetGameMode()) {
    case GameMode::Tutorial:
    case GameMode::Training:
      return sender_->Send(JoinTutorialBattleRoomPacket{.IsTrainingMode = entry_->CheckIsTrainingMode()});
    case GameMode::Challenge:
      return sender_->Send(JoinChallengePacket{});
    case GameMode::GuildWarMode:
      return sender_->Send(JoinStrongholdBattlePacket{});
    case GameMode::ContestMode:
      return sender_->Send(JoinContestBattleSendPacket{});
    case GameMode::EventBattleMode:
      return sender_->Send(JoinEventBattlePacket{});
    case GameMode::DebugMode:
      return sender_->Send(JoinDebugBattlePacket{});
    default:
      return sender_->Send(JoinMatchPacket{});
  }
}

void BattleWithStrangerHandler::ForceQuit() {
  reports_ = {};
  eventInvoker_.CancelAllInvoke();
  panel_->Hide();
}

void BattleWithStrangerHandler::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  panel_->OnUpdate(deltaTime);
}

// The panel holds the cancel button, so its visibility stands for the right to cancel.
bool BattleWithStrangerHandler::IsCancellable() const { return panel_->IsShown(); }

// Cancel asks the server and waits for its consent; Leave reports the cancel at once, on this side
// only.
SearchLinkKeeper::Exit BattleWithStrangerHandler::Exit() {
  return {[this] { return IsCancellable(); },
          {this, &BattleWithStrangerHandler::CancelSearch},
          {this, &BattleWithStrangerHandler::ReportCancel}};
}

// True where no search among players is needed: watching, tutorial, training, guild war and a
// challenge against the AI.
bool BattleWithStrangerHandler::IsOpponentGiven_() const {
  return role_->CheckSelfIsSpectate() || entry_->CheckIsTutorialMode() || entry_->CheckIsTrainingMode() ||
         entry_->CheckIsGuildWarMode() ||
         (entry_->CheckIsChallengeMode() && modes_->IsChallengeAgainstAI(entry_->GetChallengeId()));
}

void BattleWithStrangerHandler::Listen_() {
  const Callback<> onJoined(this, &BattleWithStrangerHandler::OnJoined_);
  const Callback<int, const std::string&> onFailed(this, &BattleWithStrangerHandler::OnJoinMatchFailedEvent_);
  const auto listenTo = [&](auto& answer) {
    answer->RegisterOnJoinSuccessEvent(onJoined);
    answer->RegisterOnJoinFailedEvent(onFailed);
  };

  // Cleared first, because the modes that return early below listen to an answer of their own and
  // must not react to the start event with an older callback.
  startBattle_->RegisterOnReceivedCmdEvent({});
  if (entry_->GetOpponentType() == BattleOpponentType::Spectate) return listenTo(spectateAnswer_);
  if (entry_->CheckIsTutorialMode() || entry_->CheckIsTrainingMode()) return listenTo(tutorialAnswer_);
  if (entry_->CheckIsGuildWarMode()) return listenTo(strongholdAnswer_);
  // The remaining modes, a challenge against the AI among them, count as joined when the battle's
  // start arrives.
  startBattle_->RegisterOnReceivedCmdEvent(onJoined);
  matchAnswer_->RegisterOnReceivedCmdEvent(onFailed);
  debugAnswer_->RegisterOnJoinFailedEvent(onFailed);
}

void BattleWithStrangerHandler::OnJoined_() {
  if (!IsOpponentGiven_()) return ReportMatch_();
  // In training the match is reported one second after the join's answer; in NormalGame it is
  // reported at once.
  eventInvoker_.Invoke(this, &BattleWithStrangerHandler::ReportMatch_, kGivenOpponentDelay);
}

void BattleWithStrangerHandler::ReportMatch_() {
  panel_->Hide();
  reports_.Matched();
}

void BattleWithStrangerHandler::CancelSearch() {
  // A refusal means that a match is on its way.
  cancelAnswer_->RegisterOnReceivedCmdEvent([this](bool isCancelled) {
    // After a refusal the search stays open and waits for the match.
    if (isCancelled) ReportCancel();
  });
  sender_->Send(CancelMatchPacket{});
}

void BattleWithStrangerHandler::ReportCancel() {
  panel_->Hide();
  reports_.Cancelled();
}

void BattleWithStrangerHandler::OnJoinMatchFailedEvent_(int errorState, const std::string& reason) {
  // Reported before the dialog opens, so the search is already closed when the player reads the
  // reason.
  ReportCancel();
  Log(LogLevelEnum::Fatal, "JoinMatchFailed, From Server Log: " + reason);
  DialogData dialog{.UseMsgKey = true, .Content = JoinErrorKey(errorState)};
  if (JoinError{errorState} == JoinError::PlayerIsBlocked) {
    dialog.OnClickConfirm = [this] { scenes_->SwitchScene(SceneType::Login); };
    // However a blocked player closes the dialog, it leads to the login scene.
    dialog.OnClickClose = dialog.OnClickCancel = dialog.OnClickConfirm;
  }
  dialogs_->ShowSimpleDialog(dialog);
}

void BattleWithFriendHandler::Open(SearchReports reports, Callback<> onOpened) {
  reports_ = std::move(reports);
  startBattle_->RegisterOnReceivedCmdEvent({this, &BattleWithFriendHandler::OnMatched_});
  joinRefusal_->RegisterOnReceivedCmdEvent({this, &BattleWithFriendHandler::OnJoinRefused_});
  // Only the inviter waits for someone and can cancel; the invitee has already agreed and goes
  // straight to joining.
  if (IsInviter_()) {
    loadingPage_->Hide();
    panel_->Show(std::move(onOpened), {this, &BattleWithFriendHandler::OnClickCancelBattle_});
  } else {
    loadingPage_->Show();
    onOpened();
  }
}

void BattleWithFriendHandler::SendJoinPacket() {
  if (!IsInviter_()) return join_->SendAgreeInviteBattlePacket();
  // Without a match within 60 seconds the search ends as cancelled. ForceQuit removes this timer
  // when a match comes in time.
  eventInvoker_.Invoke(this, &BattleWithFriendHandler::ReportCancel_, kFriendWaitSeconds);
  join_->SendStartWaitingFriendAgreePacket();
}

void BattleWithFriendHandler::ForceQuit() {
  reports_ = {};
  eventInvoker_.CancelAllInvoke();
  panel_->Hide();
}

bool BattleWithFriendHandler::IsInviter_() const {
  return entry_->GetOpponentType() == BattleOpponentType::Friend_Inviter;
}

// Both sides report the match, but only the inviter has an invitation to withdraw.
void BattleWithFriendHandler::OnMatched_() {
  reports_.Matched();
  // So that the invitation cannot be accepted a second time.
  if (IsInviter_()) WithdrawInvitation_({});
}

void BattleWithFriendHandler::OnJoinRefused_() {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "CommunityFriendEndMatch"});
  ReportCancel_();
}

// Two answers are needed before the cancel is reported: the room must be closed and the invitation
// withdrawn. The withdrawal is sent whatever the first answer says.
void BattleWithFriendHandler::OnClickCancelBattle_() {
  closeAnswer_->RegisterOnReceivedCmdEvent([this](bool isClosed) {
    WithdrawInvitation_([this, isClosed] {
      if (isClosed) ReportCancel_();
    });
  });
  sender_->Send(CloseFriendBattleRoomSendPacket{});
}

void BattleWithFriendHandler::ReportCancel_() { reports_.Cancelled(); }

// Runs onWithdrawn only if the server confirms; any other result is just logged.
void BattleWithFriendHandler::WithdrawInvitation_(Callback<> onWithdrawn) {
  cancelInvitation_->Send({}, [onWithdrawn](const CancelFriendBattleInvitationResultPackage& answer) {
    if (answer.Result != CallResult::kSuccess)
      return LogWarn("CancelFriendBattleInvitationQueueCommand return false!.");
    onWithdrawn();
  });
}

}  // namespace zandrel
