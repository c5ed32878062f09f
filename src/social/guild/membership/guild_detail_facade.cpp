/*
 * Runs the guild panel and the flows that start from it as chains of requests: a click registers
 * an answer callback on a command, sends it, and the answer shows a message, redraws or tells a
 * listener. Opening a guild first asks for its identity, then for its members' battle states, and
 * only then draws from the local models. The open tag, the own-guild flag, the menu's member and
 * the founding flag are shared state that later clicks and refreshes read, so each is set before
 * the view that depends on it is used. SetUp must run before the menu and the form can act.
 */
#include "social/guild/membership/guild_detail_facade.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/arena_standing.h"
#include "app/model/arena_tables.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "app/platform/gallery_facade.h"
#include "app/store_observer.h"
#include "battle/model/guild_badges.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "engine/base/log.h"
#include "engine/text/markup.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "lobby/model/links.h"
#include "lobby/prepare_battle_observer.h"
#include "social/guild/membership/guild_application_views.h"
#include "social/guild/membership/guild_detail_views.h"
#include "social/guild/membership/guild_form_views.h"
#include "social/guild/membership/guild_member_menu_views.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

// What the form says, into a new guild's draft or a guild's setting alike.
template <class Settings>
Settings& ReadForm(const GuildFormView& form, Settings& settings) {
  // Works for any type with these seven fields. The guild's name is not among them, so callers set
  // it themselves: the draft takes it from the form, a setting from the guild's identity.
  settings.Policy = form.OptionValue(GuildFormData::Policy);
  settings.Description = form.Description();
  settings.BadgeID = form.BadgeID();
  settings.InvitedOnly = form.InvitedOnly();
  settings.RequiredTrophies = form.OptionValue(GuildFormData::RequiredTrophies);
  settings.RequiredPlayerLv = form.OptionValue(GuildFormData::RequiredPlayerLv);
  settings.Lang = form.OptionValue(GuildFormData::Language);
  return settings;
}

}  // namespace

void GuildApplyJoinTxtModel::RecordApplyJoinInfo(const std::string& guildTag, const std::string& recordTime) const {
  // A guild applied to again (through a link) keeps the time of the first application.
  Update([&](std::vector<ApplyJoinInfo>& infos) {
    // Adds at most one entry per tag, which is what lets IsApplyJoinCooling_ stop at its first
    // match.
    if (std::ranges::find(infos, guildTag, &ApplyJoinInfo::GuildTag) == infos.end())
      infos.push_back({guildTag, recordTime});
  });
}

// Called once an entry has run out. A tag without an entry leaves the list as it is.
void GuildApplyJoinTxtModel::RemoveApplyJoinInfo(const std::string& guildTag) const {
  Update([&](std::vector<ApplyJoinInfo>& infos) {
    std::erase_if(infos, [&](const ApplyJoinInfo& info) { return info.GuildTag == guildTag; });
  });
}

// Binds the buttons whose handlers can stay the same for every guild. They read menuMember_ and
// openTag_ at the time of the click, whereas buttons that need values of the shown guild are bound
// anew by each Show_.
void GuildDetailFacade::SetUp() {
  view_->RegisterOnClickClose([this] {
    // The listener learns whether the panel being closed showed the player's own guild.
    onRefreshRelated_(openSelfGuild_);
    ClosePanel();
  });
  view_->RegisterOnClickApplied([this] { Toast_("GuildApplyCooldown"); });
  view_->RegisterOnClickCanNotQuit([this] { popUp_->PopUpMessageWithKey("GuildAppointSomeoneLeaderInfo"); });
  menu_->RegisterOnClickIdentity([this] {
    menu_->Hide();
    onOpenIdentity_(menuMember_.PlayerTag);
  });
  menu_->RegisterOnClickWatch([this] {
    menu_->Hide();
    // The battle state is read again at the click, since the battle may have ended while the menu
    // was open. If the member can no longer be watched, the menu just closes.
    const PlayerBattleStateInfo state = battleStates_->GetPlayerBattleStateInfo(menuMember_.PlayerTag);
    if (state.CanSpectate) battles_->StartSpectateBattle(state.RoomID, state.PlayerIndex);
  });
  menu_->RegisterOnClickChangeRole([this] {
    menu_->Hide();
    ChangeRole_(openTag_, menuMember_);
  });
  menu_->RegisterOnClickKick([this] {
    menu_->Hide();
    Kick_(openTag_, menuMember_);
  });
  form_->RegisterOnClickConfirm([this] { CreateGuild_(); });
}

void GuildDetailFacade::OnUpdate(float) {
  // A settings form must not get past this line, or the own guild's values would turn up in the
  // next founding form.
  if (!formIsFounding_ || !form_->IsActive()) return;
  draft_.GuildName = form_->Name();
  ReadForm(*form_, draft_);
}

void GuildDetailFacade::OpenPanel(const std::string& guildTag) { Open_(guildTag, true); }

void GuildDetailFacade::Open_(const std::string& guildTag, bool withCooling) {
  // Two requests follow one another, because Show_ reads both the guild and the battle states. For
  // a guild that does not exist, a toast and the listener take the place of the drawing.
  getIdentity_->RegisterOnReceiveResult([this, guildTag](bool exists, bool isMyGuild) {
    if (!exists) {
      Toast_("GuildDoesNotExist");
      return onNotExist_(isMyGuild);
    }
    const GuildInfo info = guilds_->GetGuild(guildTag);
    // The answer may say that the guild exists while the local model has no usable entry for it.
    // Then the panel stays as it was and only the log tells.
    if (!GuildParser::GuildIsAvailable(info.Identity.GuildTag)) {
      return LogWarn(" Get GuildInfo failed guild Tag : " + guildTag);
    }
    SerachBattleStateData question{.CanJoinGuild = false,
                                   .PlayerTags = GuildParser::GetAllMemberPlayerTags(info.Members)};
    spectate_->RegisterOnReceiveSpectateBattleInfo([this, guildTag, isMyGuild] { Show_(guildTag, isMyGuild); });
    spectate_->GetSpectateBattleInfos(question);
  });
  // OpenPanel is the one caller that asks for cooling. Reopenings after an answered write or a
  // renewed read go without it.
  withCooling ? getIdentity_->SendWithCooling(guildTag) : getIdentity_->SendWitoutCooling(guildTag);
}

// Redraws from the local models without any request, and does nothing unless the panel is open on
// the own guild.
void GuildDetailFacade::RefreshSelfInfoDirectly() {
  if (openSelfGuild_ && view_->IsActive()) Show_(guilds_->SelfGuildTag(), true);
}

// Draws the panel from what the models already hold, so the guild must have been read before. The
// tag and the own-guild flag are stored because the menu handlers, the settings form and the
// refreshes use them after this call has returned.
void GuildDetailFacade::Show_(const std::string& guildTag, bool isMyGuild) {
  const GuildInfo info = guilds_->GetGuild(guildTag);
  const GuildIdentity& identity = info.Identity;
  openTag_ = guildTag;
  openSelfGuild_ = isMyGuild;
  view_->SetGuildInfo({.Badge = badges_->GetGuildBadge(identity.BadgeID),
                       .Name = identity.Name,
                       .Description = identity.Description,
                       .MemberCount = builder_->GetMemberCountText(identity.Membership),
                       .Trophies = identity.GuildTrophies,
                       .Language = builder_->GetPreferredLanguage(identity.Lang),
                       .Policy = builder_->GetPolicyText(identity.Policy),
                       .JoinType = builder_->GetJoinTypeText(identity.InvitedOnly),
                       .RequiredTrophies = identity.RequiredTrophies,
                       .GuildTag = identity.GuildTag,
                       .RequiredPlayerLv = builder_->GetRequiredPlayerLvText(identity.RequiredPlayerLv)});
  view_->SetOptions(OptionsFor_(identity));
  // These callbacks hold copies of the tag and the requirements, as info is local and gone by the
  // time of a click. Binding them on each drawing keeps them in step with the guild shown.
  view_->RegisterOnClickJoin([this, tag = guildTag, trophies = identity.RequiredTrophies,
                              level = identity.RequiredPlayerLv] { Join_(tag, trophies, level); });
  view_->RegisterOnClickQuit([this, tag = guildTag, id = identity.GuildID] { Quit_(tag, id); });
  view_->RegisterOnClickInvite([this, identity] { Invite_(identity); });
  view_->RegisterOnClickApplications([this, tag = guildTag] { OpenApplications_(tag, true); });
  view_->RegisterOnClickSettings([this, tag = guildTag] { OpenSettings_(tag); });

  // This is the viewer's standing, not the member's, so all rows share the same answer to whether
  // they take the in-guild look.
  const OpenGuildIdentity standing = parser_->GetOpenGuildIdentity(identity);
  std::vector<GuildMemberRowData> rows;
  int rank = 0;
  // Taken by value because the player's own row overwrites the name below, and info is const.
  for (GuildMemberInfo member : info.Members) {
    // The player's own row shows the name and hero of now.
    const bool isSelf = member.PlayerTag == account_->FriendInviteCode;
    const PlayerBattleStateInfo state = battleStates_->GetPlayerBattleStateInfo(member.PlayerTag);
    if (isSelf) member.Name = account_->Name;
    // The rank is the position in info.Members counted from 1, so three members get 1, 2 and 3.
    // Nothing is sorted here: another order in the list means other ranks.
    rows.push_back({.Member = member,
                    .Avatar = isSelf ? skins_->GetSelfHeroHeadIcon(skins_->GetSelfUsingHeroID())
                                     : skins_->GetHeroHeadIconByAvatarID(member.AvatarID),
                    .Rank = ++rank,
                    .RoleText = builder_->GetMemberRoleText(member.Role),
                    .LastLoginText = builder_->GetLastLoginTimeText(member.LastLoginTime, state.IsOnline),
                    .IsInGuildLook = standing >= OpenGuildIdentity::NormalMember,
                    .IsOnline = state.IsOnline,
                    .IsSelf = isSelf,
                    .CanSpectate = state.CanSpectate});
  }
  // The row hands back its member and a position for the menu; the guild's tag is added here,
  // since the menu needs to know which guild the member was shown in.
  view_->SetMembers(rows, [this, guildTag](const GuildMemberInfo& member, Vec2 anchor) {
    OpenMemberMenu_(guildTag, member, anchor);
  });
  view_->Show();
}

// Tells whether an application to this guild is still within its hour, and drops the entry once it
// is not. Applied at 12:00:00, it still counts at 13:00:00, because the limit itself is included;
// at 13:00:01 the entry goes and the answer is false.
bool GuildDetailFacade::IsApplyJoinCooling_(const std::string& guildTag) {
  for (const ApplyJoinInfo& info : applyJoin_.Load()) {
    if (info.GuildTag != guildTag) continue;
    const DateTime applied = DateTimeConverter::ConvertTextToDateTime(info.RecordTime);
    if (clock_->GetAccuracyServerTime() <= applied.AddSeconds(GuildApplyJoinTxtModel::kCoolDownSeconds)) return true;
    // Returning right after the removal keeps the loop from going on over a list that may just
    // have changed.
    applyJoin_.RemoveApplyJoinInfo(guildTag);
    return false;
  }
  return false;
}

// Turns the viewer's standing into the buttons to show. The >= tests need the enumerators of
// OpenGuildIdentity to rise with rank, so a new one must be put in its proper place. A standing
// that matches none of the tests leaves the options at their defaults.
GuildDetailOptions GuildDetailFacade::OptionsFor_(const GuildIdentity& identity) {
  using enum OpenGuildIdentity;
  const OpenGuildIdentity standing = parser_->GetOpenGuildIdentity(identity);
  GuildDetailOptions options;
  if (standing == HaveNoGuild) {
    // Applied and Join exclude each other, so a player without a guild sees one of the two. The
    // check may also remove an entry that has run out.
    options.Applied = IsApplyJoinCooling_(identity.GuildTag);
    options.Join = !options.Applied;
  }
  if (standing >= NormalMember) {
    options.Quit = true;
    // A leader can leave only as the last member: with a Membership of 1 this is true, with 2 it
    // is false. For the other members it is always true.
    options.CanQuit = standing != Leader || identity.Membership < 2;
    options.Invite = true;
  }
  if (standing >= CoLeader) {
    // Only a guild that takes members by application has a list to show, so an open guild gives
    // its co-leaders just the settings.
    options.Applications = identity.InvitedOnly;
    options.Settings = true;
  }
  return options;
}

// The game's own gates first; the server has the last word on the rest.
void GuildDetailFacade::Join_(const std::string& guildTag, int requiredTrophies, int requiredPlayerLv) {
  if (!builder_->GuildIsUnLock()) {
    return popUp_->PopUpMessage(texts_->GetTextByKey("GuildUnlockArenaRank_1", GuildBuilder::GuildUnLockLevel()));
  }
  // Meeting a requirement exactly is enough: 1200 trophies against a required 1200 pass, 1199 do
  // not. The first gate missed gives the only message, and nothing is sent.
  if (arena_->GetTrophies() < requiredTrophies) return popUp_->PopUpMessageWithKey("GuildTrophiesRequirement");
  if (account_->PlayerLv < requiredPlayerLv) return popUp_->PopUpMessageWithKey("GuildPlayerLevelsRequirement");
  SendJoin_(guildTag);
}

void GuildDetailFacade::JoinGuildWithHyperLink(const std::string& guildTag) {
  // A link brings only the tag, so there are no trophies or level to compare here as Join_ does.
  if (!builder_->GuildIsUnLock()) {
    return popUp_->PopUpMessage(texts_->GetTextByKey("GuildUnlockArenaRank_1", GuildBuilder::GuildUnLockLevel()));
  }
  SendJoin_(guildTag);
}

void GuildDetailFacade::SendJoin_(const std::string& guildTag) {
  apply_->RegisterOnReciveProtocol([this, guildTag](bool ok, int result, bool isInviteOnly) {
    if (!ok)
      return popUp_->PopUpMessageWithKey(GuildSendCommandResultMsgKeyModel::GetApplyJoinGuildResultMsgKey(result));
    // Recorded before the panel reopens, because drawing it reads this entry to choose between the
    // applied and the join button. The time is the server's, as is the one it is later compared
    // with.
    applyJoin_.RecordApplyJoinInfo(guildTag,
                                   DateTimeConverter::ConvertDateTimeToServerFormat(clock_->GetAccuracyServerTime()));
    popUp_->PopUpMessageWithKey("GuildApplyGuild");
    OpenPanel(guildTag);
    onApplyJoin_(isInviteOnly);
  });
  apply_->Send(guildTag);
}

// Asks first and sends only on confirmation. The tag and the id are copied through the callbacks,
// so the request names the guild that was shown at the click, even if the panel has moved on to
// another.
void GuildDetailFacade::Quit_(const std::string& guildTag, std::uint64_t guildId) {
  dialogs_->ShowDoubleCheckDialog(
      {.UseMsgKey = true, .Content = "GuildLeftTheGuildDoubleConfirm", .OnClickConfirm = [this, guildTag, guildId] {
         leave_->RegisterOnReciveProtocol([this](bool ok, int result) {
           if (!ok)
             return popUp_->PopUpMessageWithKey(GuildSendCommandResultMsgKeyModel::GetLeaveGuildResultMsgKey(result));
           popUp_->PopUpMessageWithKey("GuildLeftTheGuildInfo");
           // The panel closes before the listener hears of the departure, in the same order as in
           // ShowMembershipAsRead.
           ClosePanel();
           onQuit_();
         });
         leave_->Send(guildTag, guildId);
       }});
}

// A desktop has no share sheet: the invitation goes to the clipboard.
void GuildDetailFacade::Invite_(const GuildIdentity& identity) {
  const std::string message = links_->BuildGuildMessage(identity.GuildTag, identity.Name);
  Log(LogLevelEnum::Debug, message);
  AttributionService::SendEvent("af_share", {{"af_description", "1"}});
  NativeShareManager::ShareText(message);
  Toast_("CommunityCopyTag");
}

void GuildDetailFacade::SetApplicationCount(int count) { view_->SetApplicationCount(count); }

// With fromServer false the list is drawn at once from the local model; otherwise the same drawing
// runs when the fetch has ended. The lambda owns a copy of the tag because it can run after this
// call has returned, and it reads the applicants only when it runs, so it sees what was fetched.
void GuildDetailFacade::OpenApplications_(const std::string& guildTag, bool fromServer) {
  const auto show = [this, guildTag] {
    std::vector<JoinApplicationRowData> rows;
    for (const JoinApplication& application : guilds_->ApplicantsList()) {
      // A login 30 seconds ago counts as online, one 31 seconds ago does not. The flag only
      // affects the wording of the last login.
      const bool online = clock_->GetPassSecondWithServerTime(application.LoginTime) < 31;
      // The values are matched by position to the fields of JoinApplicationRowData, so reordering
      // that struct means changing this line too.
      rows.push_back({application, skins_->GetHeroHeadIconByAvatarID(application.AvatarID),
                      builder_->GetLastLoginTimeText(application.LoginTime, online)});
    }
    applications_->SetApplications(rows,
                                   {.Info = [this](const std::string& tag) { onOpenIdentity_(tag); },
                                    .Agree = [this, guildTag](const std::string& tag) { Accept_(guildTag, tag); },
                                    .Reject = [this, guildTag](const std::string& tag) { Reject_(guildTag, tag); }});
    applications_->RegisterOnClickRejectAll([this, guildTag] { RejectAll_(guildTag); });
    applications_->Show();
    // Runs on both paths, after a fetch as well as after a local change, so the listener hears of
    // each new drawing.
    onApplicationsChanged_();
  };
  if (!fromServer) return show();
  // The callback gets no success flag: whatever the model holds when the command ends is what is
  // shown.
  getApplications_->RegisterOnEndOfExecuted(show);
  getApplications_->Send(guildTag);
}

// A request answered leaves the list; one whose answer the server turned down is told so, and the list shows what the
// server then holds, as the request still waiting, or gone where its player joined elsewhere.
void GuildDetailFacade::Accept_(const std::string& guildTag, const std::string& playerTag) {
  accept_->RegisterOnReciveProtocol([this, guildTag, playerTag](bool ok, int result) {
    if (!ok) {
      popUp_->PopUpMessageWithKey(GuildSendCommandResultMsgKeyModel::GetAcceptJoinGuildApplicationResultMsgKey(result));
      return OpenApplications_(guildTag, true);
    }
    // The local removal must come before the redraw, which reads the same list without asking the
    // server; the other way round, the answered request would still be there.
    guilds_->RemoveJoinApplication(playerTag);
    OpenApplications_(guildTag, false);
    // An accepted player changes the members, so the panel is read again too. Reject_ has no such
    // step, as a rejection leaves the members as they were.
    Open_(guildTag, false);
  });
  accept_->Send(guildTag, playerTag);
}

void GuildDetailFacade::Reject_(const std::string& guildTag, const std::string& playerTag) {
  reject_->RegisterOnReciveProtocol([this, guildTag, playerTag](bool ok, int result) {
    if (!ok) {
      popUp_->PopUpMessageWithKey(GuildSendCommandResultMsgKeyModel::GetRejectJoinGuildApplicationResultMsgKey(result));
      return OpenApplications_(guildTag, true);
    }
    guilds_->RemoveJoinApplication(playerTag);
    OpenApplications_(guildTag, false);
  });
  reject_->Send(guildTag, playerTag);
}

// Every request at once goes only once the player has said so.
void GuildDetailFacade::RejectAll_(const std::string& guildTag) {
  // The count serves only the question's wording. The request names just the guild, so it is not
  // bound to the number the player saw.
  const int count = static_cast<int>(guilds_->ApplicantsList().size());
  dialogs_->ShowDoubleCheckDialog(
      {.Content = texts_->GetTextByKey("GuildRejectAllDoubleConfirm_1", count), .OnClickConfirm = [this, guildTag] {
         // Turned down, the list shows what the server still holds.
         rejectAll_->RegisterOnReciveProtocol([this, guildTag](bool ok, int result) {
           if (!ok) {
             popUp_->PopUpMessageWithKey(
                 GuildSendCommandResultMsgKeyModel::GetRejectAllJoinGuildApplicationResultMsgKey(result));
             return OpenApplications_(guildTag, true);
           }
           // The local list is emptied before the redraw, which then shows the notice for no
           // applications.
           guilds_->ClearAllJoinApplication();
           OpenApplications_(guildTag, false);
         });
         rejectAll_->Send(guildTag);
       }});
}

void GuildDetailFacade::OpenSettings_(const std::string& guildTag) {
  const GuildIdentity identity = guilds_->GetGuild(guildTag).Identity;
  // Decides what the shared form does from here on: left true, OnUpdate would copy the guild's
  // settings into the founding draft, and confirming would found a guild instead of saving.
  formIsFounding_ = false;
  form_->Open(
      {.IsFounding = false,
       .Name = identity.Name,
       .Description = identity.Description,
       .BadgeID = identity.BadgeID,
       .InvitedOnly = identity.InvitedOnly,
       .Options = FormOptions_(identity.Policy, identity.RequiredTrophies, identity.RequiredPlayerLv, identity.Lang)},
      Badges_());
}

std::array<GuildFormOption, 4> GuildDetailFacade::FormOptions_(int policy, int requiredTrophies, int requiredPlayerLv,
                                                               int lang) const {
  // The GuildFormData names serve as indexes into this array, so a further row needs both a new
  // name and a larger size, here and in the callers' types.
  std::array<GuildFormOption, 4> options;
  for (int value : GuildBuilder::GetPolicySettingOption())
    options[GuildFormData::Policy].Values.emplace_back(value, builder_->GetPolicyText(value));
  for (const ArenaRankDefineData& rank : ranks_->GetRankDefines()) {
    const int trophies = rank.TrophiesRequired;
    std::vector<std::pair<int, std::string>>& values = options[GuildFormData::RequiredTrophies].Values;
    // Ranks may share a trophy requirement, and each number is offered once, in the order first
    // met: ranks that need 0, 100, 100 and 200 give the choices 0, 100 and 200.
    if (std::ranges::find(values, trophies, &std::pair<int, std::string>::first) == values.end())
      values.emplace_back(trophies, std::to_string(trophies));
  }
  for (int value : GuildBuilder::GetRequiredPlayerLvOption())
    options[GuildFormData::RequiredPlayerLv].Values.emplace_back(value, builder_->GetRequiredPlayerLvText(value));
  // Offers the nine values 0 to 8. A further language needs this bound raised as well as its text.
  for (int value = 0; value <= 8; ++value)
    options[GuildFormData::Language].Values.emplace_back(value, builder_->GetPreferredLanguage(value));
  // Selecting comes last, when all four rows have the values to select from.
  options[GuildFormData::Policy].Select(policy);
  options[GuildFormData::RequiredTrophies].Select(requiredTrophies);
  options[GuildFormData::RequiredPlayerLv].Select(requiredPlayerLv);
  options[GuildFormData::Language].Select(lang);
  return options;
}

// The form opens as the player left it; the price is coloured by whether his credits reach it now.
void GuildDetailFacade::OpenCreateGuild() {
  // With this flag off, RefreshSelfInfoDirectly and ShowApplicationsAsRead leave the panel alone
  // while the player is founding a guild.
  openSelfGuild_ = false;
  // From now on OnUpdate copies the form into draft_, which is also what fills the form just
  // below.
  formIsFounding_ = true;
  const int price = guilds_->GetGuildDefine().CreateGuildCredits;
  form_->Open({.IsFounding = true,
               .Name = draft_.GuildName,
               .Description = draft_.Description,
               .BadgeID = draft_.BadgeID,
               .InvitedOnly = draft_.InvitedOnly,
               .Price = std::to_string(price),
               .PriceColor = store_->GetCurrencyTextColor(CurrencyType::Credit, price),
               .Options = FormOptions_(draft_.Policy, draft_.RequiredTrophies, draft_.RequiredPlayerLv, draft_.Lang)},
              Badges_());
}

// The form founds a guild, or saves the settings of the own guild that the panel shows.
void GuildDetailFacade::CreateGuild_() {
  if (!formIsFounding_) {
    // Only the description is checked, since the name is not taken from the form here but from the
    // guild's present identity.
    if (!textChecker_->CheckDescriptionIsAvaliable(form_->Description())) return;
    const GuildIdentity identity = guilds_->GetGuild(openTag_).Identity;
    GuildSettingInfo setting{.GuildTag = identity.GuildTag, .GuildName = identity.Name};
    ReadForm(*form_, setting);
    // The old InvitedOnly is kept in the callback because the model may already hold the new
    // settings when the answer arrives, and the comparison below would then find no change.
    modify_->RegisterOnReciveProtocol([this, setting, wasInviteOnly = identity.InvitedOnly](bool ok, int result) {
      if (!ok) {
        return popUp_->PopUpMessageWithKey(
            GuildSendCommandResultMsgKeyModel::GetModifyGuildIdentityResultMsgKey(result));
      }
      // A switch in either direction empties the local applications; a save that leaves the join
      // type alone keeps them.
      if (wasInviteOnly != setting.InvitedOnly) guilds_->ClearAllJoinApplication();
      form_->Hide();
      // The panel is read again so that it shows the saved values, using the tag that was sent
      // rather than openTag_, which may have changed in the meantime.
      Open_(setting.GuildTag, false);
      onRefreshRelated_(true);
      onSettingChange_();
    });
    return modify_->Send(setting);
  }
  // The credits first, whatever the name; then the name, then the introduction.
  const int price = guilds_->GetGuildDefine().CreateGuildCredits;
  // Having exactly the price is enough: 1000 credits pay for a price of 1000. The price is read
  // anew here, not taken from the text the form shows.
  if (account_->GetCurrentCurrency(CurrencyType::Credit) < price)
    return popUp_->PopUpMessageWithKey("GuildNotEnoughGoldInfo");
  if (!textChecker_->CheckCreateNameIsAvaliable(form_->Name())) return;
  if (!textChecker_->CheckDescriptionIsAvaliable(form_->Description())) return;
  create_->RegisterOnReciveProtocol([this](bool ok, int result) {
    // A refusal leaves the form open with what the player entered, so that he can change it and
    // confirm again.
    if (!ok) return popUp_->PopUpMessageWithKey(GuildSendCommandResultMsgKeyModel::GetCreateGuildResultMsgKey(result));
    form_->Hide();
    onCreated_();
  });
  // Read from the form itself, the same source that the checks above used, as draft_ holds only
  // what the last OnUpdate copied.
  create_->Send({.GuildName = form_->Name(),
                 .Policy = form_->OptionValue(GuildFormData::Policy),
                 .Description = form_->Description(),
                 .BadgeID = form_->BadgeID(),
                 .InvitedOnly = form_->InvitedOnly(),
                 .RequiredTrophies = form_->OptionValue(GuildFormData::RequiredTrophies),
                 .RequiredPlayerLv = form_->OptionValue(GuildFormData::RequiredPlayerLv),
                 .Lang = form_->OptionValue(GuildFormData::Language)});
}

void GuildDetailFacade::OpenMemberMenu_(const std::string& guildTag, const GuildMemberInfo& member, Vec2 anchor) {
  using enum OpenMemberMenuIdentity;
  // Stored first, because the menu's handlers act on menuMember_ and not on anything passed to
  // Open.
  menuMember_ = member;
  const OpenMemberMenuIdentity standing = parser_->GetOpenMemberMenuIdentity(guildTag, member);
  // The player's own row has no menu and goes straight to the card.
  if (standing == Self) return onOpenIdentity_(member.PlayerTag);
  const bool inOwnGuild = standing != Other;
  // For a member of another guild the battle state is not even looked up, and watching is not
  // offered.
  const bool canSpectate = inOwnGuild && battleStates_->GetPlayerBattleStateInfo(member.PlayerTag).CanSpectate;
  // RolesToGive also supplies the buttons of ChangeRole_, so the menu's flag is true only where
  // that dialog would have at least one role to offer.
  menu_->Open(anchor, canSpectate, !RolesToGive(standing, member.Role).empty(),
              standing == Leader || standing == CoLeader || standing == Elder);
}

void GuildDetailFacade::ChangeRole_(const std::string& guildTag, const GuildMemberInfo& member) {
  // The standing is worked out again, as it may have changed since the menu was opened.
  const OpenMemberMenuIdentity standing = parser_->GetOpenMemberMenuIdentity(guildTag, member);
  // The name is another player's text placed inside a sentence, so any markup in it is escaped to
  // show as plain characters.
  const std::string name = EscapeMarkup(member.Name);
  std::vector<std::pair<std::string, Callback<>>> buttons;
  for (const GuildMemberRole role : RolesToGive(standing, member.Role)) {
    // The button names the role; the sentences name it as what the member becomes.
    const std::string roleText = builder_->GetMemberRoleInSentenceText(role);
    // Three callbacks are nested here: the role button, the confirmation and the server's answer.
    // Each runs after the one around it may be gone, so each holds copies of what it needs, and
    // the member stays the same even if another menu is opened meanwhile.
    buttons.emplace_back(builder_->GetMemberRoleText(role), [this, guildTag, member, role, name, roleText] {
      roles_->Hide();
      // Handing over the leadership has its own question, which needs only the name; the other
      // roles share one that also names the new role.
      dialogs_->ShowDoubleCheckDialog(
          {.Content = role == GuildMemberRole::RoleLeader
                          ? texts_->GetTextByKey("GuildHandOverLeadershipCheck_1", name)
                          : texts_->GetTextByKey("GuildChangePositionCheck_1", name, roleText),
           .OnClickConfirm = [this, guildTag, member, role, name, roleText] {
             modifyRole_->RegisterOnReciveProtocol([this, guildTag, name, roleText](bool ok, int result) {
               if (!ok) {
                 return popUp_->PopUpMessageWithKey(
                     GuildSendCommandResultMsgKeyModel::GetModifyMemberRoleResultMsgKey(result));
               }
               popUp_->PopUpMessage(texts_->GetTextByKey("GuildChangePositionInfo_1", name, roleText));
               Open_(guildTag, false);
             });
             modifyRole_->Send(guildTag, member.PlayerTag, role);
           }});
    });
  }
  roles_->Open(texts_->GetTextByKey("GuildChangePosition_1", name), buttons);
}

void GuildDetailFacade::Kick_(const std::string& guildTag, const GuildMemberInfo& member) {
  // Escaped once and then used in both the question and the later message. It travels with the
  // callbacks because the member may no longer be in the guild's list when the answer comes.
  const std::string name = EscapeMarkup(member.Name);
  dialogs_->ShowDoubleCheckDialog({.Content = texts_->GetTextByKey("GuildKickDoubleConfirm_1", name),
                                   .OnClickConfirm = [this, guildTag, member, name] {
                                     kick_->RegisterOnReciveProtocol([this, guildTag, name](bool ok, int result) {
                                       if (!ok)
                                         return popUp_->PopUpMessageWithKey(
                                             GuildSendCommandResultMsgKeyModel::GetKickGuildMemberResultMsgKey(result));
                                       popUp_->PopUpMessage(texts_->GetTextByKey("GuildKickMemberInfo_1", name));
                                       Open_(guildTag, false);
                                       // Besides the panel, the listener is told, since a kick
                                       // changes the own guild's members. ChangeRole_ only reopens
                                       // the panel.
                                       onRefreshRelated_(true);
                                     });
                                     kick_->Send(guildTag, member.PlayerTag);
                                   }});
}

// Works out from the own guild's tag, before and after a new read, what happened to the
// membership. No guild and then guild A counts as a joining, guild A and then none as a departure,
// and guild A and then guild B as a departure too.
void GuildDetailFacade::ShowMembershipAsRead() {
  const auto guildOf = [this] { return guilds_->CheckSelfHaveGuild() ? guilds_->SelfGuildTag() : std::string(); };
  // The tag before is taken while this callback is being built, ahead of Execute; the one after is
  // read only once the answer is in. Taking both inside would always find them equal.
  readMembership_->RegisterOnReceivedProtocol([this, guildOf, before = guildOf()] {
    const std::string now = guildOf();
    if (now == before) return;
    ClosePanel();
    if (before.empty()) return onApplyJoin_(false);
    onQuit_();
  });
  readMembership_->Execute();
}

void GuildDetailFacade::ShowApplicationsAsRead() {
  // The applications and the panel are refreshed separately, as either may be open without the
  // other needing it: the list is fetched anew, and the panel is reopened for its members.
  if (applications_->IsActive()) OpenApplications_(openTag_, true);
  if (openSelfGuild_ && view_->IsActive()) Open_(openTag_, false);
}

void GuildDetailFacade::ShowSettingsAsRead() {
  if (!guilds_->CheckSelfHaveGuild()) return;
  getIdentity_->RegisterOnReceiveResult([this](bool exists, bool) {
    if (!exists) return;
    // A founding form is left alone, since filling it with the guild's settings would replace what
    // the player is typing.
    if (form_->IsActive() && !formIsFounding_) OpenSettings_(guilds_->SelfGuildTag());
    // Needs no further request, as the answer being handled has just renewed the identity that it
    // draws from.
    RefreshSelfInfoDirectly();
    onRefreshRelated_(true);
    onSettingChange_();
  });
  getIdentity_->SendSelfWithoutCooling();
}

// Hides all five views but leaves openTag_ and openSelfGuild_ as they were. That is why the
// refreshes test whether a view is active as well as the flag.
void GuildDetailFacade::ClosePanel() {
  menu_->Hide();
  roles_->Hide();
  applications_->Hide();
  form_->Hide();
  view_->Hide();
}

std::vector<std::pair<int, Sprite>> GuildDetailFacade::Badges_() const { return badges_->GetBadges(); }

// Takes the key of a text, not the text itself; a sentence with a name or number filled in has to
// be shown another way.
void GuildDetailFacade::Toast_(const std::string& key) {
  dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace zandrel
