// The arcanes as the deploy facade sees them: their button, their seven handlers and the changes that they show.
#pragma once

#include <array>
#include <vector>

#include "battle/deploy/arcanes/used_arcanes.h"
#include "battle/model/arcane_launch_observer.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneAddSwitchCardHandler;
class ArcaneAdditionalPokerHandler;
class ArcaneDealPokerHandler;
class ArcaneHandler;
class ArcaneHeroAtkChangeHandler;
class ArcaneLaunchButtonHandler;
class ArcaneLifeChangeHandler;
class ArcanePickPokerCardHandler;
class ArcanePickPokerCardPanelPresenter;
class ArcanePositionBuffHandler;
class DeployingAtkChangeHandler;
class DeployingLiveChangeHandler;
class OpponentArcaneEffectPresenter;
class SelfArcaneEffectPresenter;
class SwitchCardMasteryEffectHandler;
struct PokerCard;

// What the table has to do about an arcane.
struct ArcaneEvents {
  // Raised for extra cards and for a picked one, with the added cards only. It is not raised with
  // an empty list or after the deploy phase.
  Callback<const std::vector<PokerCard>&> OnExtraCards;
  // Carries the whole hand, and comes when the final sorting has been started, not when it has
  // ended.
  Callback<const std::vector<PokerCard>&> OnNewHandLaidOut;
  // Raised for an own use only, after the rows have taken the new buffs from the server's data.
  Callback<> OnPositionBuffs;
  Callback<float> OnHeroAtkChange;
};

// SetUp has to come first, since it registers the listeners that the other calls rely on.
class DeployArcanes {
 public:
  void SetUp(const ArcaneEvents& events);
  void Initialize();
  // The end of an own launch is timed here, so without regular calls the changes that wait for it
  // do not appear.
  void OnUpdate(float deltaTime);

  void OfferButton();
  void NetworkRecovery();
  void CloseDeployFlowEndUI();
  void ForceQuit();

 private:
  // The pointers are borrowed from the injected members and pass on no ownership.
  std::array<ArcaneHandler*, 7> Handlers_() const;

  Inject<ArcaneLaunchButtonHandler> button_;
  Inject<ArcaneAdditionalPokerHandler> extraCards_;
  Inject<ArcaneHeroAtkChangeHandler> heroAttack_;
  Inject<ArcaneLifeChangeHandler> life_;
  Inject<ArcaneAddSwitchCardHandler> extraSwitches_;
  Inject<ArcaneDealPokerHandler> newHand_;
  Inject<ArcanePickPokerCardHandler> pickCard_;
  Inject<ArcanePositionBuffHandler> positionBuffs_;
  Inject<ArcanePickPokerCardPanelPresenter> pickPanel_;
  Inject<SwitchCardMasteryEffectHandler> masteryEffects_;
  Inject<DeployingLiveChangeHandler> lifeChanges_;
  Inject<DeployingAtkChangeHandler> attackChanges_;
  Inject<SelfArcaneEffectPresenter> selfEffect_;
  Inject<OpponentArcaneEffectPresenter> opponentEffect_;
  // SetUp stores a callback in it that holds `this`, so this object must live as long as that
  // callback can be called.
  Inject<ArcaneLaunchObserver> replayLaunches_;
  Inject<UsedArcaneParser> used_;
};

}  // namespace zandrel
