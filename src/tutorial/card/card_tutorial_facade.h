// The first lesson: two scripted rounds, a chest and a level-up, after which the battle tutorial takes over.
#pragma once

#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"
#include "tutorial/framework/section.h"

namespace zandrel {

class DeployCardTutorialFacade;
class DeployCardTutorialPlayerInfoTable;
class DeployCardTutorialPokerTable;
class PlayerBehaviourBlock;
class TutorialHandler;
class TutorialRoundBattleResultDefineTable;
class TutorialSkipButtonPresenter;

class CardTutorialFacade {
 public:
  // The deals and the results.
  void LoadTables();
  // Lays the first round out and runs the section. The heroes' skills must have been fetched.
  void StartTutorial();

 private:
  void EnterNextTutorial_();

  Inject<DeployCardTutorialPokerTable> deals_;
  Inject<DeployCardTutorialPlayerInfoTable> players_;
  Inject<TutorialRoundBattleResultDefineTable> results_;
  Inject<DeployCardTutorialFacade> deploy_;
  Inject<TutorialSectionContainer, CardTutorialTag> section_;
  Inject<TutorialHandler> handler_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
  Inject<SwitchSceneObserver> scenes_;
  Inject<PlayerBehaviourBlock> touchBlock_;
};

}  // namespace zandrel
