/*
 * Binds the handler of the page check, and binds the intro's view to its template; the handler's
 * SetUp and OnUpdate are not called here.
 */
#include "social/guild/intro/guild_intro_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "social/guild/intro/guild_intro_handlers.h"
#include "social/guild/intro/guild_intro_views.h"

namespace zandrel {

void GuildIntroModule(Kernel& kernel) {
  kernel.Bind<GuildSwitchPageActionHandler>();
  BindToTemplate<GuildIntroView>(kernel, "social/guild_intro");
}

}  // namespace zandrel
