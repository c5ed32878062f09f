// The rows of the guild war's boards: the own group's guilds, all guilds, the own guild's members and all players of
// the area, with the own entry apart.
#pragma once

#include <string>
#include <vector>

#include "battle/model/guild_badges.h"
#include "framework/inject/inject.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/boards/guild_board_views.h"
#include "social/guild_war/boards/member_board_views.h"
#include "social/guild_war/boards/player_board_views.h"
#include "social/guild_war/model/war_boards.h"

namespace zandrel {

class AccountInfo;
class GetLobbyHeroProtocolModel;
class HeroSkinParser;
class LocalizationTextDefineModel;

class GuildWarRankingGuildPageContentBuilder {
 public:
  static constexpr int kMaxRows = 100;

  // The own row: the guild's entry, or one without a rank.
  GuildWarRankingGuildPageContentData GetSelfContent(bool isGroup, bool isLastSeason) const;
  std::vector<GuildWarRankingGuildPageContentData> GetTopContents(bool isGroup, bool isLastSeason) const;
  std::vector<GuildWarRankingGuildPageContentData> GetLastSeasonTopContents(int count) const;
  // The group that the guild fights in next.
  std::string GetGroupName(const GuildWarRankingGuildPageContentData& self) const;

 private:
  const std::vector<GuildRankInfo>& Board_(bool isGroup, bool isLastSeason) const;
  GuildWarRankingGuildPageContentData Content_(const GuildRankInfo& info, bool isGroup) const;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildBadgeArtistSettingTable> badges_;
  Inject<GetGuildWarGroupRankingProtocolModel> group_;
  Inject<GetGuildWarTotalRankingProtocolModel> total_;
  Inject<GetLastSeasonGuildWarGroupRankingProtocolModel> lastGroup_;
  Inject<GetLastSeasonGuildWarTotalRankingProtocolModel> lastTotal_;
};

class GuildWarRankingMemberPageContentBuilder {
 public:
  GuildWarRankingMemberPageContent GetSelfContent() const;
  std::vector<GuildWarRankingMemberPageContent> GetTopContents() const;

 private:
  Inject<AccountInfo> account_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildBuilder> guildTexts_;
  Inject<HeroSkinParser> skins_;
};

// The own entry is found by the player's tag: a namesake is someone else.
class GuildWarRankingPlayerPageContentBuilder {
 public:
  GuildWarRankingPlayerPageContent GetSelfContent() const;
  std::vector<GuildWarRankingPlayerPageContent> GetTopContents() const;

 private:
  GuildWarRankingPlayerPageContent Content_(const PlayerRankInfo& info) const;

  Inject<AccountInfo> account_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildBadgeArtistSettingTable> badges_;
  Inject<HeroSkinParser> skins_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<GetWarPlayerRankingProtocolModel> board_;
};

}  // namespace zandrel
