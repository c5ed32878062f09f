/*
 * Binds the contest's classes and views into the kernel, then hooks the contest into the account
 * defaults, the battle, the boosts, the lobby and the handling of unheard writes. Bindings are
 * made first; the hooks are lambdas that look up contest objects when they run, not when they are
 * registered. They hold the kernel by reference, so it has to outlive whatever keeps them. The
 * account creator, the hooks, the lobby parts and the unheard writes are fetched at once, so the
 * kernel must be able to supply them when the module runs.
 */
#include "modes/contest/contest_module.h"

#include "modes/contest/contest_facade.h"
#include "modes/contest/contest_handlers.h"
#include "modes/contest/contest_presenters.h"

#include "app/model/account_default_data.h"
#include "app/model/account_steps.h"
#include "app/model/lobby_parts.h"
#include "battle/model/battle_mode_hooks.h"
#include "boosts/model/arcane_boosts.h"
#include "engine/base/checked.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/view/view_bindings.h"
#include "modes/contest/dialogs/dialog_presenters.h"
#include "modes/contest/dialogs/dialog_views.h"
#include "modes/contest/entrance/rank_not_enough_presenter.h"
#include "modes/contest/entrance/rank_not_enough_view.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"
#include "modes/contest/panel/main_presenter.h"
#include "modes/contest/panel/main_views.h"
#include "modes/contest/rules/level_rule_handler.h"
#include "modes/contest/rules/level_rule_presenter.h"
#include "modes/contest/rules/level_rule_views.h"
#include "modes/contest/rules/reward_rule_presenter.h"
#include "modes/contest/rules/reward_rule_view.h"
#include "modes/contest/rules/trophy_rule_presenter.h"
#include "modes/contest/rules/trophy_rule_views.h"
#include "modes/contest/rules/written_rule_presenter.h"
#include "modes/contest/season/season_anim_presenter.h"
#include "modes/contest/season/season_views.h"
#include "modes/contest/widgets/calculating_panel.h"
#include "modes/contest/widgets/claim_reward_panel.h"
#include "modes/contest/widgets/rule_views.h"
#include "net/protocols/modes/contest.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// Only hands functions to the lobby's lists. No contest object is fetched until the lobby runs
// them, which lets the lobby decide the moment and the order.
void AddLobbyParts(Kernel& kernel, LobbyParts& parts) {
  // The path is built when the table is loaded, so it follows the language set at that time. A
  // root of "Text/en" would give "Text/en/ContestBattle/LocalizationContestBattleRule.csv".
  parts.tables.Add([&kernel] {
    kernel.Get<LocalizationContestBattleRuleTable>().LoadLocalization(
        LanguageSetting::GetLocalizationRootPath() + "/ContestBattle/LocalizationContestBattleRule.csv");
  });
  // Inserted at the end, so commands that other parts have added before keep their places ahead of
  // these four.
  parts.defines.Add(DefinesPlace::AfterLinks, [&kernel](std::vector<BasePersistentQueueCommand*>& defines) {
    defines.insert(defines.end(), {&kernel.Get<GetContestBattleRankingAwardDefineQueueCommand>(),
                                   &kernel.Get<GetContestBattleGroupRankPointDefineQueueCommand>(),
                                   &kernel.Get<GetContestBattleBetDefineQueueCommand>(),
                                   &kernel.Get<GetContestBattleOpeningDefineQueueCommand>()});
  });
  parts.forceUpdate.Add([&kernel] { kernel.Get<ContestBattleStateTxtModel>().ForceUpdate(); });
  // The lobby button's red dot depends on the pending reward, so the question goes out with the
  // player's data and not only when the main panel refreshes.
  parts.playerData.Add(PlayerDataPlace::End, [&kernel](std::vector<BaseContinuouslySendQueuedCommand*>& steps) {
    steps.push_back(&kernel.Get<HasContestBattlePendingRewardQueueCommand>());
  });
  parts.views.Add(LobbyViewPlace::RightColumnAboveQuests,
                  [&kernel](Object& column) { PlaceView(kernel.Get<LobbyContestBattleButtonView>(), column); });
  // Only the rank notice and the main panel become pages of the scrolling screen. The dialogs are
  // loaded by their own presenters through their view factories.
  parts.covers.Add([&kernel](ScrollingScreenPresenter& pages) {
    pages.AppendViewFactory(kernel.Get<IAssetKeyViewFactory<ContestBattleRankNotEnoughView>>());
    pages.AppendViewFactory(kernel.Get<IAssetKeyViewFactory<ContestBattleMainView>>());
  });
  // The button's hint depends on the season's state, so its refresh takes the place after the new
  // season's.
  parts.refresh.Add(LobbyRefreshPlace::AfterNewSeason,
                    [&kernel] { kernel.Get<LobbyContestBattleButtonFacade>().RefreshLobbyButton(); });
}

}  // namespace

// Keep the bindings ahead of the registrations below, so that a hook which runs early finds the
// contest's classes bound.
void ContestBattleModule(Kernel& kernel) {
  kernel.BindEach<ContestBattleEntranceFacade, LobbyContestBattleButtonFacade, LobbyContestBattleButtonPresenter,
                  ContestBattleRankNotEnoughPresenter, ContestBattleMainFacade, ContestBattleMainHandler,
                  ContestBattleMainPresenter>();
  kernel.BindEach<ContestBattleBetDialogPresenter, ContestBattleSeasonAnimPresenter,
                  ContestBattleFightRewardDialogPresenter, ContestBattleLastSeasonRankingPresenter>();
  // Bound to a template and not to a view factory, because the button's presenter uses its view
  // directly, with no Load step.
  BindToTemplate<LobbyContestBattleButtonView>(kernel, "modes/contest/lobby_button");
  // Views bound to a factory are made on demand: a presenter calls Load and fills the view in the
  // callback. A new view needs its line here before a presenter can ask for its factory.
  BindToAssetKeyViewFactory<ContestBattleRankNotEnoughView, ContestBattleCanvasAttr>(kernel,
                                                                                     "modes/contest/rank_not_enough");
  BindToAssetKeyViewFactory<ContestBattleMainView, ContestBattleCanvasAttr>(kernel, "modes/contest/main");
  // The bet dialog and last season's ranking share the main panel's canvas attribute, while the
  // fight reward and the season's animations take the dialogs' one.
  BindToAssetKeyViewFactory<ContestBattleBetDialogView, ContestBattleCanvasAttr>(kernel, "modes/contest/bet");
  BindToAssetKeyViewFactory<ContestBattleLastSeasonRankingView, ContestBattleCanvasAttr>(kernel,
                                                                                         "modes/contest/last_season");
  BindToAssetKeyViewFactory<ContestBattleFightRewardDialogView, ContestBattleDialogCanvasAttr>(
      kernel, "modes/contest/fight_reward");
  BindToAssetKeyViewFactory<ContestBattleStartView, ContestBattleDialogCanvasAttr>(kernel,
                                                                                   "modes/contest/season_start");
  BindToAssetKeyViewFactory<ContestBattleEndView, ContestBattleDialogCanvasAttr>(kernel, "modes/contest/season_end");
  kernel.BindEach<ContestBattleRulePresenter, ContestBattleLvRulePresenter, ContestBattleRewardRulePresenter,
                  ContestBattleTrophyRulePresenter, ContestBattleLvRuleHandler>();
  // The lobby also ticks the claim presenter through ContestBattleSetter, whichever feature opened
  // it.
  kernel.BindEach<ContestBattleClaimSeasonRewardPresenter, ContestBattleCalculatingResultPresenter>();
  BindToAssetKeyViewFactory<ContestBattleRuleView, ContestBattleDialogCanvasAttr>(kernel, "modes/contest/rules");
  BindToAssetKeyViewFactory<ContestBattleLvRuleView, ContestBattleDialogCanvasAttr>(kernel, "modes/contest/levels");
  BindToAssetKeyViewFactory<ContestBattleRewardRuleView, ContestBattleDialogCanvasAttr>(kernel,
                                                                                        "modes/contest/reward_rule");
  BindToAssetKeyViewFactory<ContestBattleTrophyRuleView, ContestBattleDialogCanvasAttr>(kernel,
                                                                                        "modes/contest/trophy_rule");
  BindToAssetKeyViewFactory<ContestClaimRewardView, ContestBattleDialogCanvasAttr>(kernel,
                                                                                   "modes/contest/claim_reward");
  BindToAssetKeyViewFactory<ContestBattleCalculatingResultView, ContestBattleDialogCanvasAttr>(
      kernel, "modes/contest/calculating");
  // The contest keeps two stored models, its state and its local data, and a new account needs the
  // defaults of both. Another stored model would need its own line here.
  kernel.Get<AccountDefaultDataCreator>().Register([&kernel] {
    kernel.Get<ContestBattleStateTxtModel>().WriteDefaultData();
    kernel.Get<ContestBattleLocalDataTxtModel>().WriteDefaultData();
  });
  // A contest's boosts are those of its season, which its state carries, not of its decks.
  kernel.Get<ArcaneBoostHooks>().ContestBoostArcanes = [&kernel] {
    return kernel.Get<ContestBattleStateTxtModel>().GetDeckSetting().BoostArcanes;
  };
  // An index outside the bets gives no value, unlike GetBetPoint, which answers 0. With bets of
  // 10, 20 and 30, index 2 gives 30 and index 3 gives nullopt. The bets are read at each call, so
  // a newer answer from the server counts at once.
  kernel.Get<BattleModeHooks>().ContestBetPoints = [&kernel](int betIndex) -> std::optional<int> {
    const std::vector<int>& bets = kernel.Get<GetContestBattleBetDefineProtocolModel>().GetBetPoints();
    if (!HasIndex(bets, betIndex)) return std::nullopt;
    return At(bets, betIndex);
  };
  AddLobbyParts(kernel, kernel.Get<LobbyParts>());

  // A sign-up changes the contest's state, which its panel reads again itself; a season's reward pays awards.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A sign-up is paid for, so the player's currency is named as the thing to read again.
  unheard.Name<RegisterContestBattleCommand>(UnheardReads::Of<GetPlayerCurrencyQueueCommand>(),
                                             [&kernel] { kernel.Get<ContestBattleMainFacade>().ShowAsRead(); });
  // The lobby button is refreshed besides the panel, because its red dot shows whether a reward
  // still waits.
  unheard.Name<ClaimContestBattlePendingRewardCommand>(UnheardReads::OfAwards(), [&kernel] {
    kernel.Get<LobbyContestBattleButtonFacade>().RefreshLobbyButton();
    kernel.Get<ContestBattleMainFacade>().RefreshPanelDirectly();
  });
  // The player's entry, which costs what the panel shows, and the season's reward, which the panel reads again itself.
  unheard.EntityUnread("contest");
  // Sign-up and claim have separate keys under the contest entity, so each write names only the
  // part that it changes.
  unheard.Writes<RegisterContestBattleCommand>({"contest/entry"});
  unheard.Writes<ClaimContestBattlePendingRewardCommand>({"contest/reward"});
}

}  // namespace zandrel
