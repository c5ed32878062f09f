// Wires the challenges to the lobby's other features, and ticks them.
#pragma once

#include "heroes/hero_card_detail_observer.h"
#include "modes/challenges/challenge_builder.h"
#include "modes/challenges/challenge_facade.h"

namespace zandrel {

class ArcaneFacade;
class CurrencyBarFacade;
class LowerBarMenuFacade;
class MasteryFacade;
class SeasonPassFacade;

class ChallengeSetter {
 public:
  // Call it before the handlers raise their first request. The lambdas it registers hold this, so
  // the setter must outlive their use.
  void SetUp();
  void OnUpdate(float deltaTime) { facade_->OnUpdate(deltaTime); }

 private:
  Inject<ChallengeFacade> facade_;
  Inject<ChallengeHandler> handler_;
  Inject<ChallengeHeroBagHandler> bag_;
  // Asked together with tips_ whether the lower bar's hint is lit.
  Inject<ChallengeBuilder> builder_;
  Inject<ChallengeLocalTxtModel> tips_;
  Inject<CurrencyBarFacade> currencyBar_;
  Inject<SeasonPassFacade> seasonPass_;
  Inject<ArcaneFacade> arcanes_;
  Inject<MasteryFacade> mastery_;
  Inject<HeroCardDetailObserver> cardDetail_;
  Inject<LowerBarMenuFacade> lowerBar_;
};

}  // namespace zandrel
