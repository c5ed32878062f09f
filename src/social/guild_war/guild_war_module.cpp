/*
 * Connects the guild war to the rest of the game through the kernel. GuildWarModule registers the
 * default data, binds the classes and then the views, and only then hands the lobby its callbacks,
 * which look those bindings up. The helpers above it, run through these callbacks, place the views
 * on the lobby's canvases, add the war's commands to the loading steps and give the scrolling
 * screen its covers. At the end it declares what must be read again after a write to the held
 * battle result whose answer was not heard.
 */
#include "social/guild_war/guild_war_module.h"

#include "app/model/account_default_data.h"
#include "app/model/account_steps.h"
#include "app/model/lobby_parts.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/guild/war.h"
#include "net/unheard_writes.h"
#include "social/guild_war/area/area_facade.h"
#include "social/guild_war/area/area_handlers.h"
#include "social/guild_war/area/area_info_presenters.h"
#include "social/guild_war/area/area_info_views.h"
#include "social/guild_war/area/area_map_presenter.h"
#include "social/guild_war/area/area_map_views.h"
#include "social/guild_war/area/hero_bag_tutorial_presenters.h"
#include "social/guild_war/area/hero_bag_tutorial_views.h"
#include "social/guild_war/area/ranking_reward_handlers.h"
#include "social/guild_war/area/ranking_reward_presenters.h"
#include "social/guild_war/area/ranking_reward_views.h"
#include "social/guild_war/area/season_cue_presenters.h"
#include "social/guild_war/area/season_cue_views.h"
#include "social/guild_war/area/season_result_presenters.h"
#include "social/guild_war/area/season_result_views.h"
#include "social/guild_war/area/war_load_handlers.h"
#include "social/guild_war/boards/board_views.h"
#include "social/guild_war/boards/guild_board_views.h"
#include "social/guild_war/boards/member_board_views.h"
#include "social/guild_war/boards/player_board_views.h"
#include "social/guild_war/boards/ranking_builders.h"
#include "social/guild_war/boards/ranking_facade.h"
#include "social/guild_war/guild_war_setter.h"
#include "social/guild_war/infinite/infinite_facade.h"
#include "social/guild_war/infinite/infinite_presenters.h"
#include "social/guild_war/infinite/infinite_reward_views.h"
#include "social/guild_war/model/war_define_steps.h"
#include "social/guild_war/model/war_files.h"
#include "social/guild_war/model/war_result_steps.h"
#include "social/guild_war/model/war_seen_files.h"
#include "social/guild_war/result/result_facade.h"
#include "social/guild_war/result/result_handlers.h"
#include "social/guild_war/result/result_presenters.h"
#include "social/guild_war/stronghold/combatant_handlers.h"
#include "social/guild_war/stronghold/combatant_presenters.h"
#include "social/guild_war/stronghold/monster_army_handlers.h"
#include "social/guild_war/stronghold/monster_army_presenters.h"
#include "social/guild_war/stronghold/rune_list_presenters.h"
#include "social/guild_war/stronghold/select_team_handlers.h"
#include "social/guild_war/stronghold/select_team_presenters.h"
#include "social/guild_war/stronghold/select_team_views.h"
#include "social/guild_war/stronghold/stronghold_facade.h"
#include "social/guild_war/stronghold/stronghold_handlers.h"
#include "social/guild_war/stronghold/stronghold_ranking_builders.h"
#include "social/guild_war/stronghold/stronghold_ranking_handlers.h"
#include "social/guild_war/stronghold/stronghold_ranking_views.h"
#include "social/guild_war/stronghold/stronghold_reward_presenters.h"
#include "social/guild_war/stronghold/stronghold_reward_views.h"
#include "social/guild_war/stronghold/stronghold_views.h"
#include "social/guild_war/stronghold/team_cooling_alert.h"
#include "ui/lobby_canvases.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// For views that are resolved and put under the parent at once. A view loaded through a factory
// goes through Reserve instead.
template <class View>
void Place(Kernel& kernel, Object& parent) {
  PlaceView(kernel.Get<View>(), parent);
}

// Keeps the place of a view that is loaded later.
template <class View>
void Reserve(Kernel& kernel, Object& parent) {
  // Only the factory is resolved here and told its parent; the view itself is not asked for.
  kernel.Get<IAssetKeyViewFactory<View>>().SetRootParent(parent);
}

// Under the guild's detail and the cards, which its boards open.
void PlacePanels(Kernel& kernel, Object& canvas) {
  // The area views share one class and differ by a tag, so the presenter supplies them all instead
  // of one Get for each tag. The pages bound to another view's template have no call of their own
  // here: the three board pages, for example, belong to the template of
  // GuildWarRankingSwitchPageView. A new view with its own template needs a Place, and one with a
  // factory a Reserve.
  for (GuildWarAreaView* area : kernel.Get<GuildWarAreaPresenter>().AreaViews()) PlaceView(*area, canvas);
  Reserve<GuildWarAreaInfoView>(kernel, canvas);
  Place<GuildWarStrongholdView>(kernel, canvas);
  Place<GuildWarStrongholdRewardView>(kernel, canvas);
  Place<GuildWarCombatantsView>(kernel, canvas);
  Place<GuildWarMonsterArmyInfoView>(kernel, canvas);
  Place<StrongholdRuneListView>(kernel, canvas);
  Place<StrongholdRankingSwitchPageView>(kernel, canvas);
  Place<InfiniteStrongHoldContentView>(kernel, canvas);
  Reserve<InfiniteStrongHoldRankingRewardView>(kernel, canvas);
  Place<GuildWarRankingSwitchPageView>(kernel, canvas);
  Place<GuildWarLastSeasonRankingPageView>(kernel, canvas);
  Reserve<GuildWarAreaRankingRewardView>(kernel, canvas);
  Reserve<GuildWarStartRestView>(kernel, canvas);
  Reserve<GuildWarStartBattleView>(kernel, canvas);
  Reserve<GuildWarBattleCompleteView>(kernel, canvas);
  Place<GuildWarSeasonResultView>(kernel, canvas);
}

// Takes only views that are placed directly. Those with a factory are left out, since asking for
// them here would need a view that may not be loaded yet. The area views again come from the
// presenter, one cover for each.
void AppendCovers(Kernel& kernel, ScrollingScreenPresenter& pages) {
  pages.AppendCanvasObject(kernel.Get<GuildWarGameResultView>());
  for (GuildWarAreaView* area : kernel.Get<GuildWarAreaPresenter>().AreaViews()) pages.AppendCanvasObject(*area);
  pages.AppendCanvasObject(kernel.Get<GuildWarStrongholdView>());
  pages.AppendCanvasObject(kernel.Get<GuildWarRankingSwitchPageView>());
  pages.AppendCanvasObject(kernel.Get<InfiniteStrongHoldContentView>());
  pages.AppendCanvasObject(kernel.Get<GuildWarSeasonResultView>());
}

// Each callback holds the kernel by reference and looks its classes up when it runs, so the kernel
// must outlive the lobby parts. The place given with an entry decides where among the lobby's
// other steps it runs.
void AddLobbyParts(Kernel& kernel, LobbyParts& parts) {
  // Appends six commands behind those already in the list, in this order. The list gets plain
  // addresses of objects that the kernel hands out, so whoever runs it must not delete them.
  parts.defines.Add(DefinesPlace::AfterHeroAchievements, [&kernel](std::vector<BasePersistentQueueCommand*>& defines) {
    defines.insert(
        defines.end(),
        {&kernel.Get<GetGuildWarStrongholdDefineQueueCommand>(), &kernel.Get<GetGuildWarMonsterDefineQueueCommand>(),
         &kernel.Get<GetGuildWarAreaMsgDefineQueueCommand>(), &kernel.Get<GetGuildWarStrongholdMsgDefineQueueCommand>(),
         &kernel.Get<GetGuildWarRuleMsgDefineQueueCommand>(),
         &kernel.Get<GetStrongholdMaxBattleDamageDefineQueueCommand>()});
  });
  parts.forceUpdate.Add([&kernel] {
    kernel.Get<GuildWarStateTxtModel>().ForceUpdate();
    kernel.Get<NeedGetGuildWarDefineTxtModel>().ForceUpdate();
  });
  // The held battle result is fetched together with the player's data, in the slot after the
  // battle check. As with the defines, the step is lent by address.
  parts.playerData.Add(PlayerDataPlace::AfterBattleCheck,
                       [&kernel](std::vector<BaseContinuouslySendQueuedCommand*>& steps) {
                         steps.push_back(&kernel.Get<GetStrongholdBattleResultQueueCommand>());
                       });
  parts.views.Add(LobbyViewPlace::PanelsUnderGuild, [&kernel](Object& canvas) { PlacePanels(kernel, canvas); });
  // The result view goes to a different slot from the other panels, which is why PlacePanels
  // leaves it out although AppendCovers includes it.
  parts.views.Add(LobbyViewPlace::SystemBack,
                  [&kernel](Object& canvas) { Place<GuildWarGameResultView>(kernel, canvas); });
  parts.covers.Add([&kernel](ScrollingScreenPresenter& pages) { AppendCovers(kernel, pages); });
  // The area facade reads its files in the slot after the guild's page has been refreshed.
  parts.refresh.Add(LobbyRefreshPlace::AfterGuildPage,
                    [&kernel] { kernel.Get<GuildWarAreaFacade>().ReadTxtFromFile(); });
}

}  // namespace

// The order matters at the end: the lobby parts come after the bindings that their callbacks
// resolve. A new class of the war needs an entry in one of the BindEach lists, and a new view a
// template binding as well as its place in the lobby.
void GuildWarModule(Kernel& kernel) {
  // The models are looked up when the account's default data is created, not now. A saved model
  // that needs a starting value has to be added to this list.
  kernel.Get<AccountDefaultDataCreator>().Register([&kernel] {
    kernel.Get<NeedGetGuildWarDefineTxtModel>().WriteDefaultData();
    kernel.Get<GuildWarHaveSeenAnimTxtModel>().WriteDefaultData();
    kernel.Get<GuildWarHaveSeenCompleteTextModel>().WriteDefaultData();
    kernel.Get<GuildWarHaveSeenOpeningTxtModel>().WriteDefaultData();
    kernel.Get<InfiniteStrongHoldRedDotTxtModel>().WriteDefaultData();
    kernel.Get<GuildWarTeamCoolingTimeTxtModel>().WriteDefaultData();
    kernel.Get<SeenGuildWarHeroBagTutorialTxtModel>().WriteDefaultData();
  });
  // The lists are grouped by feature: the map with its cues and rewards, then the strongholds, the
  // boards, the battle result and the infinite stronghold.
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
  // The facade injects all three builders, so they are bound along with it.
  kernel.BindEach<GuildWarRankingFacade, GuildWarRankingGuildPageContentBuilder,
                  GuildWarRankingMemberPageContentBuilder, GuildWarRankingPlayerPageContentBuilder>();
  kernel.BindEach<GuildWarGameResultPresenter, GuildWarResultFacade, PlayAgainFlowHandler>();
  kernel.BindEach<InfiniteStrongHoldFacade, InfiniteStrongHoldContentDataBuilder>();

  // One view class is bound five times, and the tag tells the bindings apart. The number in the
  // tag matches the number in the path: AreaView_3_Tag takes area_3. Another area would need both
  // a tag and a template.
  BindToTemplate<GuildWarAreaView, AreaView_0_Tag>(kernel, "social/guild_war/area_0");
  BindToTemplate<GuildWarAreaView, AreaView_1_Tag>(kernel, "social/guild_war/area_1");
  BindToTemplate<GuildWarAreaView, AreaView_2_Tag>(kernel, "social/guild_war/area_2");
  BindToTemplate<GuildWarAreaView, AreaView_3_Tag>(kernel, "social/guild_war/area_3");
  BindToTemplate<GuildWarAreaView, AreaView_4_Tag>(kernel, "social/guild_war/area_4");
  BindToTemplate<GuildWarSeasonResultView>(kernel, "social/guild_war/season_result");
  BindToTemplate<GuildWarStrongholdView>(kernel, "social/guild_war/stronghold");
  // The team selection lies inside the stronghold's template, so it shares that one instead of
  // loading its own. It comes and goes with the stronghold's view and needs no place in the lobby.
  BindToSameTemplate<GuildWarSelectTeamView, GuildWarStrongholdView>(kernel);
  BindToTemplate<GuildWarStrongholdRewardView>(kernel, "social/guild_war/stronghold_reward");
  BindToTemplate<GuildWarCombatantsView>(kernel, "social/guild_war/combatants");
  BindToTemplate<GuildWarMonsterArmyInfoView>(kernel, "social/guild_war/monster_army");
  BindToTemplate<StrongholdRuneListView>(kernel, "social/guild_war/rune_list");
  BindToTemplate<GuildWarGameResultView>(kernel, "social/guild_war/game_result");
  BindToTemplate<GuildWarRankingSwitchPageView>(kernel, "social/guild_war/ranking");
  // The guild, member and player pages are parts of the ranking template, next to the tabs that
  // switch between them. The last season panel has a template of its own and is therefore placed
  // separately.
  BindToSameTemplate<GuildWarRankingGuildPageView, GuildWarRankingSwitchPageView>(kernel);
  BindToSameTemplate<GuildWarRankingMemberPageView, GuildWarRankingSwitchPageView>(kernel);
  BindToSameTemplate<GuildWarRankingPlayerPageView, GuildWarRankingSwitchPageView>(kernel);
  BindToTemplate<GuildWarLastSeasonRankingPageView>(kernel, "social/guild_war/last_season_ranking");
  BindToTemplate<StrongholdRankingSwitchPageView>(kernel, "social/guild_war/stronghold_ranking");
  BindToSameTemplate<StrongholdContribPageView, StrongholdRankingSwitchPageView>(kernel);
  BindToSameTemplate<StrongholdDamageTopPageView, StrongholdRankingSwitchPageView>(kernel);
  BindToTemplate<InfiniteStrongHoldContentView>(kernel, "social/guild_war/infinite");
  BindToSameTemplate<InfiniteStrongHoldRankingBoardTagView, InfiniteStrongHoldContentView>(kernel);
  // These six are loaded through a factory, and each has its Reserve in PlacePanels, which gives
  // the factory its parent. A binding added here without one would leave its factory without that
  // parent.
  BindToAssetKeyViewFactory<GuildWarStartRestView>(kernel, "social/guild_war/cue_truce");
  BindToAssetKeyViewFactory<GuildWarStartBattleView>(kernel, "social/guild_war/cue_war");
  BindToAssetKeyViewFactory<GuildWarBattleCompleteView>(kernel, "social/guild_war/cue_cleared");
  BindToAssetKeyViewFactory<GuildWarAreaInfoView>(kernel, "social/guild_war/area_info");
  BindToAssetKeyViewFactory<GuildWarAreaRankingRewardView>(kernel, "social/guild_war/ranking_reward");
  BindToAssetKeyViewFactory<InfiniteStrongHoldRankingRewardView>(kernel, "social/guild_war/infinite_reward");
  // Over the hero bag, which opens them.
  BindToAssetKeyViewFactory<GuildWarHeroBagTutorialView, HeroDialogCanvasAttr>(kernel, "social/guild_war/tips");
  // Stands after the bindings, so that whatever the callbacks ask the kernel for is already bound.
  AddLobbyParts(kernel, kernel.Get<LobbyParts>());

  // The held result, and what its upload paid; its panel ends once the server holds it no more. A fight again or a
  // result deleted is read again by the held result's flow itself.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // An upload changes the held result and also pays awards, so both are read again; the plus joins
  // the two sets of reads.
  unheard.Name<UploadStrongholdBattleResultCommand>(UnheardReads::Of<GetStrongholdBattleResultQueueCommand>() +
                                                    UnheardReads::OfAwards());
  // Neither of these two adds the awards to its reads: fighting again and deleting a faulty result
  // touch the held result only.
  unheard.Name<ReJoinStrongholdBattleCommand, DeleteErrorStrongholdBattleResultCommand>(
      UnheardReads::Of<GetStrongholdBattleResultQueueCommand>());
  // A result panel open on a result that the server holds no more, uploaded or fought again, ends.
  unheard.ShowAfterRead<GetStrongholdBattleResultQueueCommand>(
      [&kernel] { kernel.Get<GuildWarResultFacade>().ShowAsRead(); });
  // The result that the server holds.
  unheard.Entity(
      "war_result",
      [&kernel](std::string_view) {
        // The state is written as one text, the flag and then the result, so a change in either
        // gives a different text. With a result waiting it begins "true/", without one "false/".
        // The name passed in is ignored, because there is just one held result to describe.
        const GetStrongholdBattleResultLocalModel& held = kernel.Get<GetStrongholdBattleResultLocalModel>();
        return ToJson(held.CheckHasUnDisplayResult()) + "/" + ToJson(held.GetBattleResult());
      },
      UnheardReads::Of<GetStrongholdBattleResultQueueCommand>());
  // The name must be the one given to Entity above, and the commands are the same three whose
  // reads were named. A new command that changes the held result belongs in both places.
  unheard.Writes<UploadStrongholdBattleResultCommand, ReJoinStrongholdBattleCommand,
                 DeleteErrorStrongholdBattleResultCommand>({"war_result"});
}

}  // namespace zandrel
