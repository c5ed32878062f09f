// The steps of a search: joining a stranger's battle or a friend's, and the watchdog that asks the server when a
// search takes too long.
#pragma once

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
class SearchLinkKeeper {
 public:
  // From the start of a search until Stop.
  void Keep(Callback<> onReconnected);
  void Stop();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnLost_();
  void Reconnect_();
  void OnReconnected_();
  void Tell_();

  Inject<SocketFacade> socket_;
  Inject<HeartbeatFacade> heartbeat_;
  Inject<BattleStateChangeChecker> watchdog_;
  Inject<NetworkUIHandler> ui_;
  EventInvoker eventInvoker_;
  Callback<> onReconnected_;
  bool isReconnecting_ = false;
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

 private:
  // The server provides the opponent at once.
  bool IsOpponentGiven_() const;
  void Listen_();
  void OnJoined_();
  void ReportMatch_();
  void OnClickCancelBattle_();
  void ReportCancel_();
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
