/*
 * Fills a guild's detail screen and the rows of its member list from structs the caller prepares.
 * SetMembers passes each row's data to GuildMemberView::SetData and gives the row a click action.
 * A tap then travels from the row's button through onClick_ to the caller, with the member and the
 * anchor's position. Nothing here decides rights: SetOptions only turns flags into visible
 * buttons.
 */
#include "social/guild/membership/guild_detail_views.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(GuildMemberView)
REGISTER_VIEW(GuildDetailView)

void GuildMemberView::SetUpHook_() {
  // The anchor's position is read at the tap, not at set-up, so it is right for a row that has
  // moved since.
  row_->RegisterOnClick([this] { onClick_(anchor_->Rect().WorldPosition()); });
}

void GuildMemberView::SetData(const GuildMemberRowData& data) {
  avatar_->SetSprite(data.Avatar);
  // The first three wear their medals; any other place shows its number.
  const bool hasMedal = data.Rank >= 1 && data.Rank <= Count(medals_);
  // Each medal is set on or off, so a view filled again drops its old one: Rank 2 lights index 1
  // alone.
  for (int index = 0; index < Count(medals_); ++index) medals_[index].SetActive(hasMedal && index + 1 == data.Rank);
  rank_->GetObject().SetActive(!hasMedal);
  rank_->SetText(std::to_string(data.Rank));
  name_->SetLiteralText(data.Member.Name);
  role_->SetText(data.RoleText);
  trophies_->SetText(std::to_string(data.Member.Trophies));
  seen_->SetText(data.LastLoginText);
  online_->SetActive(data.IsInGuildLook && data.IsOnline);
  own_->SetActive(data.IsSelf);
  // Only the own guild's rows tell who is online and who can be watched.
  fighting_->SetActive(data.IsInGuildLook && data.CanSpectate);
}

void GuildDetailView::SetGuildInfo(const GuildDetailData& data) {
  badge_->SetSprite(data.Badge);
  name_->SetLiteralText(data.Name);
  description_->SetLiteralText(data.Description);
  memberCount_->SetText(data.MemberCount);
  trophies_->SetText(std::to_string(data.Trophies));
  language_->SetText(data.Language);
  policy_->SetText(data.Policy);
  joinType_->SetText(data.JoinType);
  requiredTrophies_->SetText(std::to_string(data.RequiredTrophies));
  guildTag_->SetLiteralText(data.GuildTag);
  requiredLevel_->SetText(data.RequiredPlayerLv);
}

void GuildDetailView::SetOptions(const GuildDetailOptions& options) {
  join_->SetVisible(options.Join);
  applied_->SetVisible(options.Applied);
  // Both buttons need Quit, and CanQuit picks which one shows; with Quit false neither does.
  quit_->SetVisible(options.Quit && options.CanQuit);
  canNotQuit_->SetVisible(options.Quit && !options.CanQuit);
  invite_->SetVisible(options.Invite);
  applications_->SetVisible(options.Applications);
  settings_->SetVisible(options.Settings);
}

void GuildDetailView::SetMembers(const std::vector<GuildMemberRowData>& rows,
                                 Callback<const GuildMemberInfo&, Vec2> onClick) {
  members_.Show(rows, [&](GuildMemberView& row, const GuildMemberRowData& data) {
    row.SetData(data);
    // The click holds its own copies of the member and the action, since it can run after rows and
    // onClick are gone.
    row.RegisterOnClick([onClick, member = data.Member](Vec2 anchor) { onClick(member, anchor); });
  });
}

}  // namespace zandrel
