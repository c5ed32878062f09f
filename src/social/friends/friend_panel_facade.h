// The friend panel: the list with the player's own card among the friends, the code field, the share and copy of
// the own code, the applicants, a friend's options, and friendly battles in both directions. The lobby's friend
// button opens it; `FriendPanelFacade` is the way in for the lobby and the other features.
#pragma once

#include <string>
#include <vector>

#include "battle/spectating/model/battle_states.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "engine/base/math.h"
#include "framework/time/date_time.h"
#include "lobby/model/links.h"
#include "lobby/prepare_battle_observer.h"
#include "net/protocols/modes/arena.h"
#include "social/friends/friend_records.h"
#include "social/friends/invite_player_facade.h"
#include "social/identity/player_identity_facade.h"
#include "social/model/friend_steps.h"
#include "social/model/friends.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class DialogObserver;
class FriendApproveHandler;
class FriendOptionTipView;
class FriendPanelLobbyBtnView;
class FriendPanelView;
class GameDateTimeRegulator;
class HeroBagParser;
class HeroSkinParser;
class InviteBattleBottomCueView;
class InviteBattleHandler;
class InviteBattleModeDialogView;
class LastTimeCancelInviteFriendBattleLocalModel;
class LocalizationTextDefineModel;
class PlaygroundModeInfoBuilder;
class TimeUnitParser;
class GetArenaRankProtocolModel;

class FriendPanelFacade {
 public:
  static constexpr float kRefreshCoolDownSeconds = 20;

  void SetUp();
  void OpenPanel();
  void ClosePanel();
  bool IsOpen() const;
  // Without a message. At the lobby's first entry, after a rename, and by the identity card.
  void RefreshFriendList();
  // Once the friends' writes are read again, as after a request whose answer went unheard: a code still in the field
  // that was sent is taken from it, as its answer does, so that Add doesn't send it again; and the list is read again.
  void ShowAsRead();
  // After a battle: only while the panel is open.
  void RefreshFriendPanelAfterCheck();
  void CancelFriendApproveRefreshTimer();
  // The codes of opened links, one request after another, and one message at the end.
  void RequestToBeFriends(const std::vector<std::string>& codes);
  void OnUpdate(float deltaTime);
  void ShowPage(FriendPanelTag page);
  void RegisterOnClickOpenIdentityEvent(Callback<const std::string&> action) { onOpenIdentity_ = std::move(action); }

 private:
  void RefreshFromServer_(bool needShowPopMsg);
  void RefreshRequestSigns_();
  void ShowFriends_();
  void OnClickCard_(const FriendCardData& card, Vec2 anchor);
  void OnCodeChanged_(const std::string& code);
  void Join_();
  void ClearCode_();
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
  Inject<InviteBattleBottomCueView> strip_;
  Inject<FriendApproveHandler> approve_;
  Inject<GetFriendAllowRequestListProtocolModel> requests_;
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
  std::string sentCode_;  // The code of the request on its way, or whose answer went unheard.
  FriendCardData tipFriend_;
  std::vector<BattleRoomMode> serverModes_;
  DateTime modesUpdateTime_;
  float coolDownElapsed_ = 0;
  bool isCoolingDown_ = false;
  Callback<const std::string&> onOpenIdentity_;
};

}  // namespace zandrel
