/*
 * Joins the challenges, the contest, the live event and the country event to the rest of the lobby
 * by handing them callbacks that call other features. The SetUp functions install the callbacks,
 * and the OnUpdate functions pass the frame time on. The callbacks capture nothing: they fetch
 * their services with Get when they fire, so a feature may be set up later than a callback that
 * names it. A choice made in another feature's panel comes back through a second callback,
 * registered just before that panel opens.
 */
#include "scenes/main/mode_setters.h"

#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "decks/cooling/cooling_hero_bag_facade.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/challenge_facade.h"
#include "modes/challenges/challenge_handlers.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"
#include "modes/contest/contest_facade.h"
#include "modes/contest/contest_handlers.h"
#include "modes/contest/dialogs/dialog_presenters.h"
#include "modes/contest/panel/main_presenter.h"
#include "modes/contest/widgets/claim_reward_panel.h"
#include "modes/country/country_event_facade.h"
#include "modes/live/live_event_facade.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/scene_services.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

void ChallengeSetter::SetUp() {
  auto& facade = Get<ChallengeFacade>();
  auto& handler = Get<ChallengeHandler>();
  auto& bag = Get<ChallengeHeroBagHandler>();
  facade.SetUp();
  handler.RegisterOnNeedRefreshCurrency([] { Get<CurrencyBarFacade>().RefreshCurrencyDirectly(); });
  handler.RegisterOnBuySeasonPass([] { Get<SeasonPassFacade>().OpenPurchaseDialogFromStore(); });
  // The arcane bag and the hero detail belong to other features, so they are told to close
  // separately. The mode passed here is the one the arcane panel is opened with further down; the
  // two must stay the same.
  handler.RegisterOnNeedCloseSubSystem([] {
    Get<ChallengeFacade>().CloseSubSystem();
    Get<ArcaneFacade>().CloseArcaneBagSubSystem(ArcaneOpenMode::ChallengeBag);
    Get<HeroCardDetailObserver>().ClosePanel();
  });
  // The dot needs both conditions: an unlocked mode with nothing to tip gives false, and while the
  // mode is locked the tip is not even asked for.
  handler.RegisterOnNeedRefreshHint([] {
    Get<LowerBarMenuFacade>().SetChallengeHintActive(Get<ChallengeBuilder>().ChallengeIsUnLock() &&
                                                     Get<ChallengeLocalTxtModel>().IsNeedToTip());
  });
  // A round trip: the bag asks, the arcane panel opens with the current arcane and the states, and
  // the chosen arcane returns to the bag through the inner callback.
  bag.RegisterOnNeedSelectArcane([](ArcaneIDType current, const std::vector<ArcaneState>& states) {
    auto& arcanes = Get<ArcaneFacade>();
    arcanes.RegisterOnOtherBagArcaneModifyOver([](ArcaneIDType arcane) {
      // Taken off before the choice is handed on. Were it cleared afterwards, a registration made
      // while the bag handles the choice would be wiped out with it.
      Get<ArcaneFacade>().RegisterOnOtherBagArcaneModifyOver({});
      Get<ChallengeHeroBagHandler>().OnNeedSwitchDeckArcane_(arcane);
    });
    arcanes.OpenMainPanelFromOtherBag(current, states, ArcaneOpenMode::ChallengeBag);
  });
  // Works as the arcane choice does. The deck, the level and the mastery set go out to the panel,
  // but only the chosen set comes back; the callback's first argument is left unused.
  bag.RegisterOnNeedOpenMastery([](int deckId, int level, const std::string& masterySet) {
    auto& mastery = Get<MasteryFacade>();
    mastery.RegisterOnOtherBagMasteryModifyOver([](int, const std::string& chosen) {
      Get<MasteryFacade>().RegisterOnOtherBagMasteryModifyOver({});
      Get<ChallengeHeroBagHandler>().OnNeedSwitchMastery(chosen);
    });
    mastery.OpenMainMasteryPanelFromOtherBag(MasteryDeckKind::Challenge, deckId, level, masterySet);
  });
  handler.RegisterOnNeedRefreshLobbyEventButton([] { Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false); });
}

void ChallengeSetter::OnUpdate(float deltaTime) { Get<ChallengeFacade>().OnUpdate(deltaTime); }

void ContestBattleSetter::SetUp() {
  auto& main = Get<ContestBattleMainFacade>();
  auto& handler = Get<ContestBattleMainHandler>();
  auto& panel = Get<ContestBattleMainPresenter>();
  auto& lastSeason = Get<ContestBattleLastSeasonRankingPresenter>();
  auto& entrance = Get<ContestBattleEntranceFacade>();
  auto& button = Get<LobbyContestBattleButtonFacade>();
  main.SetUp();
  button.SetUp();
  // The first of two hops: the lobby button opens the entrance, and the entrance's own callback
  // below opens the main panel.
  button.RegisterOnNeedOpenContestBattle([] { Get<ContestBattleEntranceFacade>().OpenPanel(); });
  panel.RegisterOnNeedOpenArcaneDetailPanel([](ArcaneIDType arcane, int level) {
    Get<ArcaneFacade>().OpenDetailPanelFromOtherSystem(arcane, level, ArcaneOpenMode::ContestBattleBag);
  });
  main.RegisterOnNeedRefreshLobbyButton(
      [] { Get<LobbyContestBattleButtonFacade>().RefreshLobbyButtonDirectlyIfInLobby(); });
  const auto openIdentity = [](const std::string& friendCode) { Get<PlayerIdentityFacade>().OpenPanel(friendCode); };
  panel.RegisterOnNeedOpenPlayerIdentity(openIdentity);
  lastSeason.RegisterOnNeedOpenPlayerIdentity(openIdentity);
  handler.RegisterOnNeedFlyHonorCoin([] { Get<CurrencyBarFacade>().RefreshCurrencyWithFlyAnim(); });
  // At each opening the closing callback is registered first and the panel opened second, so the
  // panel has its way back to the lobby button from the start.
  entrance.RegisterOnNeedOpenMainPanel([] {
    auto& main = Get<ContestBattleMainFacade>();
    main.RegisterOnNeedCloseContestBattle([] { Get<LobbyContestBattleButtonFacade>().CloseContestBattle(); });
    main.OpenPanel();
  });
  // The bag is shared with other features, so its closing callback is set for this opening before
  // the panel appears; closing the bag then redraws the contest's panel with the edited deck.
  panel.RegisterOnNeedEditDeck([](int deckIndex) {
    Get<CoolingHeroBagFacade>().RegisterOnPanelClosed([] { Get<ContestBattleMainHandler>().RefreshPanelDirectly(); });
    Get<CoolingHeroBagFacade>().OpenPanel(CoolingDeckType::ContestBattle, deckIndex);
  });
  handler.RegisterOnNeedCloseHeroBag([] { Get<CoolingHeroBagFacade>().ClosePanel(); });
}

void AIDrawEventSetter::SetUp() {
  Get<AIDrawEventFacade>().RegisterOnNeedOpenDrawEvent([] { Get<LuckyWheelFacade>().OpenPanel(); });
}

void AIDrawEventSetter::OnUpdate(float deltaTime) { Get<AIDrawEventFacade>().OnUpdate(deltaTime); }

void CountryEventSetter::SetUp() {
  auto& country = Get<CountryEventFacade>();
  country.SetUp();
  country.RegisterOnNeedOpenPlayerIdentity(
      [](const std::string& friendCode) { Get<PlayerIdentityFacade>().OpenPanel(friendCode); });
}

void CountryEventSetter::OnUpdate(float deltaTime) { Get<CountryEventFacade>().OnUpdate(deltaTime); }

void ContestBattleSetter::OnUpdate(float deltaTime) {
  Get<ContestBattleMainFacade>().OnUpdate(deltaTime);
  Get<LobbyContestBattleButtonFacade>().OnUpdate(deltaTime);
  Get<ContestBattleClaimSeasonRewardPresenter>().OnUpdate(deltaTime);
}

}  // namespace zandrel
