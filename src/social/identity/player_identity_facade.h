// The identity card, opened by friend code from the info bar, the friend list, the applicants, the invited players,
// the guild or a ranking: `Get<PlayerIdentityFacade>().OpenPanel(code)`.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/model/friends.h"
#include "social/model/player_identity_steps.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;
class PlayerIdentityFriendHandler;
class PlayerIdentityPresenter;

// What the player is told of a friend request, here as in the friend list.
class FriendRequestMessages {
 public:
  static constexpr bool kAutoBind = true;

  // Returns whether the request was sent (0).
  bool Show(int result);
  // A dialog of the key's text, given the code.
  void ShowWithCode(std::string_view key, int code);

 private:
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
};

class PlayerIdentityFacade {
 public:
  void SetUp();
  // A player whom the server doesn't know opens nothing, and the player is told.
  void OpenPanel(const std::string& friendCode);
  // The player's own entry, fresh.
  void UpdateSelfIdentity();
  // The guild's page calls it after each refresh; the first, at the lobby's start, changes nothing.
  void UpdateSelfIdentityFromRefreshGuildEnd();
  void UpdatePlayerName();
  // After a deletion or a request whose answer went unheard: an open card shows the friends as the server holds them.
  void ShowAsRead();
  // The friend panel's refresh of its list, after a friend has been removed here.
  void RegisterOnNeedRefreshFriendList(Callback<> action) { onNeedRefreshFriendList_ = std::move(action); }
  void RegisterOnNeedCancelFriendApproveRefreshTimer(Callback<> action);

 private:
  Inject<PlayerIdentityPresenter> presenter_;
  Inject<PlayerIdentityFriendHandler> friendHandler_;
  Inject<GetPlayerIdentityInfoQueueCommand> getIdentity_;
  Inject<DialogObserver> dialogs_;
  Callback<> onNeedRefreshFriendList_;
  bool isFirstGuildRefresh_ = true;
};

}  // namespace zandrel
