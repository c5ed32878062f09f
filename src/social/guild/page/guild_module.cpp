/*
 * Binds the guild's facades, handlers, presenters and views into the kernel, then describes each
 * guild write to the shared UnheardWrites. Every write gets two entries there: what to do so that
 * the screen shows its effect, and which entity keys it changes. The refresh actions hold the
 * kernel by reference and look their facade up only when they run, so the kernel must outlive
 * them. A new guild command needs its place in both groups.
 */
#include "social/guild/page/guild_module.h"

#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/guild/chat.h"
#include "net/protocols/guild/management.h"
#include "net/unheard_writes.h"
#include "social/guild/bulletin/bulletin_facade.h"
#include "social/guild/bulletin/bulletin_handlers.h"
#include "social/guild/chat/guild_chat_facade.h"
#include "social/guild/chat/guild_chat_handlers.h"
#include "social/guild/chat/guild_chat_presenters.h"
#include "social/guild/chat/guild_chat_rows.h"
#include "social/guild/chat/guild_chat_views.h"
#include "social/guild/login_awards/guild_login_facade.h"
#include "social/guild/login_awards/guild_login_handlers.h"
#include "social/guild/membership/guild_application_views.h"
#include "social/guild/membership/guild_detail_facade.h"
#include "social/guild/membership/guild_detail_views.h"
#include "social/guild/membership/guild_form_views.h"
#include "social/guild/membership/guild_member_menu_views.h"
#include "social/guild/page/guild_page_facade.h"
#include "social/guild/page/guild_page_views.h"
#include "social/guild/page/guild_search_views.h"

namespace zandrel {

void GuildModule(Kernel& kernel) {
  kernel.BindEach<GuildPageFacade, GuildDetailFacade>();
  kernel.BindEach<GuildChatRoomFacade, GuildChatRoomNewMsgDetectHandler, GuildChatRoomRedDotHandler,
                  RefreshCurrentMsgHandler, PreventNoiseHandler, GuildChatRoomPresenter, GuildChatInputFieldPresenter,
                  GuildChatDisplayContentDataBuilder, NotificationContentParser>();
  kernel.BindEach<BulletinFacade, BulletinHandler, BulletinPresenter, BulletinModifyHandler, BulletinModifyPresenter>();
  kernel.BindEach<GuildLoginFacade, GuildLoginHandler, GuildLoginPresenter, GuildLoginBuilder>();
  // Each view is paired here with the path of its template, so a template that moves or is renamed
  // must change its path here too.
  BindToTemplate<GuildLockedView>(kernel, "social/guild/locked");
  BindToTemplate<GuildRecommendedView>(kernel, "social/guild/recommended");
  BindToTemplate<GuildLobbyView>(kernel, "social/guild/lobby");
  BindToTemplate<GuildEventCueView>(kernel, "social/guild/cue");
  BindToTemplate<GuildDetailView>(kernel, "social/guild/detail");
  BindToTemplate<GuildMemberMenuView>(kernel, "social/guild/member_menu");
  BindToTemplate<GuildChangeMemberRoleView>(kernel, "social/guild/roles");
  BindToTemplate<GuildJoinApplicationView>(kernel, "social/guild/applications");
  BindToTemplate<GuildFormView>(kernel, "social/guild/form");
  BindToTemplate<GuildSearchConditionView>(kernel, "social/guild/filter");
  BindToTemplate<GuildChatRoomView>(kernel, "social/guild/chat/room");
  BindToTemplate<GuildChatInputFieldView>(kernel, "social/guild/chat/input");
  BindToTemplate<GuildChatSelectChatContentView>(kernel, "social/guild/chat/emoticon_picker");
  BindToTemplate<BulletinView>(kernel, "social/guild/bulletin");
  BindToTemplate<BulletinModifyView>(kernel, "social/guild/bulletin_editor");
  BindToTemplate<GuildLoginView>(kernel, "social/guild/login_awards");

  // The guild's own reads show what its writes changed: the player's guild, its requests and members, its settings;
  // the guild's page reads them again itself for the rest. A guild founded costs diamonds.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // Leaving and applying share one action because both change the player's own membership. The
  // empty UnheardReads names no further read; the action alone brings the screen up to date.
  unheard.Name<LeaveGuildCommand, ApplyForJoinGuildCommand>(
      UnheardReads(), [&kernel] { kernel.Get<GuildDetailFacade>().ShowMembershipAsRead(); });
  unheard
      .Name<AcceptJoinGuildApplicationCommand, RejectJoinGuildApplicationCommand, RejectAllJoinGuildApplicationCommand>(
          UnheardReads(), [&kernel] { kernel.Get<GuildDetailFacade>().ShowApplicationsAsRead(); });
  unheard.Name<ModifyGuildIdentityCommand>(UnheardReads(),
                                           [&kernel] { kernel.Get<GuildDetailFacade>().ShowSettingsAsRead(); });
  // RefreshGuildPage runs the whole flow of questions to the server, so it can also change which
  // page is open: after a guild is founded, the player moves from Recommend to GuildLobby.
  const auto showPage = [&kernel] { kernel.Get<GuildPageFacade>().RefreshGuildPage(); };
  // Founding changes the balance as well as the guild, and the page flow does not ask for the
  // balance, so the currency read is named beside it.
  unheard.Name<CreateGuildCommand>(UnheardReads::Of<GetPlayerCurrencyQueueCommand>(), showPage);
  // These three change the own guild but not which guild the player is in. The same flow serves
  // them, since it fetches the identity again and then redraws the card and the bulletin's dot.
  unheard.Name<KickGuildMemberCommand, ModifyMemberRoleCommand, SetGuildBulletinCommand>(UnheardReads(), showPage);
  // Claims hand out rewards, so they name the award reads, while the facade's action brings its
  // own panel up to date.
  unheard.Name<ClaimGuildDailyLoginAwardCommand, ClaimGuildConsecutiveLoginAwardCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<GuildLoginFacade>().ShowAsRead(); });
  // A sent message has no refresh action, only the reason why none is needed.
  unheard.NameUnseen<SendGuildMessageCommand>("the chat's next poll shows the message if the server took it");
  // The guild's page reads again itself what these change: the player's membership, the applications, the guild's
  // settings and members, and its login awards.
  for (const char* family : {"guild_membership", "guild_applications", "guild_settings", "guild_login"}) {
    // The Writes lists below use these family names, alone or with a part after a slash, so a
    // renamed family must change in both places.
    unheard.EntityUnread(family);
  }
  unheard.Writes<LeaveGuildCommand, ApplyForJoinGuildCommand>({"guild_membership"});
  // Two things change at once here, the membership and the balance; the second matches the
  // currency read named for this command above.
  unheard.Writes<CreateGuildCommand>({"guild_membership", BalanceKey(CurrencyType::Credit)});
  unheard.Writes<AcceptJoinGuildApplicationCommand, RejectJoinGuildApplicationCommand,
                 RejectAllJoinGuildApplicationCommand>({"guild_applications"});
  // The part after the slash keeps identity, members and bulletin apart, so a write to one of them
  // does not name the other two.
  unheard.Writes<ModifyGuildIdentityCommand>({"guild_settings/identity"});
  unheard.Writes<KickGuildMemberCommand, ModifyMemberRoleCommand>({"guild_settings/members"});
  unheard.Writes<SetGuildBulletinCommand>({"guild_settings/bulletin"});
  unheard.Writes<ClaimGuildDailyLoginAwardCommand, ClaimGuildConsecutiveLoginAwardCommand>({"guild_login"});
}

}  // namespace zandrel
