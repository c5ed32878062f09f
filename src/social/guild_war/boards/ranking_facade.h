// The guild war's boards: the own group's guilds, all guilds, the own guild's members and all players of the area;
// the guild boards show last season's during a truce.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_steps.h"
#include "social/guild_war/model/war_board_steps.h"
#include "social/guild_war/model/war_map.h"

namespace zandrel {

class GuildWarLastSeasonRankingPageView;
class GuildWarRankingGuildPageContentBuilder;
class GuildWarRankingGuildPageView;
class GuildWarRankingMemberPageContentBuilder;
class GuildWarRankingMemberPageView;
class GuildWarRankingPlayerPageContentBuilder;
class GuildWarRankingPlayerPageView;
class GuildWarRankingSwitchPageView;
class LocalizationTextDefineModel;

// The values are the switcher's tab indices, 0 to 3. A new or moved entry needs the same change in
// the texts that SetUp passes to the switcher.
enum class GuildWarRankingPage { GuildGroup, Guild, Member, Player };

// SetUp has to run before OpenPanel, since it wires the tabs and buttons. The pages are filled
// from command callbacks that capture this, so the facade must outlive a pending request.
class GuildWarRankingFacade {
 public:
  void SetUp();
  void OpenPanel(int areaId);
  void ClosePanel();
  void RegisterOnNeedOpenPlayerInfo(Callback<const std::string&> action);
  void RegisterOnNeedOpenGuildDetail(Callback<const std::string&> action);

 private:
  void OpenPage_(GuildWarRankingPage page);
  void OpenGuildPage_(bool isGroup);
  void OpenLastSeason_(bool isGroup);
  void ClosePages_();

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildLocalModel> guilds_;
  // Carries the tabs and the exit button that closes the whole panel.
  Inject<GuildWarRankingSwitchPageView> switcher_;
  Inject<GuildWarRankingGuildPageView> guildPage_;
  Inject<GuildWarRankingMemberPageView> memberPage_;
  Inject<GuildWarRankingPlayerPageView> playerPage_;
  Inject<GuildWarLastSeasonRankingPageView> lastSeasonPage_;
  Inject<GuildWarRankingGuildPageContentBuilder> guildRows_;
  Inject<GuildWarRankingMemberPageContentBuilder> memberRows_;
  Inject<GuildWarRankingPlayerPageContentBuilder> playerRows_;
  Inject<GetGuildWarGroupRankingQueueCommand> group_;
  Inject<GetGuildWarTotalRankingQueueCommand> total_;
  // The last season pair serves both the guild tabs in a truce and the last season panel.
  Inject<GetLastSeasonGuildWarGroupRankingQueueCommand> lastGroup_;
  Inject<GetLastSeasonGuildWarTotalRankingQueueCommand> lastTotal_;
  Inject<GetGuildMembershipQueueCommand> members_;
  Inject<GetWarPlayerRankingQueueCommand> players_;
  // Survives ClosePanel, so the panel opens again on the tab used last.
  GuildWarRankingPage currentPage_ = GuildWarRankingPage::GuildGroup;
  // The scope of the guild page shown last, for the last season button.
  bool isShowingGroup_ = true;
  // Is -1 until OpenPanel sets it; only the players' board reads it.
  int areaId_ = -1;
};

}  // namespace zandrel
