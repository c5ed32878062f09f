// The steps that replay the card tutorial's two rounds, and show the victory.
#pragma once

#include "battle/widgets/deploy_card_tutorial_view.h"
#include "tutorial/steps/click_step.h"
#include "tutorial/steps/conversation_steps.h"

namespace zandrel {

class CommonAwardObserver;
class DeployCardTutorialFacade;
class DeployCardTutorialTableParser;
class ScriptedRoundFacade;
class TutorialRoundBattleResultDataBuilder;

class ClickStartStep : public ClickStep<TutorialStartViewTag> {
 protected:
  void Play_(int round, Callback<> onPauseCompare, Callback<> onEnd);

  Inject<ScriptedRoundFacade> battle_;
  Inject<DeployCardTutorialFacade> deploy_;

 private:
  void OnUpdateHook_(float deltaTime) override;

  Inject<DeployCardTutorialTableParser> tables_;
  Inject<TutorialRoundBattleResultDataBuilder> results_;
};

// The guide speaks after each row's cards have been compared. It ends once the second round is laid out.
class ClickStart1Step : public ClickStartStep {
  void OnClickButton_() override;
  void OnPauseCompare_();
  void OnBattleEnd_();

  Inject<TutorialSectionContainer, CardStopTutorialTag> talks_;
  Inject<StopTalkStep> stopTalkStep_;
  int currentStopStep_ = 0;
};

class ClickStart2Step : public ClickStartStep {
  void OnClickButton_() override;
};

class ShowBattleResultStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void OnEndPerformance_();

  Inject<TutorialClickView, TutorialCloseResultViewTag> view_;
  Inject<DeployCardTutorialView> screen_;
  Inject<DeployCardTutorialTableParser> tables_;
  Inject<ScriptedRoundFacade> battle_;
  Inject<CommonAwardObserver> awards_;
};

}  // namespace zandrel
