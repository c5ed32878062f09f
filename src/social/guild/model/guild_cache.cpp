/*
 * Keeps a guild in step wherever it is held: the own guild and the search, recommended and ranking
 * lists hold separate copies, matched by tag. A summary batch rebuilds its list from nothing,
 * while an identity or member answer updates the own guild and the first match in each list, and
 * stamps them with the time. The own guild's tag has to be recorded before its identity or
 * members, since an answer is matched against that tag.
 */
#include "social/guild/model/guild_cache.h"

#include <algorithm>

namespace zandrel {
namespace {

template <class List>
auto FindTag(List& guilds, std::string_view guildTag) {
  return std::ranges::find_if(guilds, [&](const GuildInfo& info) { return info.Identity.GuildTag == guildTag; });
}

// Entries start anew from the summaries, so members and record times taken earlier for this list
// are gone and HasRecord is false again.
void Rebuild(std::vector<GuildInfo>& guilds, const std::vector<GuildSummary>& summaries) {
  guilds.clear();
  for (const GuildSummary& summary : summaries) {
    GuildInfo& info = guilds.emplace_back();
    CloneFromSummary(info.Identity, summary);
  }
}

// Replaces the whole identity, unlike the Clone functions. Identity and members share one
// RecordTime and HasRecord, so either answer alone marks the guild as recorded.
void Record(GuildInfo& info, const GuildIdentity& identity, TimeSpan time) {
  info.Identity = identity;
  info.RecordTime = time;
  info.HasRecord = true;
}

void Record(GuildInfo& info, const std::vector<GuildMemberInfo>& members, TimeSpan time) {
  info.Members = members;
  info.RecordTime = time;
  info.HasRecord = true;
}

}  // namespace

void CloneFromSummary(GuildIdentity& identity, const GuildSummary& summary) {
  identity.Name = summary.Name;
  identity.BadgeID = summary.BadgeID;
  identity.Membership = summary.Membership;
  identity.GuildTrophies = summary.GuildTrophies;
  identity.GuildTag = summary.GuildTag;
  identity.Policy = summary.Policy;
}

// The form's tag isn't copied; GuildTag, Membership and GuildTrophies keep what the identity
// already held.
void CloneFromSetting(GuildIdentity& identity, const GuildSettingInfo& setting) {
  identity.Name = setting.GuildName;
  identity.BadgeID = setting.BadgeID;
  identity.Description = setting.Description;
  identity.InvitedOnly = setting.InvitedOnly;
  identity.Policy = setting.Policy;
  identity.RequiredTrophies = setting.RequiredTrophies;
  identity.RequiredPlayerLv = setting.RequiredPlayerLv;
  identity.Lang = setting.Lang;
}

// Returns a copy, so changing it doesn't touch the cache. HasRecord tells whether more than a
// summary or a bare tag is held.
GuildInfo GuildLocalModel::GetGuild(std::string_view guildTag) const {
  if (guildTag == SelfGuildTag()) return selfGuild_;
  for (const std::vector<GuildInfo>* list : {&searchGuilds_, &recommendGuilds_, &rankingGuilds_}) {
    if (auto found = FindTag(*list, guildTag); found != list->end()) return *found;
  }
  return {};
}

bool GuildLocalModel::IsGuildExist(std::string_view guildTag) const {
  if (guildTag == SelfGuildTag()) return true;
  return std::ranges::any_of(
      std::initializer_list<const std::vector<GuildInfo>*>{&searchGuilds_, &recommendGuilds_, &rankingGuilds_},
      [&](const auto* list) { return FindTag(*list, guildTag) != list->end(); });
}

// Goes by the members held: with none recorded yet, the answer is false for every tag.
bool GuildLocalModel::CheckPlayerInSelfGuild(std::string_view playerTag) const {
  return std::ranges::any_of(selfGuild_.Members,
                             [&](const GuildMemberInfo& member) { return member.PlayerTag == playerTag; });
}

GuildMemberInfo GuildLocalModel::GetInSelfGuildMemberInfoByPTag(std::string_view playerTag) const {
  auto found = std::ranges::find_if(selfGuild_.Members,
                                    [&](const GuildMemberInfo& member) { return member.PlayerTag == playerTag; });
  return found == selfGuild_.Members.end() ? GuildMemberInfo{} : *found;
}

void GuildLocalModel::SetPlayerHaveGuild(bool haveGuild) {
  haveGuild_ = haveGuild;
  if (haveGuild) return;
  RemoveSelfGuildFromServer_();
  // RemoveSelfGuildFromServer_ returns early when no tag is held, so the count is reset here for
  // that case too.
  selfGuildOnLineCount_ = 0;
}

void GuildLocalModel::RecordRecommendGuildSummaryFromServer(const std::vector<GuildSummary>& summaries) {
  Rebuild(recommendGuilds_, summaries);
}

void GuildLocalModel::RecordSearchGuildSummaryFromServer(const std::vector<GuildSummary>& summaries) {
  Rebuild(searchGuilds_, summaries);
}

void GuildLocalModel::RecordRankingGuildSummaryFromServer(const std::vector<GuildSummary>& summaries) {
  Rebuild(rankingGuilds_, summaries);
}

void GuildLocalModel::RecordGuildIdentityFromServer(std::string_view guildTag, const GuildIdentity& identity,
                                                    TimeSpan time) {
  // Compared before Record, which overwrites the own guild's tag with the answer's.
  bool isHeld = guildTag == SelfGuildTag();
  if (isHeld) Record(selfGuild_, identity, time);
  // One guild can stand in several lists, so the search goes on after a match.
  for (std::vector<GuildInfo>* list : {&searchGuilds_, &recommendGuilds_, &rankingGuilds_}) {
    if (auto found = FindTag(*list, identity.GuildTag); found != list->end()) {
      Record(*found, identity, time);
      isHeld = true;
    }
  }
  // The entry has no members yet, and stays until the next ranking batch rebuilds the list or
  // RemoveGuild takes it out.
  if (!isHeld) Record(rankingGuilds_.emplace_back(), identity, time);
}

void GuildLocalModel::RecordMembersFromServer(std::string_view guildTag, const std::vector<GuildMemberInfo>& members,
                                              TimeSpan time) {
  if (guildTag == SelfGuildTag()) {
    Record(selfGuild_, members, time);
    // The count is taken from this batch alone: 30 members with 4 online give 4.
    selfGuildOnLineCount_ =
        static_cast<int>(std::ranges::count_if(members, [](const GuildMemberInfo& member) { return member.Online; }));
  }
  for (std::vector<GuildInfo>* list : {&searchGuilds_, &recommendGuilds_, &rankingGuilds_}) {
    if (auto found = FindTag(*list, guildTag); found != list->end()) Record(*found, members, time);
  }
}

void GuildLocalModel::RecordAllJoinApplicationFromServer(std::vector<JoinApplication> applications) {
  applicantsList_ = std::move(applications);
}

void GuildLocalModel::RemoveJoinApplication(std::string_view playerTag) {
  auto found = std::ranges::find_if(
      applicantsList_, [&](const JoinApplication& application) { return application.PlayerTag == playerTag; });
  if (found != applicantsList_.end()) applicantsList_.erase(found);
}

void GuildLocalModel::RemoveGuild(std::string_view guildTag) {
  if (guildTag == SelfGuildTag()) RemoveSelfGuildFromServer_();
  for (std::vector<GuildInfo>* list : {&searchGuilds_, &recommendGuilds_, &rankingGuilds_}) {
    if (auto found = FindTag(*list, guildTag); found != list->end()) list->erase(found);
  }
}

// haveGuild_ is not touched here; only SetPlayerHaveGuild changes it.
void GuildLocalModel::RemoveSelfGuildFromServer_() {
  if (SelfGuildTag().empty()) return;
  selfGuild_ = GuildInfo{};
  selfGuildOnLineCount_ = 0;
}

bool SelfGuildInfoTxtModel::CheckGuildInfoExist() const {
  // Loaded once, so that both fields come from the same read. RemoveInfo leaves an empty record,
  // which answers false.
  const SelfGuildInfo info = GetSelfGuildInfo();
  return !info.Tag.empty() && !info.ModifyTime.empty();
}

}  // namespace zandrel
