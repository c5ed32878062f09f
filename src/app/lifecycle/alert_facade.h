// Local notifications: the reminders that features plan when the game goes to the background.
#pragma once

#include <string>

namespace zandrel {

class ApplicationAlertPresenter {
 public:
  static constexpr bool kAutoBind = true;

  // A notification shows only its content.
  void LaunchAlert(int launchSeconds, std::string content);
  void CancelAllAlert();

 private:
  int currentNotificationIndex_ = 0;
};

using ApplicationAlertFacade = ApplicationAlertPresenter;

}  // namespace zandrel
