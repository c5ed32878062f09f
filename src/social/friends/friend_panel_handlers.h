// The friend panel's single steps: the applicants' list and its answers, and a friend's invitation to battle from
// the poll to the answer. They are defined beside the panel's facade, whose messages they share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/model/playground_modes.h"
#include "battle/transit_battle_room_observer.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "lobby/prepare_battle_observer.h"
#include "social/friends/friend_panel_views.h"
#include "social/identity/player_identity_facade.h"
#include "social/model/friend_steps.h"
#include "social/model/friends.h"
#include "social/model/player_identity_detail.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;
class HeroBagParser;
class HeroSkinParser;
class LocalizationTextDefineModel;
class PlaygroundModeLocalizationTable;
class PollingSender;
class ScrollingScreenPresenter;
class TimeUnitParser;

// The players who asked to become friends. The panel asks for the list at most every five minutes, unless a request of
// the player's own makes it worth asking again. The signs of requests that wait are looked for apart from it, with the
// friend list's refreshes and, out of a battle, whenever the last look at the list, the panel's too, is five minutes
// old, so that a request lights them without the panel being opened.
class FriendApproveHandler {
 public:
  static constexpr float kCoolingSeconds = 300;

  void OpenPanel();
  // For the signs: asks for the list once the last look is five minutes old.
  void CheckRequests();
  void CancelRefreshTimer();
  void OnUpdate(float deltaTime);
  void RegisterOnNeedRefreshFriendList(Callback<> action) { onNeedRefreshFriendList_ = std::move(action); }
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) { onOpenPlayerInfo_ = std::move(action); }
  // After each answer of the list.
  void RegisterOnRequestsChanged(Callback<> action) { onRequestsChanged_ = std::move(action); }
  // After an answer to a request whose own answer went unheard: an open list is fetched again and shows what the
  // server holds, and the friends are read again once it closes.
  void ShowAsRead();

 private:
  void Show_();
  void Reload_(Callback<> onListed);
  void Accept_(const std::string& code);
  void Decline_(const std::string& code);
  void DeclineAll_();
  void Close_();
  void EndCooling_() { canSendProtocol_ = true; }

  Inject<IAssetKeyViewFactory<FriendApproveView>> view_;
  Inject<GetFriendAllowRequestListCommand> getList_;
  Inject<AcceptFriendAllowRequestCommand> accept_;
  Inject<RejectFriendAllowRequestCommand> reject_;
  Inject<RejectAllFriendAllowRequestCommand> rejectAll_;
  Inject<GetFriendAllowRequestListProtocolModel> model_;
  Inject<HeroSkinParser> skins_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
  Inject<FriendRequestMessages> messages_;
  Inject<TransitBattleRoomLocalModel> battleRoom_;
  EventInvoker eventInvoker_;
  bool canSendProtocol_ = true;
  bool hasLooked_ = false;  // The signs are looked for from the lobby's first look on.
  float sinceLastLook_ = kCoolingSeconds;
  bool isFriendListModified_ = false;
  Callback<> onNeedRefreshFriendList_;
  Callback<const std::string&> onOpenPlayerInfo_;
  Callback<> onRequestsChanged_;
};

// A friend's invitation to battle, from the poll to the answer. What is on show keeps its own room and mode, which
// an accept joins whatever the later polls say.
class InviteBattleHandler {
 public:
  static constexpr float kCueSeconds = 3;

  void SetUp();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  bool IsInviting() const { return shown_.has_value(); }
  // Asks the server for a room, and waits there for the friend.
  void BuildBattleRoom(const std::string& friendCode, BattleRoomMode mode);
  // Once the invitation is read again, as after an invitation whose answer went unheard: it shows as a poll's does.
  void ShowAsRead() { OnPolled_(); }

 private:
  struct Invitation {
    std::int64_t RoomID = 0;
    BattleRoomMode Mode{};
    std::string InviterCode;
    InviteBattleCueData Cue;
  };

  void OnPolled_();
  void Show_(Invitation invitation);
  void CloseTopCue_();
  void End_();
  void Accept_();
  void SetStripShown_(bool isShown);

  Inject<PollingSender> pollers_;
  Inject<GetFriendBattleInvitationQueueCommand> poll_;
  Inject<GetFriendBattleInvitationProtocolModel> polled_;
  Inject<InviteFriendBattleCommand> invite_;
  Inject<GetPlayerIdentityInfoQueueCommand> getIdentity_;
  Inject<PlayerIdentityLocalModel> identities_;
  Inject<PlayerIdentityParser> identityParser_;
  Inject<HeroSkinParser> skins_;
  Inject<PlaygroundModeLocalizationTable> modeNames_;
  Inject<HeroBagParser> heroBag_;
  Inject<PrepareBattleObserver> battles_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<InviteBattleTopCueView> topCue_;
  Inject<InviteBattleBottomCueView> bottomCue_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<FriendPanelView> panel_;
  Inject<FriendPanelLobbyBtnView> button_;
  Inject<GetFriendAllowRequestListProtocolModel> requests_;
  Inject<AccountInfo> account_;
  EventInvoker eventInvoker_;
  std::optional<Invitation> shown_;
  std::vector<std::int64_t> answeredRooms_;
};

}  // namespace zandrel
