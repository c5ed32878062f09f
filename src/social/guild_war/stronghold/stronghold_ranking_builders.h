// The rows of a stronghold's member rankings, from the state its screen received.
#pragma once

#include <vector>

#include "battle/model/damage_rank.h"
#include "framework/inject/inject.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

// Builds the content of the two ranking pages on demand. The builders hold only injected models,
// so each call reads the present state and caches nothing. The result structs are only forward
// declared here, so a caller also needs the ranking views' header.
class AccountInfo;
struct StrongholdContribPageContent;
struct StrongholdDamageTopPageData;

class StrongholdContribPageContentBuilder {
 public:
  // Gives one row for each contribution record, and an empty vector when there are none.
  std::vector<StrongholdContribPageContent> GetContents(int areaId, int strongholdId) const;

 private:
  Inject<AccountInfo> account_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildLocalModel> guilds_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HeroSkinParser> skins_;
};

// Delivers the area's banner and the leader's avatar along with the rows, as its page draws all
// three.
class StrongholdDamageTopPageBuilder {
 public:
  StrongholdDamageTopPageData GetData(int areaId, int strongholdId) const;

 private:
  Inject<AccountInfo> account_;
  Inject<DamageRankParser> ranks_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildLocalModel> guilds_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<AreaArtistSettingTable> areaArtists_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<HeroSkinParser> skins_;
};

}  // namespace zandrel
