#include "social/friends/friend_module.h"

#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/player_heroes.h"
#include "net/protocols/social/friends.h"
#include "net/protocols/social/invitations.h"
#include "net/unheard_writes.h"
#include "social/friends/friend_panel_facade.h"
#include "social/friends/friend_panel_handlers.h"
#include "social/friends/friend_panel_views.h"
#include "social/friends/invite_player_facade.h"
#include "social/friends/invite_player_views.h"
#include "social/identity/player_identity_facade.h"
#include "social/model/friend_steps.h"
#include "social/model/friends.h"
#include "social/model/invite_player_steps.h"
#include "social/model/invite_players.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void FriendPanelModule(Kernel& kernel) {
  kernel.BindEach<FriendPanelFacade, FriendApproveHandler, InviteBattleHandler, InvitePlayerFacade>();
  BindToLazyViewFactory<InvitePlayerEnterDialogView, LobbyDialogCanvasAttr>(kernel, "social/friends/enter_inviter");
  BindToTemplate<FriendPanelLobbyBtnView>(kernel, "social/friends/friend_button");
  BindToTemplate<FriendPanelView>(kernel, "social/friends/panel");
  BindToTemplate<FriendOptionTipView>(kernel, "social/friends/option_tip");
  BindToTemplate<InviteBattleModeDialogView>(kernel, "social/friends/invite_mode");
  BindToTemplate<InviteBattleTopCueView>(kernel, "social/friends/invite_banner");
  BindToTemplate<InviteBattleBottomCueView>(kernel, "social/friends/invite_strip");
  BindToAssetKeyViewFactory<FriendApproveView>(kernel, "social/friends/applicants");

  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // The friends and the requests are read again by the screens that show them.
  unheard.Name<SendFriendAllowRequestCommand, AcceptFriendAllowRequestCommand, RejectFriendAllowRequestCommand,
               RejectAllFriendAllowRequestCommand>(UnheardReads(), [&kernel] {
    kernel.Get<FriendApproveHandler>().ShowAsRead();
    kernel.Get<FriendPanelFacade>().ShowAsRead();
    kernel.Get<PlayerIdentityFacade>().ShowAsRead();
  });
  // A friend removed is gone from the list: while that is unsure, no other friend is removed.
  unheard.Name<DeleteFriendCommand>(UnheardReads::Of<GetFriendListQueueCommand>());
  unheard.ShowAfterRead<GetFriendListQueueCommand>([&kernel] {
    kernel.Get<FriendPanelFacade>().ShowAsRead();
    kernel.Get<PlayerIdentityFacade>().ShowAsRead();
  });
  // An invitation to battle waits for its answer, which an unheard one never gets: the battle's own invitation is read
  // again.
  unheard.Name<InviteFriendBattleCommand, CancelFriendBattleInvitationCommand>(
      UnheardReads::Of<GetFriendBattleInvitationQueueCommand>());
  unheard.ShowAfterRead<GetFriendBattleInvitationQueueCommand>(
      [&kernel] { kernel.Get<InviteBattleHandler>().ShowAsRead(); });
  // The invitations' claims pay awards; the page and the marks show what the server holds of them.
  unheard.Name<EnterInvitePlayerCommand, ClaimInvitePlayerDailyAwardCommand, ClaimInvitePlayerCountAwardCommand,
               ClaimInvitePlayerArenaAwardCommand>(UnheardReads::Of<GetInvitePlayerInfoQueueCommand>() +
                                                   UnheardReads::OfAwards());
  unheard.ShowAfterRead<GetInvitePlayerInfoQueueCommand>([&kernel] { kernel.Get<InvitePlayerFacade>().ShowAsRead(); });
  // The requests, which their screens read again themselves; the list of friends, from which one removal at a time
  // goes; the invitation to a battle; what of the invitations' awards is claimed.
  unheard.EntityUnread("friend_requests");
  unheard.Writes<SendFriendAllowRequestCommand, AcceptFriendAllowRequestCommand, RejectFriendAllowRequestCommand,
                 RejectAllFriendAllowRequestCommand>({"friend_requests"});
  unheard.Entity(
      "friends",
      [&kernel](std::string_view) {
        std::string codes;
        for (const FriendInfo& friendInfo : kernel.Get<GetFriendListProtocolModel>().GetFriendList()) {
          codes += friendInfo.FriendCode + " ";
        }
        return codes;
      },
      UnheardReads::Of<GetFriendListQueueCommand>());
  unheard.Writes<DeleteFriendCommand>({"friends"});
  unheard.Entity(
      "battle_invitation",
      [&kernel](std::string_view) {
        const GetFriendBattleInvitationProtocolModel& invitation = kernel.Get<GetFriendBattleInvitationProtocolModel>();
        return invitation.IsInvited() ? invitation.FriendCode() + "/" + std::to_string(invitation.GetRoomId()) : "";
      },
      UnheardReads::Of<GetFriendBattleInvitationQueueCommand>());
  unheard.Writes<InviteFriendBattleCommand, CancelFriendBattleInvitationCommand>({"battle_invitation"});
  unheard.EntityOfModel<InvitePlayerInfoLocalModel, GetInvitePlayerInfoQueueCommand>("invitations");
  unheard.Writes<EnterInvitePlayerCommand, ClaimInvitePlayerDailyAwardCommand, ClaimInvitePlayerCountAwardCommand,
                 ClaimInvitePlayerArenaAwardCommand>({"invitations"});
}

}  // namespace zandrel
