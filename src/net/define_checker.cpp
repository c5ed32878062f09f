/*
 * Asks the server whether the cached defines are the newest, weighs that with the build number
 * saved locally, and tells the outcome through callbacks. EndCheck relies on the flag set by
 * StartCheckFlow's answer, so it belongs after it.
 */
#include "net/define_checker.h"

#include "engine/base/log.h"

namespace zandrel {

void NeedUpdatePersistentDataChecker::StartCheckFlow() {
  getState_->Send({}, [this](const GetClientDefineStateResultPackage& result) {
    isNeedSendStateProtocol_ = !result.IsNewest;
    // With no record the saved number counts as 0, which makes any other build outdated.
    const bool isOutdated = !result.IsNewest || lastUpdateVersion_.TryLoad().value_or(0) != hooks_->BuildNumber();
    if (isOutdated) hooks_->NeedForceUpdate();
    onChecked_(isOutdated);
  });
}

NeedUpdatePersistentDataChecker::Defines NeedUpdatePersistentDataChecker::GetNeedUpdateCommands(
    const Defines& defines) {
  Defines missing;
  for (BasePersistentQueueCommand* define : defines) {
    define->Load();
    if (!define->IsLoadValid()) missing.push_back(define);
  }
  return missing;
}

void NeedUpdatePersistentDataChecker::EndCheck() {
  // An update owed only to a new build number is recorded without a request.
  if (!isNeedSendStateProtocol_) return RecordUpdate_();
  setState_->Send({}, [this](const auto&) { RecordUpdate_(); });
}

// A record that cannot be written costs an update at the next start; it must not stop this one.
void NeedUpdatePersistentDataChecker::RecordUpdate_() {
  Guarded([this] { lastUpdateVersion_.Save(hooks_->BuildNumber()); });
  onUpdated_();
}

}  // namespace zandrel
