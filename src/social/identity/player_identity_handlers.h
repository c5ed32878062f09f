// The card's friend buttons: a request to become friends, and the removal of a friend.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "social/identity/player_identity_facade.h"
#include "social/model/friend_steps.h"
#include "social/model/friends.h"

namespace zandrel {

class DialogObserver;

class PlayerIdentityFriendHandler {
 public:
  void OnClickInviteFriendBtn(const std::string& friendCode);
  void OnClickDeleteFriendBtn(const std::string& friendCode);
  // Once the friend is gone and the list read again.
  void RegisterOnDeleteFriendFlowEnd(Callback<> action) { onDeleteFlowEnd_ = std::move(action); }
  // After a deletion or a request whose answer went unheard: the friends are read again, and the flow ends as after
  // an answer, so that the card shows them as the server holds them.
  void ShowAsRead();
  void RegisterOnNeedCancelFriendApproveRefreshTimer(Callback<> action) { onCancelApproveTimer_ = std::move(action); }

 private:
  Inject<GetFriendListProtocolModel> friends_;
  Inject<GetFriendSettingProtocolModel> setting_;
  Inject<SendFriendAllowRequestQueueCommand> sendRequest_;
  Inject<DeleteFriendCommand> deleteFriend_;
  Inject<GetFriendListQueueCommand> getFriends_;
  Inject<FriendRequestMessages> messages_;
  Inject<DialogObserver> dialogs_;
  Callback<> onDeleteFlowEnd_;
  Callback<> onCancelApproveTimer_;
};

}  // namespace zandrel
