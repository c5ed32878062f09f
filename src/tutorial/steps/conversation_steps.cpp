/*
 * Carries out the steps that talk, ask, show a word, fade out or wait for a touch. A step that
 * ends itself does so through onExecuteEnd_, after a tap, a delay or the server's answer. Since
 * that call has started the next step by the time it returns, the number of steps to move must be
 * set before it.
 */
#include "tutorial/steps/conversation_steps.h"

#include "app/model/analytics.h"
#include "tutorial/framework/dialogs.h"
#include "tutorial/framework/skip.h"

namespace zandrel {

void TalkStep::Active() {
  passingTime_ = 0;
  Display_();
  dialog_->RegisterOnClickNextStepButtonEvent({this, &TalkStep::OnClickButton_});
}

void TalkStep::OnClickButton_() {
  // The second half of a double tap mustn't take a line that was never seen.
  constexpr float kLeastSeconds = 0.25f;
  // A tap during typing only completes the line. Once it is complete, a tap at 0.1 seconds is
  // ignored and one at 0.3 ends the step.
  if (!dialog_->IsTypingFinished()) {
    dialog_->SetTypeFinishState();
  } else if (passingTime_ > kLeastSeconds) {
    onExecuteEnd_();
  }
}

void StopTalkStep::Active() {
  Display_();
  dialog_->RegisterOnClickNextStepButtonEvent([this] { onClickAction_(); });
}

void ChooseStep::Active() {
  // The callbacks go into the step's own copy of the record, and before Display_, which hands that
  // copy on.
  data_.ChooseData.OnClickSkipButton = {this, &ChooseStep::OnClickSkipButton_};
  data_.ChooseData.OnClickRejectButton = [this] { MoveOn_(1); };
  Display_();
}

void ChooseStep::OnClickSkipButton_() {
  if (data_.ChooseData.SkipSteps < 1) LogError("Choose step skip step setting error.");
  // At least 1, so a record with SkipSteps of 0 moves on by one step, as a rejection does.
  MoveOn_(std::max(data_.ChooseData.SkipSteps, 1));
}

void ChooseStep::MoveOn_(int steps) {
  nextStepCount_ = steps;
  onExecuteEnd_();
}

void SimpleWordStep::Active() {
  Display_();
  EndAfter_(word_->GetClipDuration());
}

void FadeOutStep::Active() {
  fade_->Show();
  EndAfter_(fade_->GetAnimDuration());
}

void CardTutorialSkipStep::Active() {
  question_->RegisterOnClickYesButtonEvent({this, &CardTutorialSkipStep::WatchTutorialEvent_});
  // This answer doesn't end the step: SendProtocol leaves the scene once the award is answered.
  question_->RegisterOnClickNoButtonEvent([this] { skipInvoker_->SendProtocol(); });
  question_->Show();
  Display_();
  FirebaseManager::GetInstance().LogAnalyticsTutorialBeginEvent();
  Log(LogLevelEnum::Info, "Tutorial Begin");
}

void CardTutorialSkipStep::WatchTutorialEvent_() {
  skipModel_->SetWatchTutorial();
  question_->Hide();
  onExecuteEnd_();
}

void EndBattleTalkStep::OnUpdateHook_(float) {
  if (isProtocolSending_ || !touches_->IsPlayerTouchScreen()) return;
  // Set before sending, as the hook runs each frame and a lasting touch would advance the progress
  // again.
  isProtocolSending_ = true;
  setProgress_->RegisterOnEndOfExecuted({this, &EndBattleTalkStep::OnReceivedProtocol_});
  setProgress_->Advance();
}

void EndBattleTalkStep::OnReceivedProtocol_() {
  FirebaseManager::GetInstance().LogAnalyticsTutorialCompleteEvent();
  Log(LogLevelEnum::Info, "Tutorial Complete");
  onExecuteEnd_();
  display_->CloseAll();
}

CommonStepParser::CommonStepParser() {
  Add_<TalkStep>("");
  Add_<ChooseStep>("choose");
  Add_<SimpleWordStep>("word");
}

}  // namespace zandrel
