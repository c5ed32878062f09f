/*
 * Adds reminders to the device record's notification list under numbered ids, and withdraws them
 * by emptying the whole list.
 */
#include "app/lifecycle/alert_presenter.h"

#include "app/model/analytics.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {

void ApplicationAlertPresenter::LaunchAlert(int launchSeconds, std::string content, std::string title) {
  if (launchSeconds <= 0)
    return Log(LogLevelEnum::Fatal, Format("LaunchAlert time less than 0 !. LaunchSecond: {0}", launchSeconds));
  // An omitted title and an empty one are the same here: both take the text found now under
  // AlertTitle.
  if (title.empty()) title = texts_->GetTextByKey("AlertTitle");
  DeviceServiceRecord::Current().Notifications.push_back(
      {.Id = Format("NotificationID{0}", currentNotificationIndex_++),
       .Seconds = launchSeconds,
       .Title = std::move(title),
       .Text = std::move(content)});
  Log(LogLevelEnum::Debug, "Request to schedule notification finished successfully.");
}

// The counter keeps its value: after NotificationID0 and NotificationID1 are cancelled, the next
// reminder is NotificationID2.
void ApplicationAlertPresenter::CancelAllAlert() { DeviceServiceRecord::Current().Notifications.clear(); }

}  // namespace zandrel
