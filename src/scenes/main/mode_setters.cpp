#include "scenes/main/mode_setters.h"

#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/challenge_facade.h"
#include "modes/challenges/challenge_handlers.h"
#include "offers/event_buttons/lobby_event_buttons.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "scenes/scene_services.h"

namespace zandrel {

void ChallengeSetter::SetUp() {
  auto& facade = Get<ChallengeFacade>();
  auto& handler = Get<ChallengeHandler>();
  auto& bag = Get<ChallengeHeroBagHandler>();
  facade.SetUp();
  handler.RegisterOnNeedRefreshCurrency([] { Get<CurrencyBarFacade>().RefreshCurrencyDirectly(); });
  handler.RegisterOnBuySeasonPass([] { Get<SeasonPassFacade>().OpenPurchaseDialogFromStore(); });
  handler.RegisterOnNeedCloseSubSystem([] {
    Get<ChallengeFacade>().CloseSubSystem();
    Get<ArcaneFacade>().CloseArcaneBagSubSystem(ArcaneOpenMode::ChallengeBag);
    Get<HeroCardDetailObserver>().ClosePanel();
  });
  handler.RegisterOnNeedRefreshHint([] {
    Get<LowerBarMenuFacade>().SetChallengeHintActive(Get<ChallengeBuilder>().ChallengeIsUnLock() &&
                                                     Get<ChallengeLocalTxtModel>().IsNeedToTip());
  });
  bag.RegisterOnNeedSelectArcane([](ArcaneIDType current, const std::vector<ArcaneState>& states) {
    auto& arcanes = Get<ArcaneFacade>();
    arcanes.RegisterOnOtherBagArcaneModifyOver([](ArcaneIDType arcane) {
      Get<ArcaneFacade>().RegisterOnOtherBagArcaneModifyOver({});
      Get<ChallengeHeroBagHandler>().OnNeedSwitchDeckArcane_(arcane);
    });
    arcanes.OpenMainPanelFromOtherBag(current, states, ArcaneOpenMode::ChallengeBag);
  });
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

}  // namespace zandrel
