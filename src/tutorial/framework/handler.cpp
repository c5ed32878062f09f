/*
 * Walks through a section's records, turning each into a step and moving on by that step's own
 * count when it ends. A step may end while it is still being started, so turn_ tells a current
 * call from an outdated one. The skip button leaves the running step by the same path, GoTo_,
 * which also ends the section.
 */
#include "tutorial/framework/handler.h"

#include "app/model/analytics.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "tutorial/framework/audio_player.h"
#include "tutorial/framework/dialogs.h"
#include "tutorial/framework/overlays.h"
#include "tutorial/framework/skip.h"
#include "tutorial/framework/step.h"

namespace zandrel {

void TutorialHandler::StartTutorialSection(const TutorialSectionContainer& section) {
  skipButton_->RegisterOnClickSkipButtonEvent({this, &TutorialHandler::OnClickSkipEvent_});
  block_->Show();
  section_ = section;
  RunSectionStep_(0);
}

void TutorialHandler::OnUpdate(float deltaTime) {
  if (currentRunningStep_) currentRunningStep_->OnUpdate(deltaTime);
  characterDialog_->OnUpdate(deltaTime);
}

void TutorialHandler::RunSectionStep_(int index) {
  // Stays null while the new step starts, so no tick or skip reaches the old one.
  currentRunningStep_ = nullptr;
  currentStepIndex_ = index;
  const int turn = ++turn_;
  Log(LogLevelEnum::Info, Format("Run tutorial step: {0}", index));
  SendCurrentSectionRecord_();

  const StepData& data = section_.Get(index);
  BaseTutorialStep& step = stepParser_->GetStep(data);
  step.SetStepData(data);
  step.RegisterOnExecuteEnd([this, turn, &step] {
    if (turn == turn_) GoTo_(currentStepIndex_ + step.GetSteps());
  });
  step.Active();
  // If Active() already ended the step, a later one is running or the section is over, and this
  // must not overwrite that.
  if (turn == turn_) currentRunningStep_ = &step;
}

void TutorialHandler::SendCurrentSectionRecord_() {
  constexpr int kRecordsInAStage = 1000;
  // Stage 2, step 3 is recorded as 2003. A negative progress counts as stage 0.
  const int record = currentStepIndex_ + kRecordsInAStage * std::max(progress_->GetTutorialProgress(), 0);
  recordStep_->Send({.Step = record}, {});
  FirebaseManager::GetInstance().LogAnalyticsEvent("tutorial_progress", "progress", record);
}

void TutorialHandler::GoTo_(int index) {
  index < section_.GetTotalLength() ? RunSectionStep_(index) : TutorialSectionFinished_();
}

void TutorialHandler::TutorialSectionFinished_() {
  currentRunningStep_ = nullptr;
  // Makes callbacks of the last step outdated too.
  ++turn_;
  block_->Hide();
  // Must come last: the callback may start a section, whose block and running step the lines above
  // would undo.
  onTutorialSectionFinished_();
}

void TutorialHandler::OnClickSkipEvent_() {
  audio_->StopSound();
  if (scenes_->IsInScene(SceneType::CardTutorial) && skipModel_->IsPlayerWatchTutorial()) {
    skipInvoker_->OpenSkipCardTutorialDialog();
  } else if (currentRunningStep_) {
    CycleSkipTutorialStep_();
  }
}

// Leaves the running step in any case, then passes over skippable records. From 2 with a count of
// 1, if 3 and 4 are skippable and 5 isn't, it goes to 5.
void TutorialHandler::CycleSkipTutorialStep_() {
  int index = currentStepIndex_;
  do {
    index += currentRunningStep_->GetSteps();
  } while (index < section_.GetTotalLength() && section_.Get(index).IsEnableSkip);
  GoTo_(index);
}

}  // namespace zandrel
