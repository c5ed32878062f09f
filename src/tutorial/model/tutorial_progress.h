// How far the player has come through the tutorials, as the server last reported it.
#pragma once

#include <algorithm>

#include "net/lanes.h"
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
  // As the server last said, whatever the game has taken ahead of it.
  int GetReportedProgress() const { return reported_; }
  void SetPackage(const SetTutorialProgressResultPackage& answer) {
    reported_ = answer.FeedStep;
    SetTutorialProgress(answer.FeedStep);
  }

 private:
  int progress_ = 0;
  int reported_ = 0;
};

class GetTutorialProgressQueueCommand : public StoreStep<GetTutorialProgressCommand, TutorialProgressProtocolModel> {};
// The server advances the progress by one. An answer that would take the player back is damage: the progress is
// read again, and the step ends with what the server has.
class SetTutorialProgressQueueCommand : public StoreStep<SetTutorialProgressCommand, TutorialProgressProtocolModel> {
 public:
  // Advances the player by one step. Should the call fail, the server may have done it all the same: once the player
  // confirms the connection panel the progress is read, and the advance goes out again only if the server has not
  // made it, since a second one would skip a stage.
  void Advance() {
    expected_ = model_->GetReportedProgress() + 1;
    Send_();
  }

 private:
  void Send_() {
    lanes_->RunWithRecovery({this, &SetTutorialProgressQueueCommand::Recover_}, [this] { Execute(); });
  }

  void Recover_(const CallFailure& failure, const Callback<>& sendAgain) {
    if (failure.Kind == CallKind::Read) return sendAgain();
    read_->RegisterOnEndOfExecuted([this] {
      read_->RegisterOnEndOfExecuted({});
      const bool isDone = model_->GetReportedProgress() >= expected_ || model_->GetStage() == TutorialStepType::End;
      if (!isDone) return Send_();
      Result read;
      read.FeedStep = model_->GetReportedProgress();
      StoreStep::OnAnswer_(read);
    });
    read_->Execute();
  }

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
  Inject<ProtocolLanes> lanes_;
  int expected_ = 0;
};

}  // namespace zandrel
