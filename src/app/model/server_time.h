// The step that sets the game clock.
#pragma once

#include "net/protocols/account/status.h"
#include "net/steps.h"

namespace zandrel {

class DeviceIDParser;
class GameDateTimeRegulator;

class GetServerTimeProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // Whether the last answer asked the player to log in again.
  bool IsReLoginNeeded() const { return isReLoginNeeded_; }
  void SetIsReLoginNeeded(bool isNeeded) { isReLoginNeeded_ = isNeeded; }

 private:
  bool isReLoginNeeded_ = false;
};

class GetServerTimeQueueCommand : public RequestStep<GetServerTimeCommand> {
  Request BuildRequest_() override;
  void Store_(const Result& result) override;

  Inject<GameDateTimeRegulator> clock_;
  Inject<GetServerTimeProtocolModel> model_;
  Inject<DeviceIDParser> deviceId_;
};

}  // namespace zandrel
