/*
 * Passes each call on and keeps no state of its own. Everything goes to the handler except
 * OnUpdate, which goes straight to the presenter, since only the info bubble needs a check on
 * every update.
 */
#include "social/guild/login_awards/guild_login_facade.h"

#include "social/guild/login_awards/guild_login_handlers.h"

namespace zandrel {

void GuildLoginFacade::RefreshGetGuildLoginAwardState() { guildLoginHandler_->RefreshGetGuildLoginAwardState(); }

void GuildLoginFacade::ShowAsRead() { guildLoginHandler_->ShowAsRead(); }

void GuildLoginFacade::OpenPanel() { guildLoginHandler_->OpenPanel(); }

void GuildLoginFacade::ClosePanel() { guildLoginHandler_->ClosePanel(); }

void GuildLoginFacade::OnUpdate(float deltaTime) { guildLoginPresenter_->OnUpdate(deltaTime); }

bool GuildLoginFacade::IsNeedToTip() const { return guildLoginHandler_->IsNeedToTip(); }

void GuildLoginFacade::RegisterOnNeedRefreshHint(Callback<> action) {
  guildLoginHandler_->RegisterOnNeedRefreshHint(std::move(action));
}

}  // namespace zandrel
