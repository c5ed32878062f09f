// Runs one section at a time: it records each step, starts it, ticks it, and goes on when it ends or is skipped.
#pragma once

#include "framework/inject/switch_scene_observer.h"
#include "tutorial/framework/section.h"
#include "tutorial/model/tutorial_progress.h"

namespace zandrel {

class BaseTutorialStep;
class IStepParser;
class TutorialAudioPlayer;
class TutorialBlockPresenter;
class TutorialCharacterDialogPresenter;
class TutorialSkipButtonPresenter;
class TutorialSkipInvoker;
class TutorialSkipLocalModel;

class TutorialHandler {
 public:
  // It may start the next section.
  void RegisterOnSectionFinishedEvent(Callback<> onFinished) { onTutorialSectionFinished_ = std::move(onFinished); }
  // Drops a section that is still running.
  void StartTutorialSection(const TutorialSectionContainer& section);
  void OnUpdate(float deltaTime);

 private:
  void RunSectionStep_(int index);
  void SendCurrentSectionRecord_();
  // Runs the step at `index`, or finishes if there is none.
  void GoTo_(int index);
  void TutorialSectionFinished_();
  void OnClickSkipEvent_();
  void CycleSkipTutorialStep_();

  Inject<TutorialBlockPresenter> block_;
  Inject<TutorialCharacterDialogPresenter> characterDialog_;
  Inject<TutorialSkipButtonPresenter> skipButton_;
  Inject<TutorialAudioPlayer> audio_;
  Inject<IStepParser> stepParser_;
  Inject<RecordTutorialStepCommand> recordStep_;
  Inject<TutorialProgressProtocolModel> progress_;
  Inject<TutorialSkipLocalModel> skipModel_;
  Inject<TutorialSkipInvoker> skipInvoker_;
  Inject<SwitchSceneObserver> scenes_;
  TutorialSectionContainer section_;
  Callback<> onTutorialSectionFinished_;
  BaseTutorialStep* currentRunningStep_ = nullptr;
  int currentStepIndex_ = 0;
  int turn_ = 0;  // Counts the steps run, so that a tap or an answer meant for an earlier one ends nothing.
};

}  // namespace zandrel
