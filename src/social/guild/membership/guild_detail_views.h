// A guild's detail, with its members. Guild and player names are other players' text: drawn literally.
#pragma once

#include <string>
#include <vector>

#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "social/guild/model/guild_cache.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// What one row shows. Role and last login arrive as finished texts; the view itself turns the rank
// and the trophies into text.
struct GuildMemberRowData {
  GuildMemberInfo Member;
  Sprite Avatar;
  // Counts from 1. The default 0 earns no medal and is drawn as the number 0.
  int Rank = 0;
  std::string RoleText;
  std::string LastLoginText;
  // Gates IsOnline and CanSpectate: while false, both marks stay hidden whatever those two say.
  bool IsInGuildLook = false;
  bool IsOnline = false;
  bool IsSelf = false;
  bool CanSpectate = false;
};

// One row of the member list. SetUpHook_ wires the button to look up onClick_ at each tap, so a
// later RegisterOnClick replaces the action without touching the button.
class GuildMemberView : public UIViewBase {
 public:
  void SetData(const GuildMemberRowData& data);
  void RegisterOnClick(Callback<Vec2> action) { onClick_ = std::move(action); }

 private:
  void SetUpHook_() override;
  Child<UIButtonView> row_{this, "row"};
  Child<Object> own_{this, "own"};
  Child<Image> avatar_{this, "avatar"};
  // Index 0 is the medal of first place, so the order of these children decides which medal a rank
  // gets.
  Children<Object> medals_{this, "medal"};
  Child<UITextView> rank_{this, "rank"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> role_{this, "role"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UITextView> seen_{this, "seen"};
  Child<Object> online_{this, "online"};
  Child<Object> fighting_{this, "fighting"};
  // Only its position is used: the point the click action receives.
  Child<Object> anchor_{this, "anchor"};
  Callback<Vec2> onClick_;
};

// MemberCount and RequiredPlayerLv arrive as finished texts, while Trophies and RequiredTrophies
// are plain numbers that the view formats.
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
  std::string RequiredPlayerLv;
};

// Which buttons a viewer gets.
struct GuildDetailOptions {
  bool Join = false;
  bool Applied = false;
  bool Quit = false;
  // Counts only together with Quit: true shows the quit button, false the can-not-quit one.
  bool CanQuit = false;
  bool Invite = false;
  bool Applications = false;
  bool Settings = false;
};

// The guild's header, buttons and member list. SetGuildInfo, SetOptions and SetMembers write to
// separate children, so they need no order among themselves and one part can be refreshed alone.
class GuildDetailView : public UIViewBase {
 public:
  void SetGuildInfo(const GuildDetailData& data);
  void SetOptions(const GuildDetailOptions& options);
  // The action receives the tapped row's member and the world position of that row's anchor.
  void SetMembers(const std::vector<GuildMemberRowData>& rows, Callback<const GuildMemberInfo&, Vec2> onClick);
  void RegisterOnClickClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickJoin(Callback<> action) { join_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickApplied(Callback<> action) { applied_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickQuit(Callback<> action) { quit_->RegisterOnClick(std::move(action)); }
  // A separate button stands in for quit, so the refusal gets its own action and the quit action
  // needs no check of CanQuit.
  void RegisterOnClickCanNotQuit(Callback<> action) { canNotQuit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickInvite(Callback<> action) { invite_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickApplications(Callback<> action) { applications_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickSettings(Callback<> action) { settings_->RegisterOnClick(std::move(action)); }
  void SetApplicationCount(int count) { applicationsDot_->SetCount(count); }

 private:
  // Starts hidden, and no setter here shows it, so whoever fills the view must also show it.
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

}  // namespace zandrel
