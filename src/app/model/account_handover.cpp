/*
 * Carries the account between scenes in a service of the World, written by the recording tool and
 * read by the command handler in a later scene.
 */
#include "app/model/account_handover.h"

#include "app/model/account_info.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

struct LoginAccountRecorder {
  AccountInfo Account;
};

LoginAccountRecorder& Recorder() { return World::Current().Service<LoginAccountRecorder>(); }

}  // namespace

void RecordLoginAccountTool::RecordAccountInfo(const AccountInfo& account) { Recorder().Account = account; }
const AccountInfo& RecordLoginAccountTool::GetAccountInfo() const { return Recorder().Account; }

void AccountInfoCommandHandler::CheckSendProtocol() {
  const AccountInfo& recorded = recorded_->GetAccountInfo();
  // Both branches use `onReceived_`, so it must be registered before this method runs.
  if (recorded.PlayerId().empty()) {
    getPlayerId_->RegisterOnEndOfExecuted(onReceived_);
    getPlayerId_->Execute();
    return;
  }
  account_->PasteAccountValue(recorded);
  onReceived_();
}

}  // namespace zandrel
