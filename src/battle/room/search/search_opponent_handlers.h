// The steps of a search: joining a stranger's battle or a friend's, and the watchdog that asks the server when a
// search takes too long.
#pragma once

#include <functional>
#include <string>

#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"
#include "battle/model/battle_mode_hooks.h"
#include "battle/model/state/in_battle_check.h"
#include "framework/inject/switch_scene_observer.h"
#include "net/protocols/social/friends.h"

namespace zandrel {

class CheckLoginDataPagePresenter;
class DialogObserver;
class HeartbeatFacade;
class NetworkUIHandler;
class InviteBattleWaitingPanelPresenter;
class SearchOpponentPresenter;

// The watchdog of a search: when that takes too long, the battle's state is asked of the server. It fires once.
class BattleStateChangeChecker {
 public:
  void StartChecking(float timeLimit);
  void StopChecking();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedSwitchToCorrectState(Callback<> action) { onNeedSwitchToCorrectState_ = std::move(action); }

 private:
  void AskServer_();

  Inject<IsInBattleNoResponseRequiredQueueCommand> isInBattle_;
  EventInvoker eventInvoker_;
  Callback<> onNeedSwitchToCorrectState_;
  bool isChecking_ = false;
};

// No heartbeat watches the link of a search: one that closes is connected again at once, and one that can't be, as
// one refused for its certificate's dates, is told by its cause, the search standing still until the player tries
// again. Once the link is back, where the battle stands is asked of the server.
// Where the search shows its Cancel, which the panel covers, the panel can be closed instead: that cancels the search
// as Cancel does, once the link is back and the server is found still searching. A link that can't be had leaves the
// search all the same, since nothing can reach the server; what it still holds of it is taken up by the next start.
class SearchLinkKeeper {
 public:
  // What a search offers in place of its Cancel.
  struct Exit {
    std::function<bool()> IsOffered;  // The search shows its Cancel.
    Callback<> Cancel;                // As Cancel does: the server is asked, and its answer ends the search.
    Callback<> Leave;                 // As a cancel that the server confirmed does.
  };

  // From the start of a search until Stop.
  void Keep(Callback<> onReconnected, Exit exit = {});
  void Stop();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // Once the link is back: the server still searches, or holds no search of the player's. Each tells whether the
  // search that the player closed the panel on has been cancelled or left, so that it goes no further.
  bool CancelHeldSearch();
  bool LeaveEndedSearch();

 private:
  void OnLost_();
  void Reconnect_();
  void OnReconnected_();
  void Tell_();
  void Cancel_();
  void Leave_();

  Inject<SocketFacade> socket_;
  Inject<HeartbeatFacade> heartbeat_;
  Inject<BattleStateChangeChecker> watchdog_;
  Inject<NetworkUIHandler> ui_;
  EventInvoker eventInvoker_;
  Callback<> onReconnected_;
  Exit exit_;
  bool isReconnecting_ = false;
  bool isCancelling_ = false;
};

// The two ends of a search. Once one has been reported, late answers do nothing.
struct SearchReports {
  void Matched() { std::exchange(*this, {}).OnMatched(); }
  void Cancelled() { std::exchange(*this, {}).OnCancelled(); }

  Callback<> OnMatched;
  Callback<> OnCancelled;
};

// Joins every kind of battle but a friend's.
class BattleWithStrangerHandler {
 public:
  // Shows the search panel, or else the loading page, and listens for the answers.
  void Open(SearchReports reports, Callback<> onOpened);
  void SendJoinPacket();
  void ForceQuit();
  void OnUpdate(float deltaTime);
  // The search panel stands, with its Cancel.
  bool IsCancellable() const;
  // What the panel's Cancel does: the server is asked to end the search, and its answer ends it.
  void CancelSearch();
  // Ends the search as a cancel that the server confirmed does.
  void ReportCancel();
  SearchLinkKeeper::Exit Exit();

 private:
  // The server provides the opponent at once.
  bool IsOpponentGiven_() const;
  void Listen_();
  void OnJoined_();
  void ReportMatch_();
  void OnJoinMatchFailedEvent_(int errorState, const std::string& reason);

  Inject<SearchOpponentPresenter> panel_;
  Inject<CheckLoginDataPagePresenter> loadingPage_;
  Inject<DialogObserver> dialogs_;
  Inject<SwitchSceneObserver> scenes_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleRoleTypeParser> role_;
  Inject<BattleModeHooks> modes_;
  Inject<PacketSender> sender_;
  Inject<StartBattleRecvCmd> startBattle_;
  Inject<JoinMatchResultRecvCmd> matchAnswer_;
  Inject<CancelMatchRecvCmd> cancelAnswer_;
  Inject<JoinTutorialBattleRoomRecvCmd> tutorialAnswer_;
  Inject<JoinStrongholdBattleRecvCmd> strongholdAnswer_;
  Inject<JoinDebugBattleRecvCmd> debugAnswer_;
  Inject<SpectateBattleRecvCmd> spectateAnswer_;
  EventInvoker eventInvoker_;
  SearchReports reports_;
};

// The inviter opens a room and waits in it; the invitee joins that room.
class BattleWithFriendHandler {
 public:
  // Shows the inviter's panel, or the loading page, and listens for the answers.
  void Open(SearchReports reports, Callback<> onOpened);
  void SendJoinPacket();
  void ForceQuit();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  bool IsInviter_() const;
  void OnMatched_();
  void OnJoinRefused_();
  void OnClickCancelBattle_();
  void ReportCancel_();
  void WithdrawInvitation_(Callback<> onWithdrawn);

  Inject<InviteBattleWaitingPanelPresenter> panel_;
  Inject<CheckLoginDataPagePresenter> loadingPage_;
  Inject<DialogObserver> dialogs_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<StartBattleSendCmd> join_;
  Inject<PacketSender> sender_;
  Inject<StartBattleRecvCmd> startBattle_;
  Inject<JoinFriendBattleRoomRecvCmd> joinRefusal_;
  Inject<CloseFriendBattleRoomRecvCmd> closeAnswer_;
  Inject<CancelFriendBattleInvitationCommand> cancelInvitation_;
  EventInvoker eventInvoker_;
  SearchReports reports_;
};

}  // namespace zandrel
