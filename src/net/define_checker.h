// Decides at a scene's start whether the cached defines still hold, or all must be requested again.
#pragma once

#include <vector>

#include "net/cached_define.h"
#include "net/protocol_hooks.h"
#include "net/protocols/account/defines.h"

namespace zandrel {

// The build number at the last complete update of the defines; 0 before the first.
class ClientLastUpdateVersionTxtModel : public TxtModel<int> {
 public:
  ClientLastUpdateVersionTxtModel() : TxtModel("ServerLastUpdateVersion.txt", FileForm::Bare) {}
};

// Each owner keeps its own, as a plain field.
class NeedUpdatePersistentDataChecker {
 public:
  using Defines = std::vector<BasePersistentQueueCommand*>;

  // Hears true if every define must be requested again.
  void RegisterOnForceUpdateStateChecked(Callback<bool> onChecked) { onChecked_ = std::move(onChecked); }
  void RegisterOnForceUpdateStateUpdated(Callback<> onUpdated) { onUpdated_ = std::move(onUpdated); }

  void StartCheckFlow();
  // Loads each define from its file, and returns those that are still to be requested.
  static Defines GetNeedUpdateCommands(const Defines& defines);
  // Records that the defines are current again.
  void EndCheck();

 private:
  void RecordUpdate_();

  Inject<GetClientDefineStateCommand> getState_;
  Inject<SetClientDefineStateCommand> setState_;
  Inject<ProtocolHooks> hooks_;
  ClientLastUpdateVersionTxtModel lastUpdateVersion_;
  bool isNeedSendStateProtocol_ = false;
  Callback<bool> onChecked_;
  Callback<> onUpdated_;
};

}  // namespace zandrel
