#include "app/model/account_default_data.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "social/guild_war/area/area_facade.h"
#include "social/guild_war/area/area_handlers.h"
#include "social/guild_war/area/area_presenters.h"
#include "social/guild_war/area/area_views.h"
#include "social/guild_war/boards/board_views.h"
#include "social/guild_war/boards/ranking_facade.h"
#include "social/guild_war/guild_war_setter.h"
#include "social/guild_war/infinite/infinite_facade.h"
#include "social/guild_war/model/war_files.h"
#include "social/guild_war/result/result_facade.h"
#include "social/guild_war/stronghold/stronghold_facade.h"
#include "social/guild_war/stronghold/stronghold_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void GuildWarModule(Kernel& kernel) {
  kernel.Get<AccountDefaultDataCreator>().Register([&kernel] {
    kernel.Get<NeedGetGuildWarDefineTxtModel>().WriteDefaultData();
    kernel.Get<GuildWarHaveSeenAnimTxtModel>().WriteDefaultData();
    kernel.Get<GuildWarHaveSeenCompleteTextModel>().WriteDefaultData();
    kernel.Get<GuildWarHaveSeenOpeningTxtModel>().WriteDefaultData();
    kernel.Get<InfiniteStrongHoldRedDotTxtModel>().WriteDefaultData();
    kernel.Get<GuildWarTeamCoolingTimeTxtModel>().WriteDefaultData();
    kernel.Get<SeenGuildWarHeroBagTutorialTxtModel>().WriteDefaultData();
  });
  kernel.BindEach<GuildWarSetter, GuildWarAreaFacade, GuildWarDefineHandler, GuildWarStateHandler, GuildWarAreaHandler,
                  GuildWarAreaPresenter, GuildWarAreaInfoPresenter, GuildWarAreaRankingRewardHandler,
                  GuildWarAreaRankingRewardPresenter, GuildWarRankingRewardContentViewDataBuilder,
                  GuildWarHeroBagTutorialDataBuilder, GuildWarHeroBagTutorialPresenter, GuildWarStartRestPresenter,
                  GuildWarStartBattlePresenter, GuildWarBattleCompletePresenter, GuildWarSeasonResultPresenter>();
  kernel.BindEach<GuildWarStrongholdFacade, GuildWarStrongholdPrepareOpenHandler, GuildWarStrongholdHandler,
                  GuildWarStrongholdPresenter, GuildWarStrongholdRewardPresenter, GuildWarSelectTeamHandler,
                  GuildWarSelectTeamPresenter, GuildWarTeamCoolingAlertHandler, GuildWarCombatantsHandler,
                  GuildWarCombatantsPresenter, GuildWarMonsterArmyInfoHandler, GuildWarMonsterArmyInfoPresenter,
                  StrongholdRuneListPresenter, GuildWarStrongholdRankingHandler, StrongholdContribPageContentBuilder,
                  StrongholdDamageTopPageBuilder>();
  kernel.BindEach<GuildWarRankingFacade, GuildWarRankingGuildPageContentBuilder,
                  GuildWarRankingMemberPageContentBuilder, GuildWarRankingPlayerPageContentBuilder>();
  kernel.BindEach<GuildWarGameResultPresenter, GuildWarResultFacade, PlayAgainFlowHandler>();
  kernel.BindEach<InfiniteStrongHoldFacade, InfiniteStrongHoldContentDataBuilder>();

  BindToTemplate<GuildWarAreaView, AreaView_0_Tag>(kernel, "social/guild_war/area_0");
  BindToTemplate<GuildWarAreaView, AreaView_1_Tag>(kernel, "social/guild_war/area_1");
  BindToTemplate<GuildWarAreaView, AreaView_2_Tag>(kernel, "social/guild_war/area_2");
  BindToTemplate<GuildWarAreaView, AreaView_3_Tag>(kernel, "social/guild_war/area_3");
  BindToTemplate<GuildWarAreaView, AreaView_4_Tag>(kernel, "social/guild_war/area_4");
  BindToTemplate<GuildWarSeasonResultView>(kernel, "social/guild_war/season_result");
  BindToTemplate<GuildWarStrongholdView>(kernel, "social/guild_war/stronghold");
  BindToSameTemplate<GuildWarSelectTeamView, GuildWarStrongholdView>(kernel);
  BindToTemplate<GuildWarStrongholdRewardView>(kernel, "social/guild_war/stronghold_reward");
  BindToTemplate<GuildWarCombatantsView>(kernel, "social/guild_war/combatants");
  BindToTemplate<GuildWarMonsterArmyInfoView>(kernel, "social/guild_war/monster_army");
  BindToTemplate<StrongholdRuneListView>(kernel, "social/guild_war/rune_list");
  BindToTemplate<GuildWarGameResultView>(kernel, "social/guild_war/game_result");
  BindToTemplate<GuildWarRankingSwitchPageView>(kernel, "social/guild_war/ranking");
  BindToSameTemplate<GuildWarRankingGuildPageView, GuildWarRankingSwitchPageView>(kernel);
  BindToSameTemplate<GuildWarRankingMemberPageView, GuildWarRankingSwitchPageView>(kernel);
  BindToSameTemplate<GuildWarRankingPlayerPageView, GuildWarRankingSwitchPageView>(kernel);
  BindToTemplate<GuildWarLastSeasonRankingPageView>(kernel, "social/guild_war/last_season_ranking");
  BindToTemplate<StrongholdRankingSwitchPageView>(kernel, "social/guild_war/stronghold_ranking");
  BindToSameTemplate<StrongholdContribPageView, StrongholdRankingSwitchPageView>(kernel);
  BindToSameTemplate<StrongholdDamageTopPageView, StrongholdRankingSwitchPageView>(kernel);
  BindToTemplate<InfiniteStrongHoldContentView>(kernel, "social/guild_war/infinite");
  BindToSameTemplate<InfiniteStrongHoldRankingBoardTagView, InfiniteStrongHoldContentView>(kernel);
  BindToAssetKeyViewFactory<GuildWarStartRestView>(kernel, "social/guild_war/cue_truce");
  BindToAssetKeyViewFactory<GuildWarStartBattleView>(kernel, "social/guild_war/cue_war");
  BindToAssetKeyViewFactory<GuildWarBattleCompleteView>(kernel, "social/guild_war/cue_cleared");
  BindToAssetKeyViewFactory<GuildWarAreaInfoView>(kernel, "social/guild_war/area_info");
  BindToAssetKeyViewFactory<GuildWarAreaRankingRewardView>(kernel, "social/guild_war/ranking_reward");
  BindToAssetKeyViewFactory<InfiniteStrongHoldRankingRewardView>(kernel, "social/guild_war/infinite_reward");
  // Over the hero bag, which opens them.
  BindToAssetKeyViewFactory<GuildWarHeroBagTutorialView, HeroDialogCanvasAttr>(kernel, "social/guild_war/tips");
}

}  // namespace zandrel
