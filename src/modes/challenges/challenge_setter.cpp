/*
 * Routes requests raised by the challenge handlers to the lobby's other features. SetUp starts the
 * challenge facade first and then registers a lambda for each request. Picking an arcane or a
 * mastery goes there and back: the other feature's panel is opened, and a second callback carries
 * the choice to the hero bag handler.
 */
#include "modes/challenges/challenge_setter.h"

#include "boosts/arcane_facade.h"
#include "boosts/mastery_facade.h"
#include "heroes/hero_card_detail_observer.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "modes/challenges/challenge_handlers.h"
#include "rewards/season_pass/season_pass_facade.h"

namespace zandrel {

void ChallengeSetter::SetUp() {
  facade_->SetUp();
  handler_->RegisterOnNeedRefreshCurrency([this] { currencyBar_->RefreshCurrencyDirectly(); });
  handler_->RegisterOnBuySeasonPass([this] { seasonPass_->OpenPurchaseDialogFromStore(); });
  handler_->RegisterOnNeedCloseSubSystem([this] {
    facade_->CloseSubSystem();
    arcanes_->CloseArcaneBagSubSystem(ArcaneOpenMode::ChallengeBag);
    cardDetail_->ClosePanel();
  });
  // Both conditions are needed: while the challenges are locked the hint stays off, even with a
  // tip pending.
  handler_->RegisterOnNeedRefreshHint(
      [this] { lowerBar_->SetChallengeHintActive(builder_->ChallengeIsUnLock() && tips_->IsNeedToTip()); });
  bag_->RegisterOnNeedSelectArcane([this](ArcaneIDType current, const std::vector<ArcaneState>& states) {
    // Registered before the panel opens and taken off at the first choice, so later choices made
    // for another bag don't reach the challenge deck.
    arcanes_->RegisterOnOtherBagArcaneModifyOver([this](ArcaneIDType arcane) {
      arcanes_->RegisterOnOtherBagArcaneModifyOver({});
      bag_->OnNeedSwitchDeckArcane_(arcane);
    });
    arcanes_->OpenMainPanelFromOtherBag(current, states, ArcaneOpenMode::ChallengeBag);
  });
  bag_->RegisterOnNeedOpenMastery([this](int deckId, int level, const std::string& masterySet) {
    mastery_->RegisterOnOtherBagMasteryModifyOver([this](int, const std::string& chosen) {
      mastery_->RegisterOnOtherBagMasteryModifyOver({});
      bag_->OnNeedSwitchMastery(chosen);
    });
    mastery_->OpenMainMasteryPanelFromOtherBag(MasteryDeckKind::Challenge, deckId, level, masterySet);
  });
}

}  // namespace zandrel
