/*
 * Turns a stronghold's stored records into rows for the two ranking pages. Both builders use WhoIs
 * to find a name and avatar for a player tag, and both mark the local player's row by comparing
 * tags. Contributions are sorted and numbered here, while damage records keep the order and rank
 * they come with.
 */
#include "social/guild_war/stronghold/stronghold_ranking_builders.h"

#include <algorithm>
#include <functional>

#include "app/model/account_info.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "social/guild_war/stronghold/stronghold_ranking_views.h"

namespace zandrel {

// The member rankings.

namespace {

struct Who {
  std::string Name;
  int AvatarID = 0;
};

// The player's own guild is asked first; a tag that is not in it falls back to the seen players.
Who WhoIs(const GuildLocalModel& guilds, const SeenPlayerTxtModel& seen, const std::string& tag) {
  if (guilds.CheckPlayerInSelfGuild(tag)) {
    const GuildMemberInfo member = guilds.GetInSelfGuildMemberInfoByPTag(tag);
    return {member.Name, member.AvatarID};
  }
  const SeenPlayerData player = seen.GetSeenPlayerByPTag(tag);
  return {player.Name, player.AvatarId};
}

}  // namespace

std::vector<StrongholdContribPageContent> StrongholdContribPageContentBuilder::GetContents(int areaId,
                                                                                           int strongholdId) const {
  // A copy, so that sorting leaves the stored state in its own order.
  std::vector<ContribRecord> records = map_->GetStrongholdState(areaId, strongholdId).PlayerContrib;
  // Highest contribution first, with equal ones in their stored order: 50, 80, 50 becomes 80, 50,
  // 50, and the two 50s do not swap.
  std::ranges::stable_sort(records, std::greater<>{}, &ContribRecord::Contrib);
  std::vector<StrongholdContribPageContent> rows;
  for (const ContribRecord& record : records) {
    const Who who = WhoIs(*guilds_, *seenPlayers_, record.PlayerTag);
    // The rank is the number of rows before this one plus 1, so with two rows in place the next
    // gets 3. Equal contributions still get different ranks.
    rows.push_back({.Rank = static_cast<int>(rows.size()) + 1,
                    .Avatar = skins_->GetHeroHeadIconByAvatarID(who.AvatarID),
                    .Name = who.Name,
                    .Score = record.Contrib,
                    .BattleTimes = texts_->GetTextByKey("GuildBattleCount_1", record.Count),
                    .PlayerTag = record.PlayerTag,
                    .IsSelf = record.PlayerTag == account_->FriendInviteCode});
  }
  return rows;
}

StrongholdDamageTopPageData StrongholdDamageTopPageBuilder::GetData(int areaId, int strongholdId) const {
  StrongholdDamageTopPageData data{
      areaArtists_->GetAreaBannerObject(areaId), builder_->GetLeaderAvatarID(areaId, strongholdId), {}};
  for (const PlayerDamage& record : map_->GetStrongholdState(areaId, strongholdId).Top5Damage) {
    const Who who = WhoIs(*guilds_, *seenPlayers_, record.PlayerTag);
    // Rank is the record's own, not its place in the list. The damage serves twice, as the score
    // and as the key to the rating sprite.
    data.Contents.push_back({.Rank = record.Rank,
                             .Avatar = skins_->GetHeroHeadIconByAvatarID(who.AvatarID),
                             .Name = who.Name,
                             .Score = record.Damage,
                             .Rating = ranks_->GetRankSprite(record.Damage),
                             .PlayerTag = record.PlayerTag,
                             .IsSelf = record.PlayerTag == account_->FriendInviteCode});
  }
  return data;
}

}  // namespace zandrel
