// The requests with which a tutorial scene starts: the account, the cached defines, then the player's data.
#pragma once

#include "net/define_checker.h"
#include "net/resumable_chain.h"
#include "net/steps.h"

namespace zandrel {

class AccountInfoCommandHandler;

class TutorialProtocolSender {
 public:
  using Steps = std::vector<QueuedCommandSequenceTrigger::Step>;
  using Defines = NeedUpdatePersistentDataChecker::Defines;

  void RegisterOnFlowEndEvent(Callback<> onEnd) { onFlowEndEvent_ = std::move(onEnd); }
  void StartFlow(const Steps& steps, const Defines& defines);

 private:
  void LoadAccount_(Callback<> next);
  void LoadDefines_(const Defines& defines, Callback<> next);

  Inject<AccountInfoCommandHandler> account_;
  NeedUpdatePersistentDataChecker checker_;
  QueuePersistentCommandSequenceTrigger defineRunner_;
  QueuedCommandSequenceTrigger stepRunner_;
  ResumableChain chain_;
  Callback<> onFlowEndEvent_;
};

}  // namespace zandrel
