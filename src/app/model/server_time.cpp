/*
 * Sends the device id, then sets the game clock from the answer's time and keeps its re-login flag
 * for later callers.
 */
#include "app/model/server_time.h"

#include "app/model/device_id.h"
#include "app/model/game_clock.h"

namespace zandrel {

GetServerTimePackage GetServerTimeQueueCommand::BuildRequest_() { return {.DeviceID = deviceId_->GetDeviceID()}; }

void GetServerTimeQueueCommand::Store_(const Result& result) {
  clock_->Sync(DateTimeConverter::ConvertTextToDateTime(result.ServerCurrentTime));
  model_->SetIsReLoginNeeded(result.ReLoginNeeded);
}

}  // namespace zandrel
