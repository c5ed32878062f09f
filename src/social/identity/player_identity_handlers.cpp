/*
 * Runs the card's two friend buttons. An invitation stops at a full friend list or goes out as a
 * request. A deletion is confirmed, sent and followed by a fresh read of the friends, whose end
 * calls the registered action.
 */
#include "social/identity/player_identity_handlers.h"

#include "engine/base/checked.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void PlayerIdentityFriendHandler::OnClickInviteFriendBtn(const std::string& friendCode) {
  if (setting_->IsListFull(Count(friends_->GetFriendList()))) {
    return dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "FriendMyFriendFull"});
  }
  sendRequest_->ExecuteSingleFriend(friendCode, [this](int result) {
    // Show both tells the player and reports success, so a failed request leaves the approve timer
    // alone.
    if (messages_->Show(result)) onCancelApproveTimer_();
  });
}

void PlayerIdentityFriendHandler::OnClickDeleteFriendBtn(const std::string& friendCode) {
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = "AskDeleteFriend", .OnClickConfirm = [this, friendCode] {
         deleteFriend_->Send({.FriendCode = friendCode}, [this](const DeleteFriendResultPackage& answer) {
           // A refusal still ends the step, so that the list and the card show the server's view.
           dialogs_->ShowPopMsgDialog(
               {.UseMsgKey = true, .Content = answer.Result ? "FriendRemoveFriendInfo" : "UnknownFailed"});
           // Registered before Execute, so that the end is heard even if the read finishes at
           // once.
           getFriends_->RegisterOnEndOfExecuted([this] { onDeleteFlowEnd_(); });
           getFriends_->Execute();
         });
       }});
}

void PlayerIdentityFriendHandler::ShowAsRead() {
  getFriends_->RegisterOnEndOfExecuted([this] { onDeleteFlowEnd_(); });
  getFriends_->Execute();
}

}  // namespace zandrel
