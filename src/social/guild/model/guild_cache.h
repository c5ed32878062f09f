// What the client knows of guilds while the main scene lives: the server's limits, the player's own guild and member
// record, the guilds of the last search, the recommended ones and those of the ranking board, and the applications to
// the own guild. The request steps write it; the guild's screens, the ranking board and the guild war read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/files/txt_model.h"
#include "framework/time/date_time.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/guild/management.h"

namespace zandrel {

// The server's limits, all 0 until "GetGuildSetting" is answered.
struct GuildDefine {
  int MaxMemberShip = 0;
  int MaxCoLeaderCount = 0;
  int CreateGuildCredits = 0;
  int MaxMsgCacheCount = 0;
};

// The founding form.
struct GuildCreateInfo {
  std::string GuildName;
  int Policy = 1;
  std::string Description;
  int BadgeID = 0;
  bool InvitedOnly = false;
  int RequiredTrophies = 0;
  int RequiredPlayerLv = 1;
  int Lang = 0;
};

// The settings form of the own guild. The name is shown, never sent.
struct GuildSettingInfo {
  std::string GuildTag;
  std::string GuildName;
  int Policy = 1;
  std::string Description;
  int BadgeID = 0;
  bool InvitedOnly = false;
  int RequiredTrophies = 0;
  int RequiredPlayerLv = 1;
  int Lang = 0;
};

// Leave the other fields of `identity` as they are.
void CloneFromSummary(GuildIdentity& identity, const GuildSummary& summary);
void CloneFromSetting(GuildIdentity& identity, const GuildSettingInfo& setting);

// One guild as the cache holds it.
struct GuildInfo {
  GuildIdentity Identity;
  std::vector<GuildMemberInfo> Members;  // Most trophies first.
  TimeSpan RecordTime;                   // The monotonic clock's reading at the last record (SystemClock::Monotonic).
  bool HasRecord = false;
};

class GuildLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  const std::string& SelfGuildTag() const { return selfGuild_.Identity.GuildTag; }
  bool CheckSelfHaveGuild() const { return haveGuild_; }
  GuildInfo& GetSelfGuild() { return selfGuild_; }
  const GuildInfo& GetSelfGuild() const { return selfGuild_; }
  GuildMemberInfo& GetSelfMemberInfo() { return selfMemberInfo_; }
  const GuildDefine& GetGuildDefine() const { return guildDefine_; }
  int OnLineCount() const { return selfGuildOnLineCount_; }
  const std::vector<JoinApplication>& ApplicantsList() const { return applicantsList_; }
  const std::vector<GuildInfo>& GetSearchGuilds() const { return searchGuilds_; }
  const std::vector<GuildInfo>& GetRecommendGuilds() const { return recommendGuilds_; }
  const std::vector<GuildInfo>& GetRankingGuilds() const { return rankingGuilds_; }

  // The own guild first, then the search, recommended and ranking lists; else an empty guild, not stored.
  GuildInfo GetGuild(std::string_view guildTag) const;
  bool IsGuildExist(std::string_view guildTag) const;
  bool CheckPlayerInSelfGuild(std::string_view playerTag) const;
  // A fresh member record, not stored, when the tag is no member.
  GuildMemberInfo GetInSelfGuildMemberInfoByPTag(std::string_view playerTag) const;

  void RecordGuildDefineFromServer(const GuildDefine& define) { guildDefine_ = define; }
  // False also forgets the own guild.
  void SetPlayerHaveGuild(bool haveGuild);
  void RecordSelfGuildTagFromServer(std::string guildTag) { selfGuild_.Identity.GuildTag = std::move(guildTag); }
  void RecordSelfMemberInfoFromServer(GuildMemberInfo member) { selfMemberInfo_ = std::move(member); }
  void RecordRecommendGuildSummaryFromServer(const std::vector<GuildSummary>& summaries);
  void RecordSearchGuildSummaryFromServer(const std::vector<GuildSummary>& summaries);
  void RecordRankingGuildSummaryFromServer(const std::vector<GuildSummary>& summaries);
  // A guild in no list joins the ranking list, where a later look-up finds it.
  void RecordGuildIdentityFromServer(std::string_view guildTag, const GuildIdentity& identity, TimeSpan time);
  // Only guilds already held take them.
  void RecordMembersFromServer(std::string_view guildTag, const std::vector<GuildMemberInfo>& members, TimeSpan time);
  void RecordAllJoinApplicationFromServer(std::vector<JoinApplication> applications);
  void RemoveJoinApplication(std::string_view playerTag);
  void ClearAllJoinApplication() { applicantsList_.clear(); }
  // Forgets a guild that no longer exists: the own one, and its first entry in each list.
  void RemoveGuild(std::string_view guildTag);
  void ClearRecommendGuilds() { recommendGuilds_.clear(); }
  void ClearSearchGuilds() { searchGuilds_.clear(); }

 private:
  void RemoveSelfGuildFromServer_();

  GuildDefine guildDefine_;
  GuildMemberInfo selfMemberInfo_;
  GuildInfo selfGuild_;
  std::vector<GuildInfo> searchGuilds_;
  std::vector<GuildInfo> recommendGuilds_;
  std::vector<GuildInfo> rankingGuilds_;
  std::vector<JoinApplication> applicantsList_;
  int selfGuildOnLineCount_ = 0;
  bool haveGuild_ = false;
};

// The own guild's tag and the server's time of the last change of membership, so that the next start asks about that
// guild first and the chat asks for nothing older than the joining.
struct SelfGuildInfo {
  std::string Tag;
  std::string ModifyTime;
  RECORD(Tag, ModifyTime)
};

class SelfGuildInfoTxtModel {
 public:
  static constexpr bool kAutoBind = true;

  void WriteDefaultData() const { file_.WriteDefaultData(); }
  void SetInfo(std::string tag, std::string modifyTime) const { file_.Save({std::move(tag), std::move(modifyTime)}); }
  void RemoveInfo() const { file_.Save({}); }
  void DeleteFile() const { file_.DeleteFile(); }
  // A damaged file is logged and replaced by the empty record.
  SelfGuildInfo GetSelfGuildInfo() const { return file_.Load(); }
  std::string GetTag() const { return GetSelfGuildInfo().Tag; }
  std::string GetModifyTime() const { return GetSelfGuildInfo().ModifyTime; }
  bool CheckGuildInfoExist() const;

 private:
  TxtModel<SelfGuildInfo> file_{"SelfGuildInfo.txt"};
};

}  // namespace zandrel
