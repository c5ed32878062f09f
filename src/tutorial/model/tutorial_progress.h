// How far the player has come through the tutorials, as the server last reported it.
#pragma once

#include <algorithm>

#include "net/protocols/account/tutorial.h"
#include "net/steps.h"

namespace zandrel {

enum class TutorialStepType {
  CardStep,
  BattleTalkStep,
  FreeBattleStep,
  FreeBattleStep1,
  FreeBattleStep2,
  OpenChestStep,
  NamingStep,
  End
};

class TutorialProgressProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Never more than End.
  int GetTutorialProgress() const { return std::min(progress_, static_cast<int>(TutorialStepType::End)); }
  TutorialStepType GetStage() const { return static_cast<TutorialStepType>(GetTutorialProgress()); }
  void SetTutorialProgress(int progress) { progress_ = progress; }
  // Ahead of the server.
  void AddTutorialProgress() { progress_ = GetTutorialProgress() + 1; }
  void SetPackage(const SetTutorialProgressResultPackage& answer) { SetTutorialProgress(answer.FeedStep); }

 private:
  int progress_ = 0;
};

class GetTutorialProgressQueueCommand : public StoreStep<GetTutorialProgressCommand, TutorialProgressProtocolModel> {};
// The server advances the progress by one. An answer that would take the player back is damage: the progress is
// read again, and the step ends with what the server has.
class SetTutorialProgressQueueCommand : public StoreStep<SetTutorialProgressCommand, TutorialProgressProtocolModel> {
  void OnAnswer_(const Result& result) override {
    if (result.FeedStep >= model_->GetTutorialProgress()) return StoreStep::OnAnswer_(result);
    read_->RegisterOnEndOfExecuted([this, result] {
      read_->RegisterOnEndOfExecuted({});
      Result read = result;
      read.FeedStep = model_->GetTutorialProgress();
      StoreStep::OnAnswer_(read);
    });
    read_->Execute();
  }

  Inject<GetTutorialProgressQueueCommand> read_;
};

}  // namespace zandrel
