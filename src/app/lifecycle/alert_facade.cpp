/*
 * Appends a reminder with a positive delay to the device record's notification list, and empties
 * that list on cancel.
 */
#include "app/lifecycle/alert_facade.h"

#include "app/model/analytics.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

void ApplicationAlertPresenter::LaunchAlert(int launchSeconds, std::string content) {
  // A delay of zero or less is logged as fatal and returns before the counter moves, so it uses up
  // no id.
  if (launchSeconds <= 0)
    return Log(LogLevelEnum::Fatal, Format("LaunchAlert time less than 0 !. LaunchSecond: {0}", launchSeconds));
  DeviceServiceRecord::Current().Notifications.push_back(
      {Format("NotificationID{0}", currentNotificationIndex_++), launchSeconds, std::move(content)});
  Log(LogLevelEnum::Debug, "Request to schedule notification finished successfully.");
}

void ApplicationAlertPresenter::CancelAllAlert() { DeviceServiceRecord::Current().Notifications.clear(); }

}  // namespace zandrel
