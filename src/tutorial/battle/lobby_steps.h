// The battle tutorial's events in its lobby: the end of the training, its award, the naming and the new heroes.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/model/currencies.h"
#include "net/protocols/account/tutorial.h"
#include "tutorial/steps/conversation_steps.h"

namespace zandrel {

class ChestFacade;
class ControlClaimRewardPerformanceFlowFacade;
class GetPlayerAllHeroesInfoLocalModel;
class LobbyTutorialFacade;
class LowerBarMenuFacade;
class MainHeroBagFacade;
class PlayerCreateNameFacade;
class PlayerInfoBarFacade;
class ScrollingScreenPresenter;
class TutorialBlockPresenter;
class TutorialSkipButtonPresenter;

class ArenaRankPerformanceStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  Inject<ChestFacade> chests_;
  Inject<LobbyTutorialFacade> lobby_;
};

// An award that was paid before a restart comes back empty, and the step ends at once.
class GainChestPerformanceStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void Perform_(const std::vector<PurchasePackDefine>& awards);

  Inject<ApplyTutorialAwardCommand> applyAward_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrencies_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<TutorialBlockPresenter> block_;
};

class PlayerNamingStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void OnFlowEndEvent_();

  Inject<PlayerCreateNameFacade> naming_;
  Inject<LobbyTutorialFacade> lobby_;
  Inject<PlayerInfoBarFacade> playerBar_;
  Inject<TutorialBlockPresenter> block_;
};

class AddNewHeroStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  Inject<ControlClaimRewardPerformanceFlowFacade> rewards_;
};

// Shows the bag until the first touch.
class OpenNewHeroBagStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void OnUpdateHook_(float deltaTime) override;

  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<MainHeroBagFacade> bag_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<LowerBarMenuFacade> lowerBar_;
  Inject<TouchScreenAssistant> touches_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
};

class BattleStepParser : public CommonStepParser {
 public:
  BattleStepParser();
};

}  // namespace zandrel
