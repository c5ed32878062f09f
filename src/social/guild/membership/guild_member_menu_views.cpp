/*
 * Opens the two pop-ups for a guild member: the menu beside a row and the choice of a role. Both
 * show what the caller allows and check no rights themselves, and each choice runs a callback from
 * the caller.
 */
#include "social/guild/membership/guild_member_menu_views.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(GuildMemberMenuView)
REGISTER_VIEW(GuildRoleButtonView)
REGISTER_VIEW(GuildChangeMemberRoleView)

void GuildMemberMenuView::Open(Vec2 worldPoint, bool canSpectate, bool canChangeRole, bool canKick) {
  watch_->SetVisible(canSpectate);
  changeRole_->SetVisible(canChangeRole);
  kick_->SetVisible(canKick);
  ShowAtWorldPoint(worldPoint);
}

void GuildRoleButtonView::Set(const std::string& text, Callback<> action) {
  label_->SetText(text);
  button_->RegisterOnClick(std::move(action));
}

void GuildChangeMemberRoleView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void GuildChangeMemberRoleView::Open(const std::string& title,
                                     const std::vector<std::pair<std::string, Callback<>>>& roles) {
  title_->SetText(title);
  roles_.Show(roles, [](GuildRoleButtonView& button, const std::pair<std::string, Callback<>>& role) {
    // A tap runs the role's own action and nothing more; hiding this view is left to that action.
    button.Set(role.first, role.second);
  });
  Show();
}

}  // namespace zandrel
