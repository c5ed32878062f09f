#include "social/guild/page/guild_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "social/guild/membership/guild_detail_facade.h"
#include "social/guild/page/guild_page_facade.h"
#include "social/guild/page/guild_views.h"

namespace zandrel {

void GuildModule(Kernel& kernel) {
  kernel.BindEach<GuildPageFacade, GuildDetailFacade>();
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
}

}  // namespace zandrel
