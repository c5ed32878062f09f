#include "tutorial/framework/protocol_sender.h"

#include "app/model/account_handover.h"

namespace zandrel {

void TutorialProtocolSender::StartFlow(const Steps& steps, const Defines& defines) {
  chain_.Run({ResumableChain::Read({this, &TutorialProtocolSender::LoadAccount_}),
              ResumableChain::Read([this, defines](Callback<> next) { LoadDefines_(defines, next); }),
              ResumableChain::Read([this, steps](Callback<> next) { stepRunner_.Run(steps, next); })},
             [this] { onFlowEndEvent_(); });
}

void TutorialProtocolSender::LoadAccount_(Callback<> next) {
  account_->RegisterOnReceivedAccount(std::move(next));
  account_->CheckSendProtocol();
}

// The check is never ended: these are only some of the defines, and the main scene must still fetch the rest.
void TutorialProtocolSender::LoadDefines_(const Defines& defines, Callback<> next) {
  checker_.RegisterOnForceUpdateStateChecked([this, defines](bool isForced) {
    defineRunner_.SetCommands(isForced ? defines : checker_.GetNeedUpdateCommands(defines));
    defineRunner_.Execute();
  });
  defineRunner_.RegisterOnEndEvent(std::move(next));
  checker_.StartCheckFlow();
}

}  // namespace zandrel
