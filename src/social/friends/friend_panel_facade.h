// The friend panel: the list with the player's own card among the friends, the code field, the share and copy of
// the own code, the applicants, a friend's options, and friendly battles in both directions. The lobby's friend
// button opens it; `FriendPanelFacade` is the way in for the lobby and the other features.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/spectating/model/battle_states.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "framework/time/date_time.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "lobby/model/links.h"
#include "lobby/prepare_battle_observer.h"
#include "net/protocols/modes/arena.h"
#include "social/friends/friend_panel_views.h"
#include "social/friends/invite_player_facade.h"
#include "social/identity/player_identity_facade.h"
#include "social/model/friends.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;
class HeroBagParser;
class HeroSkinParser;
class Kernel;
class LastTimeCancelInviteFriendBattleLocalModel;
class LocalizationTextDefineModel;
class PlaygroundModeInfoBuilder;
class PlaygroundModeLocalizationTable;
class PollingSender;
class TimeUnitParser;
class GetArenaRankProtocolModel;

// The players who asked to become friends. The list is asked for at most every five minutes, unless a request of
// the player's own makes it worth asking again.
class FriendApproveHandler {
 public:
  static constexpr float kCoolingSeconds = 300;

  void OpenPanel();
  void CancelRefreshTimer();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedRefreshFriendList(Callback<> action) { onNeedRefreshFriendList_ = std::move(action); }
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action) { onOpenPlayerInfo_ = std::move(action); }

 private:
  void Show_();
  void Reload_();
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
  EventInvoker eventInvoker_;
  bool canSendProtocol_ = true;
  bool isFriendListModified_ = false;
  Callback<> onNeedRefreshFriendList_;
  Callback<const std::string&> onOpenPlayerInfo_;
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
  Inject<FriendPanelView> panel_;
  Inject<FriendPanelLobbyBtnView> button_;
  Inject<AccountInfo> account_;
  EventInvoker eventInvoker_;
  std::optional<Invitation> shown_;
  std::vector<std::int64_t> answeredRooms_;
};

class FriendPanelFacade {
 public:
  static constexpr float kRefreshCoolDownSeconds = 20;

  void SetUp();
  void OpenPanel();
  void ClosePanel();
  bool IsOpen() const;
  // Without a message. At the lobby's first entry, after a rename, and by the identity card.
  void RefreshFriendList();
  // After a battle: only while the panel is open.
  void RefreshFriendPanelAfterCheck();
  void CancelFriendApproveRefreshTimer() { approve_->CancelRefreshTimer(); }
  // The codes of opened links, one request after another, and one message at the end.
  void RequestToBeFriends(const std::vector<std::string>& codes);
  void OnUpdate(float deltaTime);
  void ShowPage(FriendPanelTag page);
  void RegisterOnClickOpenIdentityEvent(Callback<const std::string&> action) { onOpenIdentity_ = std::move(action); }

 private:
  void RefreshFromServer_(bool needShowPopMsg);
  void ShowFriends_();
  void OnClickCard_(const FriendCardData& card, Vec2 anchor);
  void OnCodeChanged_(const std::string& code);
  void Join_();
  void Copy_();
  void Share_();
  void Refresh_();
  void Remove_(const std::string& code);
  void OpenInviteBattleModeDialog_(const std::string& code);
  void ShowInviteBattleModes_(const std::string& code);
  void OnSelectedInviteBattleMode_(const std::string& code, BattleRoomMode mode);

  Inject<FriendPanelView> view_;
  Inject<FriendOptionTipView> tip_;
  Inject<InviteBattleModeDialogView> modeDialog_;
  Inject<FriendPanelLobbyBtnView> button_;
  Inject<FriendApproveHandler> approve_;
  Inject<InviteBattleHandler> invitations_;
  Inject<InvitePlayerFacade> invitePlayers_;
  Inject<GetFriendListQueueCommand> getFriends_;
  Inject<GetFriendListProtocolModel> friends_;
  Inject<GetFriendSettingProtocolModel> setting_;
  Inject<SendFriendAllowRequestQueueCommand> sendRequest_;
  Inject<DeleteFriendCommand> deleteFriend_;
  Inject<FriendRequestMessages> messages_;
  Inject<SpectateBattleObserver> spectate_;
  Inject<GetPlayerBattleStatesParser> states_;
  Inject<GetPlaygroundModeCommand> getModes_;
  Inject<PlaygroundModeInfoBuilder> modeInfos_;
  Inject<LastTimeCancelInviteFriendBattleLocalModel> lastCancel_;
  Inject<HeroBagParser> heroBag_;
  Inject<PrepareBattleObserver> battles_;
  Inject<InvitationLinks> links_;
  Inject<AccountInfo> account_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<HeroSkinParser> skins_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
  Inject<TouchScreenAssistant> touches_;
  std::string inputCode_;
  FriendCardData tipFriend_;
  std::vector<BattleRoomMode> serverModes_;
  DateTime modesUpdateTime_;
  float coolDownElapsed_ = 0;
  bool isCoolingDown_ = false;
  Callback<const std::string&> onOpenIdentity_;
};

void FriendPanelModule(Kernel& kernel);

}  // namespace zandrel
