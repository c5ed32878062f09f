/*
 * Joins the button, the handlers and the running value changes into one unit for the deploy phase.
 * SetUp connects the handlers to their answers and passes the table's callbacks on to them, and
 * OnUpdate drives the timed effects. After a reconnection the handlers catch up first, and the
 * button is offered last, when the uses of the round have been noted.
 */
#include "battle/deploy/arcanes/deploy_arcanes.h"

#include "battle/deploy/arcanes/arcane_button.h"
#include "battle/deploy/arcanes/arcane_effects.h"
#include "battle/deploy/arcanes/card_arcanes.h"
#include "battle/deploy/arcanes/pick_panel.h"
#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/deploy/arcanes/value_arcanes.h"
#include "battle/deploy/arcanes/value_changes.h"
#include "battle/hud/panels/player_info_views.h"

namespace zandrel {

void DeployArcanes::SetUp(const ArcaneEvents& events) {
  button_->SetUp();
  for (ArcaneHandler* handler : Handlers_()) handler->SetUp();
  masteryEffects_->SetUp();
  lifeChanges_->SetUp();
  replayLaunches_->PlayLaunchEffect = [this](PlayerType side) {
    // No end callback is passed and no use is noted, so a replayed launch is only the effect
    // itself.
    side == PlayerType::Self ? selfEffect_->PlayLaunchEffect() : opponentEffect_->PlayLaunchEffect();
  };

  extraCards_->RegisterOnUsedArcaneEvent(events.OnExtraCards);
  pickCard_->RegisterOnUsedArcaneEvent(events.OnExtraCards);
  newHand_->RegisterOnUsedArcaneEvent(events.OnNewHandLaidOut);
  positionBuffs_->RegisterOnUsedArcaneEvent(events.OnPositionBuffs);
  attackChanges_->RegisterOnHeroNeedChangeAtkEvent(events.OnHeroAtkChange);
}

void DeployArcanes::Initialize() {
  button_->Initialize();
  pickPanel_->ClosePanel();
}

void DeployArcanes::OnUpdate(float deltaTime) {
  selfEffect_->OnUpdate(deltaTime);
  lifeChanges_->OnUpdate(deltaTime);
  attackChanges_->OnUpdate(deltaTime);
}

void DeployArcanes::OfferButton() { button_->StartDeployFlow(); }

void DeployArcanes::NetworkRecovery() {
  for (ArcaneHandler* handler : Handlers_()) handler->NetworkRecovery();
  // The handlers' recovery plays no launch, so the opponent's light is started here, also for a
  // use that had been shown before the link went down.
  if (used_->CheckThisRoundHasUsedArcane(PlayerType::Opponent1)) opponentEffect_->PlayLaunchEffect();
  OfferButton();
}

void DeployArcanes::CloseDeployFlowEndUI() { button_->CloseDeployFlowEndUI(); }

void DeployArcanes::ForceQuit() {
  button_->ForceQuit();
  lifeChanges_->ForceQuit();
  pickPanel_->ClosePanel();
}

std::array<ArcaneHandler*, 7> DeployArcanes::Handlers_() const {
  return {&*extraCards_, &*heroAttack_, &*life_, &*extraSwitches_, &*newHand_, &*pickCard_, &*positionBuffs_};
}

}  // namespace zandrel
