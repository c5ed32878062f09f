/*
 * Puts prepared data into the guild's views and turns widget clicks into callbacks that carry a
 * tag, a member or a position. Setup hooks wire the fixed buttons and hide the panels; the Open
 * and Set methods fill the widgets later, and lists fill each row through a lambda that sets its
 * data and binds its click. Apart from stored callbacks, only the form keeps state: Open copies
 * the choices in, its buttons change the copies, and its getters give them back.
 */
#include "social/guild/page/guild_views.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(GuildLockedView)
REGISTER_VIEW(GuildCardContentView)
REGISTER_VIEW(GuildRecommendedView)
REGISTER_VIEW(GuildLobbyView)
REGISTER_VIEW(GuildEventCueView)
REGISTER_VIEW(GuildMemberView)
REGISTER_VIEW(GuildDetailView)
REGISTER_VIEW(GuildMemberMenuView)
REGISTER_VIEW(GuildRoleButtonView)
REGISTER_VIEW(GuildChangeMemberRoleView)
REGISTER_VIEW(JoinApplicationView)
REGISTER_VIEW(GuildJoinApplicationView)
REGISTER_VIEW(GuildBadgeCellView)
REGISTER_VIEW(GuildFormView)
REGISTER_VIEW(GuildSearchConditionView)

void GuildSearchConditionView::SetUpHook_() {
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    // row is captured by value, so each handler keeps the number it was made with and casts it
    // back to a Row for the listener.
    rows_[row].RegisterOnSwitchOption(
        [this, row](SwitchOptionState state) { onSwitch_(static_cast<Row>(row), state); });
  }
  close_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void GuildCardContentView::SetData(const GuildCardData& data) {
  badge_->SetSprite(data.Badge);
  name_->SetLiteralText(data.Name);
  members_->SetText(data.MemberCount);
  trophies_->SetText(std::to_string(data.Trophies));
  policy_->SetText(data.Policy);
}

void GuildRecommendedView::SetGuilds(const std::vector<GuildCardData>& guilds, Callback<const std::string&> onOpen) {
  guilds_.Show(guilds, [&](GuildCardContentView& card, const GuildCardData& data) {
    card.SetData(data);
    // Both captures are copies: the click outlives the onOpen parameter and may outlive the
    // caller's vector.
    card.RegisterOnClick([onOpen, tag = data.GuildTag] { onOpen(tag); });
  });
  noGuild_->SetActive(guilds.empty());
}

void GuildLobbyView::SetUpHook_() {
  // The dots start dark until someone reports news through the same setters.
  EnableBulletinRedDot(false);
  EnableChatRoomRedDot(false);
  Hide();
}

void GuildLobbyView::SetDetailCard(const GuildDetailCardData& data) {
  badge_->SetSprite(data.Badge);
  guildName_->SetLiteralText(data.GuildName);
  onlinePlayers_->SetLiteralText(data.OnlinePlayers);
  trophies_->SetText(std::to_string(data.Trophies));
}

void GuildLobbyView::SetApplicationCount(int count, const std::string& text) {
  applicationsDot_->SetCount(count);
  applications_->SetText(text);
  // The count picks one of two lines. With 2 waiting, the applications text shows and the hint
  // goes; with 0 or less the hint comes back and the text stays hidden, although it was set.
  applications_->SetVisible(count > 0);
  hint_->SetVisible(count <= 0);
}

void GuildEventCueView::Open(const std::string& content, bool isGoodThing) {
  content_->SetText(content);
  good_->SetActive(isGoodThing);
  bad_->SetActive(!isGoodThing);
  Show();
}

void GuildMemberView::SetUpHook_() {
  // The anchor's position is read at the press and not at setup, so a row that has moved since
  // then reports where it is now.
  row_->RegisterOnClick([this] { onClick_(anchor_->Rect().WorldPosition()); });
}

void GuildMemberView::SetData(const GuildMemberRowData& data) {
  avatar_->SetSprite(data.Avatar);
  // The first three wear their medals; any other place shows its number.
  const bool hasMedal = data.Rank >= 1 && data.Rank <= Count(medals_);
  // Ranks start at 1 and indices at 0. With three medals, rank 2 lights only medals_[1]; rank 4,
  // or the default 0, lights none and leaves the number showing. The loop also switches medals
  // off, which matters when a row is filled again with another member.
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
  // Quit decides whether either of these two buttons shows, and CanQuit decides which. Quit
  // without CanQuit gives the can-not-quit button; without Quit neither shows, whatever CanQuit
  // says.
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
    // The member is copied into the handler, so the click still has it when the caller's rows are
    // gone. The row adds only the position.
    row.RegisterOnClick([onClick, member = data.Member](Vec2 anchor) { onClick(member, anchor); });
  });
}

void GuildMemberMenuView::Open(Vec2 worldPoint, bool canSpectate, bool canChangeRole, bool canKick) {
  // The three flags settle the buttons before the menu shows. The identity button has no flag, so
  // it is offered for each member alike.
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
    // A pick runs the role's callback and nothing else; hiding the panel afterwards is up to that
    // callback.
    button.Set(role.first, role.second);
  });
  Show();
}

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
    // Each handler takes its own copy of the tag, so an answer names the applicant and not a place
    // in the list, which shifts as applications are answered.
    const std::string tag = data.Application.PlayerTag;
    row.RegisterOnClickInfo([info = actions.Info, tag] { info(tag); });
    row.RegisterOnClickAgree([agree = actions.Agree, tag] { agree(tag); });
    row.RegisterOnClickReject([reject = actions.Reject, tag] { reject(tag); });
  });
  empty_->SetActive(rows.empty());
  // Reject-all, the list's one action, shows only over applications.
  actions_->SetActive(!rows.empty());
}

void GuildBadgeCellView::Set(const Sprite& badge, Callback<> action) {
  badge_->SetSprite(badge);
  button_->RegisterOnClick(std::move(action));
}

void GuildFormOption::Select(int value) {
  // Compares only the number in each pair. With the values 10, 20 and 30, Select(20) gives index
  // 1, while Select(25) finds nothing and gives 0. An empty list also ends at 0.
  const auto found = std::ranges::find(Values, value, &std::pair<int, std::string>::first);
  Index = found == Values.end() ? 0 : static_cast<int>(found - Values.begin());
}

void GuildFormOption::Step(int step) {
  const int count = Count(Values);
  // The remainder of a negative number is negative in C++, so count is added before the second
  // one. With 4 values, stepping -1 from 0 gives -1, then 3; stepping 1 from 3 gives 0. The check
  // on count keeps the division from being by zero.
  if (count > 0) Index = ((Index + step) % count + count) % count;
}

void GuildFormView::SetUpHook_() {
  for (int row = 0; row < Count(optionRows_); ++row) {
    optionRows_[row].RegisterOnSwitchOption([this, row](SwitchOptionState state) {
      // Whatever is not NextOption steps back. Step changes the stored index first, then
      // ShowOption_ draws that row from it; the other order would show the old choice.
      At(options_, row).Step(state == SwitchOptionState::NextOption ? 1 : -1);
      ShowOption_(row);
    });
  }
  close_->RegisterOnClick([this] { Hide(); });
  // Open and review are two sides of one choice, so both go through SetInvitedOnly_, which moves
  // the marks together.
  open_->RegisterOnClick([this] { SetInvitedOnly_(false); });
  review_->RegisterOnClick([this] { SetInvitedOnly_(true); });
  Hide();
}

void GuildFormView::Open(const GuildFormData& data, const std::vector<std::pair<int, Sprite>>& badges) {
  title_->SetTextByKey(data.IsFounding ? "GuildCreate" : "GuildSetting");
  name_->SetVisible(data.IsFounding);
  // Both name widgets get the name and just one is visible, so Name() reads the guild's name from
  // the input even when the input is hidden.
  name_->SetText(data.Name);
  fixedName_->SetVisible(!data.IsFounding);
  fixedName_->SetLiteralText(data.Name);
  description_->SetText(data.Description);
  priceRow_->SetActive(data.IsFounding);
  price_->SetText(data.Price);
  price_->SetColor(data.PriceColor);
  confirmLabel_->SetTextByKey(data.IsFounding ? "GuildCreate" : "GuildSave");
  badges_.Show(badges, [this](GuildBadgeCellView& cell, const std::pair<int, Sprite>& badge) {
    // The pair is captured by copy, since a cell may be pressed long after the badges vector is
    // gone.
    cell.Set(badge.second, [this, badge] { SelectBadge_(badge.first, badge.second); });
  });
  // The data carries only the badge's number, so the list is searched for the sprite that goes
  // with it.
  for (const auto& [id, sprite] : badges) {
    if (id == data.BadgeID) SelectBadge_(id, sprite);
  }
  SetInvitedOnly_(data.InvitedOnly);
  // Has to come before the loop below, because ShowOption_ reads options_ and not data.
  options_ = data.Options;
  for (int row = 0; row < Count(optionRows_); ++row) ShowOption_(row);
  Show();
}

void GuildFormView::ShowOption_(int row) {
  const GuildFormOption& option = At(options_, row);
  // An empty row is drawn as blank text. The test comes first because even index 0 is out of range
  // there.
  optionRows_[row].SetContent(option.Values.empty() ? std::string() : At(option.Values, option.Index).second);
}

void GuildFormView::SelectBadge_(int badgeId, const Sprite& sprite) {
  // Number and picture change together, so BadgeID() answers for the badge that is drawn.
  badgeId_ = badgeId;
  badge_->SetSprite(sprite);
}

void GuildFormView::SetInvitedOnly_(bool invitedOnly) {
  invitedOnly_ = invitedOnly;
  openOn_->SetActive(!invitedOnly);
  reviewOn_->SetActive(invitedOnly);
}

}  // namespace zandrel
