// Whether the servers take this build, and whether they are in maintenance, before anyone signs in.
#pragma once

#include "framework/inject/inject.h"
#include "net/protocols/account/status.h"

namespace zandrel {

class DialogObserver;
class UpdateApplicationVersionView;

class ServerStatusUpdateHandler {
 public:
  // An old build ends at the update panel and maintenance at its dialog; neither calls back.
  void CheckPlayerApplicationVersion(Callback<> onPassed);

 private:
  void CheckMaintenance_(Callback<> onPassed);

  Inject<GetServerStatusCommand> getStatus_;
  Inject<GetMaintenanceStatusCommand> getMaintenance_;
  Inject<UpdateApplicationVersionView> updatePanel_;
  Inject<DialogObserver> dialogs_;
};

}  // namespace zandrel
