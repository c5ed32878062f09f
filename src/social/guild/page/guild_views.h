// The guild's views: the three pages of the Community page, the guild cards, the event cue, and the panels that open
// over the lobby (a guild's detail with its members, a member's menu, the roles, the applications and the form that
// founds a guild or changes its settings). Guild and player names are other players' text: drawn literally.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "social/guild/model/guild_cache.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/options.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/tap_outside_tip.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One line of text filled by the caller. The view starts hidden and has no button of its own, so
// showing and hiding it is the owner's work.
class GuildLockedView : public UIViewBase {
 public:
  void SetDescription(const std::string& text) { description_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }
  Child<UITextView> description_{this, "description"};
};

// Plain values for one card, with no link back to the guild's model. MemberCount and Policy are
// finished texts; Trophies is formatted when the card is filled. GuildTag stays undrawn and serves
// as the key that a click reports.
struct GuildCardData {
  std::string GuildTag;
  Sprite Badge;
  std::string Name;
  std::string MemberCount;
  int Trophies = 0;
  std::string Policy;
};

class GuildCardContentView : public UIViewBase {
 public:
  void SetData(const GuildCardData& data);
  // Takes an action without arguments, because the card does not keep its data after SetData. The
  // caller binds what the click should carry.
  void RegisterOnClick(Callback<> action) { detail_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> detail_{this, "detail"};
  Child<Image> badge_{this, "badge"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> members_{this, "members"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> policy_{this, "policy"};
};

// Without a guild: the recommended or searched guilds, the search, the refresh and the founding.
class GuildRecommendedView : public UIViewBase {
 public:
  // Fills the cards and settles the no-guild object in one call, so the two cannot disagree.
  // onOpen gets the tag of the card that was pressed.
  void SetGuilds(const std::vector<GuildCardData>& guilds, Callback<const std::string&> onOpen);
  // Passes the share straight to the bar's fill. The view has no timer, so the caller runs the
  // cooldown and calls this as it changes.
  void SetCoolDownBar(float share) { coolDown_->SetFillAmount(share); }
  // Returns a reference to the input's text as it stands; copy it if it must outlast further
  // typing.
  const std::string& KeyWord() const { return keyWord_->GetText(); }
  void RegisterOnClickSearch(Callback<> action) { search_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickRefresh(Callback<> action) { refresh_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCreate(Callback<> action) { create_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickIntro(Callback<> action) { intro_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickFilter(Callback<> action) { filter_->RegisterOnClick(std::move(action)); }

 private:
  // Hidden until the owner shows it, so the page does not flash up before there are guilds to
  // draw.
  void SetUpHook_() override { Hide(); }
  Child<UIInputView> keyWord_{this, "keyword"};
  Child<UIButtonView> search_{this, "search"};
  Child<UIButtonView> refresh_{this, "refresh"};
  Child<Box> coolDown_{this, "refresh/cool_down"};
  Child<UIButtonView> create_{this, "create"};
  Child<UIButtonView> intro_{this, "intro"};
  Child<UIButtonView> filter_{this, "filter"};
  ViewList<GuildCardContentView> guilds_{this, "guilds", "social/guild/card"};
  Child<Object> noGuild_{this, "no_guild"};
};

// The search's conditions: policy, join type, member count and language, and only the guilds the player can join.
class GuildSearchConditionView : public UIViewBase {
 public:
  // Doubles as the index into rows_. A new row needs a value here and an option child at the same
  // place, or the texts and arrow presses land on the wrong condition.
  enum Row { Policy, JoinType, MemberCount, Language };
  // Row texts come in ready to draw. The form does not know which values a row has, so after an
  // arrow press the listener picks the next one and calls this.
  void SetRow(Row row, const std::string& text) { rows_[row].SetContent(text); }
  // Sets the picture of the tick only. Pressing it calls the registered action, which has to call
  // back here with the new state.
  void SetOnlyJoinable(bool tick) { onlyJoinable_->SetTick(tick); }
  void RegisterOnSwitch(Callback<Row, SwitchOptionState> action) { onSwitch_ = std::move(action); }
  void RegisterOnClickOnlyJoinable(Callback<> action) { onlyJoinable_->RegisterOnTickButtonClick(std::move(action)); }
  void RegisterOnClickSearch(Callback<> action) { search_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  Children<OptionView> rows_{this, "option"};
  Child<TickOptionView> onlyJoinable_{this, "only_joinable"};
  Child<UIButtonView> search_{this, "search"};
  Child<UIButtonView> close_{this, "close"};
  // One listener for all rows; the row number tells it which condition to change. It has to be
  // registered before an arrow can be pressed.
  Callback<Row, SwitchOptionState> onSwitch_;
};

// The values of the lobby's card. The caller builds the two texts, and only the trophies are
// formatted by the view.
struct GuildDetailCardData {
  Sprite Badge;
  std::string GuildName;  // "name (n/max)"
  std::string OnlinePlayers;
  int Trophies = 0;
};

// In a guild: its card, and the buttons of the chat room, the bulletin, the login awards and the guild's store, each
// chat, bulletin and login award with its dot.
class GuildLobbyView : public UIViewBase {
 public:
  // Touches the card's four values only. The dots and the application line have setters of their
  // own, so either part can be refreshed without the other.
  void SetDetailCard(const GuildDetailCardData& data);
  void RegisterOnClickSelfGuildButton(Callback<> action) { selfGuild_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickChatRoomButton(Callback<> action) { chatRoomBtn_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickBulletinButton(Callback<> action) { bulletinBtn_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickGuildStoreButton(Callback<> action) { guildStoreBtn_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickGuildLoginAwardButton(Callback<> action) {
    guildLoginAwardBtn_->RegisterOnClick(std::move(action));
  }
  void EnableBulletinRedDot(bool enable) { bulletinRedDotObject_->SetActive(enable); }
  void EnableLoginRedDot(bool enable) { loginRedDotObject_->SetActive(enable); }
  void EnableChatRoomRedDot(bool enable) { chatRoomDotObject_->SetActive(enable); }
  // The players waiting for an answer to their applications, and the line that says so; none shows the card's usual
  // hint.
  void SetApplicationCount(int count, const std::string& text);
  void RegisterOnClickGuildWarButton(Callback<> action) { guildWar_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  Child<UIButtonView> guildWar_{this, "guild_war"};
  Child<Image> badge_{this, "badge"};
  Child<UITextView> guildName_{this, "guild_name"};
  Child<UITextView> onlinePlayers_{this, "online"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UIButtonView> selfGuild_{this, "self_guild"};
  Child<UIButtonView> chatRoomBtn_{this, "chat_room"};
  Child<UIButtonView> bulletinBtn_{this, "bulletin"};
  Child<UIButtonView> guildStoreBtn_{this, "guild_store"};
  Child<UIButtonView> guildLoginAwardBtn_{this, "login_award"};
  Child<Object> bulletinRedDotObject_{this, "bulletin/dot"};
  Child<Object> loginRedDotObject_{this, "login_award/dot"};
  Child<Object> chatRoomDotObject_{this, "chat_room/dot"};
  // Shares its role with applications_: SetApplicationCount shows one of the two and hides the
  // other.
  Child<UITextView> hint_{this, "hint"};
  Child<UITextView> applications_{this, "applications"};
  Child<RedDotView> applicationsDot_{this, "applications_dot"};
};

class GuildEventCueView : public UIViewBase {
 public:
  // Sets the text, turns on one of the good and bad marks and the other off, then shows the view.
  // The class has no close button and no timer, so the owner decides when the cue goes away.
  void Open(const std::string& content, bool isGoodThing);

 private:
  void SetUpHook_() override { Hide(); }
  Child<UITextView> content_{this, "content"};
  Child<Object> good_{this, "good"};
  Child<Object> bad_{this, "bad"};
};

// What a member row draws, together with the member itself, which a click hands on whole so that
// the listener need not look it up again.
struct GuildMemberRowData {
  GuildMemberInfo Member;
  Sprite Avatar;
  // Counts from 1. A rank no higher than the number of medals shows a medal, and any other, the
  // default 0 included, shows as a number.
  int Rank = 0;
  std::string RoleText;
  std::string LastLoginText;
  // Gates the two flags IsOnline and CanSpectate: while it is false neither mark shows, even when
  // they are set.
  bool IsInGuildLook = false;
  bool IsOnline = false;
  bool IsSelf = false;
  bool CanSpectate = false;
};

class GuildMemberView : public UIViewBase {
 public:
  void SetData(const GuildMemberRowData& data);
  // The action gets the world position of the row's anchor, ready for a menu to open there. It
  // replaces the one before and is looked up at the press, so a row can be given a new listener
  // without wiring its button again.
  void RegisterOnClick(Callback<Vec2> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override;
  Child<UIButtonView> row_{this, "row"};
  Child<Object> own_{this, "own"};
  Child<Image> avatar_{this, "avatar"};
  // Their number sets how many top ranks wear a medal. SetData counts them and does not assume
  // three.
  Children<Object> medals_{this, "medal"};
  Child<UITextView> rank_{this, "rank"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> role_{this, "role"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> seen_{this, "seen"};
  Child<Object> online_{this, "online"};
  Child<Object> fighting_{this, "fighting"};
  // Used only for its position, which goes out with the click.
  Child<Object> anchor_{this, "anchor"};
  Callback<Vec2> onClick_;
};

// The texts of a guild's detail. Only the two trophy numbers are formatted by the view; the rest
// arrives ready. Name, description and tag are drawn literally, while the other texts are set the
// usual way.
struct GuildDetailData {
  Sprite Badge;
  std::string Name;
  std::string Description;
  std::string MemberCount;
  int Trophies = 0;
  std::string Language;
  std::string Policy;
  std::string JoinType;
  int RequiredTrophies = 0;
  std::string GuildTag;
  // A finished text, unlike RequiredTrophies, so the caller chooses its wording.
  std::string RequiredPlayerLv;
};

// Which buttons a viewer gets.
struct GuildDetailOptions {
  bool Join = false;
  bool Applied = false;
  // Opens the place for quitting; CanQuit then picks the button. CanQuit alone shows nothing.
  bool Quit = false;
  bool CanQuit = false;
  bool Invite = false;
  bool Applications = false;
  bool Settings = false;
};

// The detail is filled in separate parts, info, options and members, so each can be refreshed
// alone. None of the setters shows the view, which starts hidden, so the owner fills it and then
// shows it.
class GuildDetailView : public UIViewBase {
 public:
  void SetGuildInfo(const GuildDetailData& data);
  void SetOptions(const GuildDetailOptions& options);
  // onClick gets the member and a world position, which are what the owner needs to remember the
  // member and open GuildMemberMenuView beside the row.
  void SetMembers(const std::vector<GuildMemberRowData>& rows, Callback<const GuildMemberInfo&, Vec2> onClick);
  // This view does not hide itself on close, unlike the roles, applications and form panels, so
  // the action has to do it.
  void RegisterOnClickClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickJoin(Callback<> action) { join_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickApplied(Callback<> action) { applied_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickQuit(Callback<> action) { quit_->RegisterOnClick(std::move(action)); }
  // A button of its own, so a press by someone who may not quit can be answered differently from a
  // real quit.
  void RegisterOnClickCanNotQuit(Callback<> action) { canNotQuit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickInvite(Callback<> action) { invite_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickApplications(Callback<> action) { applications_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickSettings(Callback<> action) { settings_->RegisterOnClick(std::move(action)); }
  // Sets the dot only. Whether the applications button shows is decided by SetOptions.
  void SetApplicationCount(int count) { applicationsDot_->SetCount(count); }

 private:
  void SetUpHook_() override { Hide(); }
  Child<UIButtonView> close_{this, "close"};
  Child<Image> badge_{this, "badge"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> description_{this, "description"};
  Child<UITextView> memberCount_{this, "member_count"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> language_{this, "language"};
  Child<UITextView> policy_{this, "policy"};
  Child<UITextView> joinType_{this, "join_type"};
  Child<UITextView> requiredTrophies_{this, "required_trophies"};
  Child<UITextView> guildTag_{this, "guild_tag"};
  Child<UITextView> requiredLevel_{this, "required_level"};
  Child<UIButtonView> join_{this, "join"};
  Child<UIButtonView> applied_{this, "applied"};
  Child<UIButtonView> quit_{this, "quit"};
  Child<UIButtonView> canNotQuit_{this, "can_not_quit"};
  Child<UIButtonView> invite_{this, "invite"};
  Child<UIButtonView> applications_{this, "applications"};
  Child<UIButtonView> settings_{this, "settings"};
  Child<RedDotView> applicationsDot_{this, "applications/dot"};
  ViewList<GuildMemberView> members_{this, "members", "social/guild/member"};
};

// A member's options beside the row: the card, watching, the roles and the kick.
class GuildMemberMenuView : public TapOutsideTipView {
 public:
  // Sets the buttons for one member and shows the menu at the point. The menu does not keep the
  // member and its click actions take no argument, so the listener must remember whose row was
  // pressed before opening it.
  void Open(Vec2 worldPoint, bool canSpectate, bool canChangeRole, bool canKick);
  void RegisterOnClickIdentity(Callback<> action) { identity_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickWatch(Callback<> action) { watch_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickChangeRole(Callback<> action) { changeRole_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickKick(Callback<> action) { kick_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> identity_{this, "identity"};
  Child<UIButtonView> watch_{this, "watch"};
  Child<UIButtonView> changeRole_{this, "change_role"};
  Child<UIButtonView> kick_{this, "kick"};
};

class GuildRoleButtonView : public UIViewBase {
 public:
  // The button knows nothing of roles: the text says what is offered and the action does it.
  // Setting it again replaces both.
  void Set(const std::string& text, Callback<> action);

 private:
  Child<UIButtonView> button_{this, "button"};
  Child<UITextView> label_{this, "button/label"};
};

class GuildChangeMemberRoleView : public UIViewBase {
 public:
  // Each pair is one button, its text and what pressing it does. The caller leaves out roles that
  // may not be given, because the panel shows the list as it comes.
  void Open(const std::string& title, const std::vector<std::pair<std::string, Callback<>>>& roles);

 private:
  void SetUpHook_() override;
  Child<UITextView> title_{this, "title"};
  Child<UIButtonView> close_{this, "close"};
  ViewList<GuildRoleButtonView> roles_{this, "roles", "social/guild/role_button"};
};

// One waiting player. Application.PlayerTag is not drawn; it is what the row's three buttons
// report.
struct JoinApplicationRowData {
  JoinApplication Application;
  Sprite Avatar;
  std::string LastLoginText;
};

// A row with three buttons whose actions take no argument. GuildJoinApplicationView binds the
// applicant's tag into them as it fills the row.
class JoinApplicationView : public UIViewBase {
 public:
  void SetData(const JoinApplicationRowData& data);
  void RegisterOnClickInfo(Callback<> action) { info_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickAgree(Callback<> action) { agree_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickReject(Callback<> action) { reject_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> info_{this, "info"};
  Child<Image> avatar_{this, "avatar"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> seen_{this, "seen"};
  Child<UIButtonView> agree_{this, "agree"};
  Child<UIButtonView> reject_{this, "reject"};
};

class GuildJoinApplicationView : public UIViewBase {
 public:
  // One set of handlers for the whole list. Each is called with the tag of the player whose row
  // was pressed.
  struct Actions {
    Callback<const std::string&> Info;
    Callback<const std::string&> Agree;
    Callback<const std::string&> Reject;
  };
  // An answer does not remove its row here. The caller has to pass the remaining applications
  // again, which also updates the empty note and the actions.
  void SetApplications(const std::vector<JoinApplicationRowData>& rows, const Actions& actions);
  // Kept apart from Actions because it concerns the whole list and carries no tag.
  void RegisterOnClickRejectAll(Callback<> action) { rejectAll_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> rejectAll_{this, "reject_all"};
  Child<Object> actions_{this, "actions"};
  ViewList<JoinApplicationView> applications_{this, "applications", "social/guild/application"};
  Child<Object> empty_{this, "no_application"};
};

class GuildBadgeCellView : public UIViewBase {
 public:
  // The cell draws a badge but does not know its number; the form binds that into the action.
  void Set(const Sprite& badge, Callback<> action);

 private:
  Child<UIButtonView> button_{this, "button"};
  Child<Image> badge_{this, "badge"};
};

// One row of choices: its values and their texts. The arrows wrap at both ends.
struct GuildFormOption {
  // The first half is the number that Value() gives back, the second the text that the row shows.
  std::vector<std::pair<int, std::string>> Values;
  // A place in Values, not the value itself. While Values is not empty it must stay within it, as
  // Select and Step see to; setting it or changing Values by hand can break that.
  int Index = 0;
  // With the values 10, 20 and 30 and index 1 this gives 20. An empty row gives 0, which looks the
  // same as a choice worth 0.
  int Value() const { return Values.empty() ? 0 : At(Values, Index).first; }
  // The value, or the first when it is not among them.
  void Select(int value);
  // Takes any signed number of places and leaves an empty row as it is.
  void Step(int step);
};

// Founding a guild, or changing the own guild's settings: the name is typed only when founding.
struct GuildFormData {
  // The place of each choice in Options and, by the same number, in the form's option rows.
  // Changing the order means changing the layout with it.
  enum Row { Policy, RequiredTrophies, RequiredPlayerLv, Language };
  bool IsFounding = true;
  std::string Name;
  std::string Description;
  // Must be among the badges passed to Open for the form to select it.
  int BadgeID = 0;
  bool InvitedOnly = false;
  std::string Price;                       // Founding only.
  Color PriceColor;                        // Whether the player's credits reach it.
  std::array<GuildFormOption, 4> Options;  // By Row, each at its current value.
};

// Holds a draft. Open loads it, the arrows, badge cells and entry buttons change it, and the owner
// reads it through the getters when confirm is pressed. Nothing is written back to the data given
// to Open, so closing simply leaves the changes unused until the next opening loads new ones.
class GuildFormView : public UIViewBase {
 public:
  void Open(const GuildFormData& data, const std::vector<std::pair<int, Sprite>>& badges);
  // Gives the text as typed; any trimming or length check is the caller's.
  std::string Name() const { return name_->GetText(); }
  std::string Description() const { return description_->GetText(); }
  int BadgeID() const { return badgeId_; }
  bool InvitedOnly() const { return invitedOnly_; }
  // Turns the row's place into its number, so callers work with values such as a trophy limit and
  // not with indices.
  int OptionValue(GuildFormData::Row row) const { return options_[row].Value(); }
  // Confirming does not hide the form. The action reads the getters and decides when to close it,
  // so the draft is still there if the request fails.
  void RegisterOnClickConfirm(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  void SelectBadge_(int badgeId, const Sprite& sprite);
  void SetInvitedOnly_(bool invitedOnly);
  void ShowOption_(int row);

  Child<UITextView> title_{this, "title"};
  // The loops over these rows use the same index in options_, so the layout may have at most four
  // of them.
  Children<OptionView> optionRows_{this, "option"};
  // The form's own copy of the choices, changed by the arrows and replaced whole at each opening.
  std::array<GuildFormOption, 4> options_;
  Child<UIButtonView> close_{this, "close"};
  Child<UIInputView> name_{this, "name"};
  // Stands in for the name input when settings are changed, so the name can be read but not typed.
  Child<UITextView> fixedName_{this, "fixed_name"};
  Child<UIInputView> description_{this, "description"};
  Child<Image> badge_{this, "badge"};
  ViewList<GuildBadgeCellView> badges_{this, "badges", "social/guild/badge_cell"};
  Child<UIButtonView> open_{this, "open"};
  Child<UIButtonView> review_{this, "review"};
  Child<Object> openOn_{this, "open/on"};
  Child<Object> reviewOn_{this, "review/on"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UITextView> confirmLabel_{this, "confirm/label"};
  Child<UITextView> price_{this, "price"};
  Child<Object> priceRow_{this, "price_row"};
  // Written through SelectBadge_, which changes the picture with it.
  int badgeId_ = 0;
  // Written through SetInvitedOnly_, which moves the two marks with it.
  bool invitedOnly_ = false;
};

}  // namespace zandrel
