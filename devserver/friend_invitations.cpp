// Invitations to a friendly battle. None is kept here, as the two clients meet by their room's number alone, so a
// withdrawal always succeeds.
#include "devserver/core/routes.h"
#include "net/protocols/social/friends.h"

namespace zandrel::devserver {
namespace {

const Feature kFriendInvitations([](Routes& routes) {
  routes.On<CancelFriendBattleInvitationCommand>([](Account&) { return CancelFriendBattleInvitationResultPackage{}; });
});

}  // namespace
}  // namespace zandrel::devserver
