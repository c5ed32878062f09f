// Steps wrap a call (fill the request, send, store the answer, end); a chain runs steps one after another.
// Steps and protocol models need no binding.
#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "net/command.h"

namespace zandrel {

class BaseContinuouslySendQueuedCommand {
 public:
  static constexpr bool kAutoBind = true;
  virtual ~BaseContinuouslySendQueuedCommand() = default;

  // Returns at once. A step whose read fails waits for the player to confirm the connection panel, and goes on; one
  // whose write fails ends as failed instead (command.h).
  virtual void Execute() = 0;
  void RegisterOnEndOfExecuted(Callback<> onEnd) { onEnd_ = std::move(onEnd); }
  void RegisterOnFailOfExecuted(Callback<> onFail) { onFail_ = std::move(onFail); }
  // The call that it makes, by which its answers are known; empty for a step that makes none of its own.
  virtual std::string_view CallPath() const { return {}; }

 protected:
  Callback<> onEnd_;
  Callback<> onFail_;
};

// The usual step. Override `Store_`, and `BuildRequest_` if the request holds more than `PlayerID` and `Lang`.
template <class CommandType>
class RequestStep : public BaseContinuouslySendQueuedCommand {
 public:
  using Request = typename CommandType::Request;
  using Result = typename CommandType::Result;

  void Execute() override { Send(BuildRequest_()); }
  std::string_view CallPath() const override { return CommandType::kPath; }

  // For a caller that knows the request itself.
  void Send(Request request) {
    command_->Send(
        std::move(request), [this](const Result& result) { OnAnswer_(result); },
        [this](const std::exception& error) {
          onError_(error);
          onFail_();
        });
  }

  // Hears the answer once it is stored, just before the step ends.
  void RegisterOnReceivePackageEvent(Callback<const Result&> onAnswer) { onAnswer_ = std::move(onAnswer); }
  void RegisterOnReceiveError(ErrorCallback onError) { onError_ = std::move(onError); }

 protected:
  virtual Request BuildRequest_() { return {}; }
  virtual void Store_(const Result&) {}
  virtual void OnAnswer_(const Result& result) {
    Store_(result);
    onAnswer_(result);
    onEnd_();
  }

 private:
  Inject<CommandType> command_;
  Callback<const Result&> onAnswer_;
  ErrorCallback onError_;
};

// A step that hands the whole answer to `Model::SetPackage`:
//   class GetPlayerOptionsQueueCommand : public StoreStep<PlayerOptionsCommand, PlayerOptionsProtocolModel> {};
template <class CommandType, class Model>
class StoreStep : public RequestStep<CommandType> {
 protected:
  void Store_(const typename CommandType::Result& result) override { model_->SetPackage(result); }

  Inject<Model> model_;
};

// The same read for a caller of its own, as the lobby reading again what a write whose answer went unheard may have
// changed: a step apart, so that it takes over no other caller's wait for that read.
template <class Step>
class ReadAgain : public Step {};

// The chain runner. Each owner keeps its own, as a plain field. A step that fails as a write ends the chain as failed:
// the steps after it are dropped, and the owner may hear of it to show its screen as it was before.
class QueuedCommandSequenceTrigger {
 public:
  // A step, or the injected field that holds one: `refresh_.Run({getArcanes_, updateCurrencies_}, onEnd)`.
  struct Step {
    Step(BaseContinuouslySendQueuedCommand* step) : Pointer(step) {}
    template <class T>
    Step(const Inject<T>& step) : Pointer(&*step) {}
    BaseContinuouslySendQueuedCommand* Pointer;
  };

  void SetRequestCommands(const std::vector<Step>& steps) { steps_.assign(steps.begin(), steps.end()); }
  void AppendRequestCommand(Step step) { steps_.push_back(step); }
  // Called each time a step has been started.
  void RegisterOnExecuteEvent(Callback<> onExecute) { onExecute_ = std::move(onExecute); }
  void RegisterOnEndEvent(Callback<> onEnd) { onEnd_ = std::move(onEnd); }
  void RegisterOnFailEvent(Callback<> onFail) { onFail_ = std::move(onFail); }

  // An empty chain calls nobody.
  void Execute();
  // Sets the steps and the end callback, and executes.
  void Run(const std::vector<Step>& steps, Callback<> onEnd);
  // The running step included.
  int GetRemainCommandsAmount() const { return static_cast<int>(steps_.size()); }

 private:
  void OnStepEnded_(int started);
  void OnStepFailed_(int started);

  std::deque<Step> steps_;
  Callback<> onExecute_;
  Callback<> onEnd_;
  Callback<> onFail_;
  int startedSteps_ = 0;  // So that a step that ends late, or again, can't move the chain on.
};

}  // namespace zandrel
