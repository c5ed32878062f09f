// Local notifications: the reminders that features plan when the game goes to the background.
#pragma once

#include <string>

#include "framework/inject/inject.h"

namespace zandrel {

class LocalizationTextDefineModel;

class ApplicationAlertPresenter {
 public:
  static constexpr bool kAutoBind = true;

  // A notification has a title over its content; with none given, the game's own.
  void LaunchAlert(int launchSeconds, std::string content, std::string title = {});
  void CancelAllAlert();

 private:
  Inject<LocalizationTextDefineModel> texts_;
  int currentNotificationIndex_ = 0;
};

}  // namespace zandrel
