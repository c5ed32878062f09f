/*
 * Shows the applications waiting for the own guild and wires each row's three buttons to the tag
 * of the player it shows. The caller hands in finished rows and tag-taking actions; the list view
 * binds each row's tag into them.
 */
#include "social/guild/membership/guild_application_views.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(JoinApplicationView)
REGISTER_VIEW(GuildJoinApplicationView)

void JoinApplicationView::SetData(const JoinApplicationRowData& data) {
  avatar_->SetSprite(data.Avatar);
  name_->SetLiteralText(data.Application.Name);
  trophies_->SetText(std::to_string(data.Application.Trophies));
  seen_->SetText(data.LastLoginText);
}

void GuildJoinApplicationView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void GuildJoinApplicationView::SetApplications(const std::vector<JoinApplicationRowData>& rows,
                                               const Actions& actions) {
  applications_.Show(rows, [&](JoinApplicationView& row, const JoinApplicationRowData& data) {
    row.SetData(data);
    const std::string tag = data.Application.PlayerTag;
    // Each click callback owns copies of its action and tag, so a later click does not depend on
    // data or actions still existing.
    row.RegisterOnClickInfo([info = actions.Info, tag] { info(tag); });
    row.RegisterOnClickAgree([agree = actions.Agree, tag] { agree(tag); });
    row.RegisterOnClickReject([reject = actions.Reject, tag] { reject(tag); });
  });
  // Exactly one of the two objects shows: no rows gives the empty notice, one or more gives the
  // actions.
  empty_->SetActive(rows.empty());
  // Reject-all, the list's one action, shows only over applications.
  actions_->SetActive(!rows.empty());
}

}  // namespace zandrel
