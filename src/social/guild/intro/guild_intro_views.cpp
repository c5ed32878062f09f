/*
 * Starts the panel hidden and lets its close button hide it again.
 */
#include "social/guild/intro/guild_intro_views.h"

namespace zandrel {

REGISTER_VIEW(GuildIntroView)

void GuildIntroView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  Hide();
}

}  // namespace zandrel
