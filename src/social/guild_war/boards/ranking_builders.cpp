/*
 * Turns ranking boards and guild members into rows ready to draw. For guilds, two flags pick one
 * of four boards, and the group flag also picks which rank is shown. Member rows are ranked here
 * by damage, while guild and player rows keep the board's order and ranks. Each builder also makes
 * the own row, and those for guilds and players build one from local data when the board does not
 * list it.
 */
#include "social/guild_war/boards/ranking_builders.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/server_dates.h"
#include "battle/model/guild_badges.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

// Guild rows.

const std::vector<GuildRankInfo>& GuildWarRankingGuildPageContentBuilder::Board_(bool isGroup,
                                                                                 bool isLastSeason) const {
  // Returns a reference into the model, so no board is copied to be read.
  if (isGroup) return isLastSeason ? lastGroup_->GetRankingBoard() : group_->GetRankingBoard();
  return isLastSeason ? lastTotal_->GetRankingBoard() : total_->GetRankingBoard();
}

GuildWarRankingGuildPageContentData GuildWarRankingGuildPageContentBuilder::Content_(const GuildRankInfo& info,
                                                                                     bool isGroup) const {
  const float percent = info.OccupancyRate * 100.f;
  // An unfinished guild shows "--" and its FinishTime is never parsed. The rank must match the
  // board in use: a guild third in its group and 40th overall gives 3 with isGroup and 40 without.
  return {.OccupancyRateTitle = texts_->GetTextByKey("GuildBattleOccupiedState"),
          .ClearTimeTitle = texts_->GetTextByKey("GuildBattleConquerTime"),
          .GuildName = info.GuildName,
          .OccupancyRate = FormatOccupancyPercent(percent / 100.f) + "%",
          .ClearTime = info.Finished ? DateTimeConverter::ConvertDateTimeToString(
                                           DateTimeConverter::ConvertTextToDateTime(info.FinishTime))
                                     : "--",
          .Rank = isGroup ? info.GroupRank : info.Rank,
          .Badge = badges_->GetGuildBadge(info.BadgeID),
          .IsSelfGuild = info.GuildTag == guilds_->SelfGuildTag(),
          .GuildTag = info.GuildTag};
}

GuildWarRankingGuildPageContentData GuildWarRankingGuildPageContentBuilder::GetSelfContent(bool isGroup,
                                                                                           bool isLastSeason) const {
  const std::vector<GuildRankInfo>& board = Board_(isGroup, isLastSeason);
  // The search goes by tag, not by name, and covers the whole board, so the own row is found even
  // beyond the kMaxRows that GetTopContents returns.
  const auto own = std::ranges::find(board, guilds_->SelfGuildTag(), &GuildRankInfo::GuildTag);
  if (own != board.end()) return Content_(*own, isGroup);
  const GuildIdentity& identity = guilds_->GetSelfGuild().Identity;
  // Both ranks are -1, so either value of isGroup yields a row without medal or number. Passing it
  // through Content_ gives it the same captions and formatting as a listed guild.
  GuildWarRankingGuildPageContentData self = Content_({.Rank = -1,
                                                       .GroupRank = -1,
                                                       .GuildTag = guilds_->SelfGuildTag(),
                                                       .GuildName = identity.Name,
                                                       .BadgeID = identity.BadgeID,
                                                       .FinishTime = "--"},
                                                      isGroup);
  return self;
}

std::vector<GuildWarRankingGuildPageContentData> GuildWarRankingGuildPageContentBuilder::GetTopContents(
    bool isGroup, bool isLastSeason) const {
  std::vector<GuildWarRankingGuildPageContentData> rows;
  for (const GuildRankInfo& info : Board_(isGroup, isLastSeason)) {
    // Checked before adding, so the list stops at exactly kMaxRows and keeps the leading entries
    // in board order.
    if (static_cast<int>(rows.size()) == kMaxRows) break;
    rows.push_back(Content_(info, isGroup));
  }
  return rows;
}

std::vector<GuildWarRankingGuildPageContentData> GuildWarRankingGuildPageContentBuilder::GetLastSeasonTopContents(
    int count) const {
  std::vector<GuildWarRankingGuildPageContentData> rows = GetTopContents(true, true);
  // Only ever shortens: two rows with a count of 3 stay two, where an unguarded resize would
  // append a blank one.
  if (static_cast<int>(rows.size()) > count) rows.resize(count);
  return rows;
}

std::string GuildWarRankingGuildPageContentBuilder::GetGroupName(const GuildWarRankingGuildPageContentData&) const {
  // A negative level counts as unknown, while 0 is valid. This season's level wins; if it is -1
  // and last season's is 3, the name ends in "3". With both negative the name is empty.
  const int level = group_->GetGroupLv() >= 0 ? group_->GetGroupLv() : lastGroup_->GetGroupLv();
  return level < 0 ? "" : texts_->GetTextByKey("GuildWarGroupNameLv") + std::to_string(level);
}

// Member rows.

std::vector<GuildWarRankingMemberPageContent> GuildWarRankingMemberPageContentBuilder::GetTopContents() const {
  // Sorted as a copy, so the cached guild keeps its own member order.
  std::vector<GuildMemberInfo> members = guilds_->GetSelfGuild().Members;
  // Highest damage first, and equal members stay in their former order. Damages 50, 80, 80 become
  // 80, 80, 50 with ranks 1, 2, 3, so a tie does not share a rank.
  std::ranges::stable_sort(members, std::greater<>{}, &GuildMemberInfo::WarTotalDamage);
  std::vector<GuildWarRankingMemberPageContent> rows;
  for (const GuildMemberInfo& member : members) {
    // The size is read before the row is added, so the first row gets 0 + 1 = 1.
    rows.push_back({.Rank = static_cast<int>(rows.size()) + 1,
                    .Avatar = skins_->GetHeroHeadIconByAvatarID(member.AvatarID),
                    .Name = member.Name,
                    .TotalDamage = member.WarTotalDamage,
                    .BattleTimes = texts_->GetTextByKey("GuildBattleCount_1", member.WarBattleCount),
                    .Role = guildTexts_->GetMemberRoleText(member.Role),
                    .PlayerTag = member.PlayerTag,
                    .IsSelf = member.PlayerTag == account_->FriendInviteCode});
  }
  return rows;
}

GuildWarRankingMemberPageContent GuildWarRankingMemberPageContentBuilder::GetSelfContent() const {
  // The own rank follows only from the sorted list, so the whole list is built for this one row.
  for (const GuildWarRankingMemberPageContent& row : GetTopContents()) {
    if (row.IsSelf) return row;
  }
  // The empty row has rank 0 and an empty tag, so it draws no rank mark.
  return {};
}

// Player rows.

GuildWarRankingPlayerPageContent GuildWarRankingPlayerPageContentBuilder::Content_(const PlayerRankInfo& info) const {
  // The tag decides whether the row is the player's own, so players who share a name are not mixed
  // up.
  return {.Rank = info.Rank,
          .Avatar = skins_->GetHeroHeadIconByAvatarID(info.AvatarID),
          .Badge = badges_->GetGuildBadge(info.BadgeID),
          .Name = info.PlayerName,
          .GuildName = info.GuildName,
          .Contrib = info.Contrib,
          .PlayerTag = info.PlayerTag,
          .IsSelf = info.PlayerTag == account_->FriendInviteCode};
}

std::vector<GuildWarRankingPlayerPageContent> GuildWarRankingPlayerPageContentBuilder::GetTopContents() const {
  std::vector<GuildWarRankingPlayerPageContent> rows;
  // No row limit applies here: the list is as long as the board.
  for (const PlayerRankInfo& info : board_->GetRankingBoard()) rows.push_back(Content_(info));
  return rows;
}

GuildWarRankingPlayerPageContent GuildWarRankingPlayerPageContentBuilder::GetSelfContent() const {
  const std::vector<PlayerRankInfo>& board = board_->GetRankingBoard();
  const auto own = std::ranges::find(board, account_->FriendInviteCode, &PlayerRankInfo::PlayerTag);
  if (own != board.end()) {
    // Changes a copy, so the board keeps the avatar it was sent with. Only the own row shows the
    // current avatar; the same player's row in the list still shows the board's.
    PlayerRankInfo self = *own;
    self.AvatarID = lobbyHero_->GetCurrentAvatarId();
    return Content_(self);
  }
  const GuildIdentity& guild = guilds_->GetSelfGuild().Identity;
  // Built from the account, the lobby hero and the own guild; rank -1 leaves the rank marks blank.
  return Content_({.Rank = -1,
                   .AvatarID = lobbyHero_->GetCurrentAvatarId(),
                   .PlayerName = account_->Name,
                   .PlayerTag = account_->FriendInviteCode,
                   .BadgeID = guild.BadgeID,
                   .GuildName = guild.Name});
}

}  // namespace zandrel
