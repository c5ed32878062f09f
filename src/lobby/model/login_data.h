// The step that hands out the bundle of player data that the main scene starts with.
#pragma once

#include "net/protocols/lobby/login_data.h"
#include "net/steps.h"

namespace zandrel {

class AccountInfo;

class GetLoginDataQueueCommand : public RequestStep<GetLoginDataCommand> {
  void Store_(const Result& result) override;

  Inject<AccountInfo> account_;
};

}  // namespace zandrel
