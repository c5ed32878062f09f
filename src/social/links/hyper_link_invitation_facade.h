// Turns the invitations of opened links into friend requests and a guild join, each only once the player has said
// yes. Checked at the lobby's first entry and whenever the game has the focus again.
#pragma once

#include <string>
#include <vector>

#include "app/model/account_info.h"
#include "social/model/friends.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

class LocalizationTextDefineModel;

class HyperLinkInvitationFacade {
 public:
  static constexpr bool kAutoBind = true;

  void CheckNeedRequestToBeFriends();
  void CheckNeedJoinGuild();
  void RegisterOnRequestToBeFriendsWithHyperLink(Callback<const std::vector<std::string>&> action) {
    onRequestToBeFriends_ = std::move(action);
  }
  void RegisterOnJoinGuildWithHyperLink(Callback<const std::string&> action) { onJoinGuild_ = std::move(action); }

 private:
  Inject<GetFriendListProtocolModel> friends_;
  Inject<GetFriendListCommand> getFriends_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<const std::vector<std::string>&> onRequestToBeFriends_;
  Callback<const std::string&> onJoinGuild_;
};

}  // namespace zandrel
