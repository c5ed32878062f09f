/*
 * Opens the identity card by friend code and links its buttons to the friend handler. SetUp has to
 * run before a card is used, since it joins the invite and delete actions and the end of a
 * deletion. OpenPanel asks the server first, and the presenter then draws the card from the cache.
 * Results of friend requests become a toast or a dialog here too.
 */
#include "social/identity/player_identity_facade.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/text/markup.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "social/identity/player_identity_handlers.h"
#include "social/identity/player_identity_presenters.h"
#include "social/model/friend_cards.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

bool FriendRequestMessages::Show(int result) {
  const FriendRequestReaction reaction = ReactToFriendRequest(result);
  switch (reaction.Form) {
    case FriendRequestReaction::Kind::Toast:
      dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = reaction.Key});
      break;
    case FriendRequestReaction::Kind::Dialog:
      dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = reaction.Key});
      break;
    case FriendRequestReaction::Kind::DialogWithCode:
      ShowWithCode(reaction.Key, result);
      break;
  }
  return reaction.IsSuccess;
}

void FriendRequestMessages::ShowWithCode(std::string_view key, int code) {
  // UseMsgKey stays unset, because Content is already the finished text with the code filled in.
  // Escaping keeps markup characters in it from being read as markup.
  dialogs_->ShowSimpleDialog({.Content = EscapeMarkup(texts_->GetTextByKey(key, code))});
}

void PlayerIdentityFacade::SetUp() {
  presenter_->RegisterOnInvite([this](const std::string& code) { friendHandler_->OnClickInviteFriendBtn(code); });
  presenter_->RegisterOnDelete([this](const std::string& code) { friendHandler_->OnClickDeleteFriendBtn(code); });
  friendHandler_->RegisterOnDeleteFriendFlowEnd([this] {
    // An open card is drawn again under its own code, so that its friend buttons match the new
    // list. The list's refresh runs even if the card was closed meanwhile.
    if (presenter_->IsOpen()) presenter_->OpenPanel(presenter_->GetShownFriendCode());
    onNeedRefreshFriendList_();
  });
}

void PlayerIdentityFacade::OpenPanel(const std::string& friendCode) {
  // The code is captured by value, as the caller's string may be gone when the answer comes.
  getIdentity_->SendProtocol(friendCode, [this, friendCode](bool isFound) {
    // A player whom the server doesn't know, such as a computer player of a board: the player is told, and it is
    // no fault of the game's.
    if (!isFound) {
      LogWarn("OnReceiveGetPlayerIdentityInfoResult_ Failed ");
      return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "UnknownFailed"});
    }
    presenter_->OpenPanel(friendCode);
  });
}

void PlayerIdentityFacade::UpdateSelfIdentity() { getIdentity_->SendGetSelfIdentityProtocolWithoutCoolDown({}); }

void PlayerIdentityFacade::UpdateSelfIdentityFromRefreshGuildEnd() {
  // The exchange returns the old flag and clears it, so the first call stops here and the later
  // ones go on to the server.
  if (std::exchange(isFirstGuildRefresh_, false)) return;
  UpdateSelfIdentity();
}

void PlayerIdentityFacade::UpdatePlayerName() { presenter_->UpdatePlayerName(); }

void PlayerIdentityFacade::ShowAsRead() { friendHandler_->ShowAsRead(); }

void PlayerIdentityFacade::RegisterOnNeedCancelFriendApproveRefreshTimer(Callback<> action) {
  friendHandler_->RegisterOnNeedCancelFriendApproveRefreshTimer(std::move(action));
}

}  // namespace zandrel
