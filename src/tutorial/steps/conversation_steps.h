// The steps that talk, ask and pace.
#pragma once

#include "tutorial/framework/step.h"
#include "tutorial/model/tutorial_progress.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class TutorialSimpleFadeOutPresenter;
class TutorialSkipDialogView;
class TutorialSkipInvoker;
class TutorialSkipLocalModel;

// A tap completes the text; the next one ends the step.
class TalkStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void OnUpdateHook_(float deltaTime) override { passingTime_ += deltaTime; }
  void OnClickButton_();

  Inject<TutorialCharacterDialogPresenter> dialog_;
  float passingTime_ = 0;
};

// A talk that another step runs in its own course. It never ends by itself.
class StopTalkStep : public BaseTutorialStep {
 public:
  void RegisterOnClickAction(Callback<> action) { onClickAction_ = std::move(action); }
  void Active() override;

 private:
  Inject<TutorialCharacterDialogPresenter> dialog_;
  Callback<> onClickAction_;
};

// Confirming moves on by the record's SkipSteps, rejecting by one.
class ChooseStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void OnClickSkipButton_();
  void MoveOn_(int steps);
};

class SimpleWordStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  Inject<TutorialSimpleWordPresenter> word_;
};

class FadeOutStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  Inject<TutorialSimpleFadeOutPresenter> fade_;
};

// Asks whether to watch the card tutorial. A no leaves the scene.
class CardTutorialSkipStep : public BaseTutorialStep {
 public:
  void Active() override;

 private:
  void WatchTutorialEvent_();

  Inject<TutorialSkipDialogView> question_;
  Inject<TutorialSkipInvoker> skipInvoker_;
  Inject<TutorialSkipLocalModel> skipModel_;
};

// The last words before the tutorial battle. A touch anywhere advances the progress, once.
class EndBattleTalkStep : public BaseTutorialStep {
 public:
  void Active() override { Display_(); }

 private:
  void OnUpdateHook_(float deltaTime) override;
  void OnReceivedProtocol_();

  Inject<TouchScreenAssistant> touches_;
  Inject<SetTutorialProgressQueueCommand> setProgress_;
  bool isProtocolSending_ = false;
};

// Knows the steps that both scenes have: "", "choose" and "word".
class CommonStepParser : public IStepParser {
 public:
  CommonStepParser();
};

}  // namespace zandrel
