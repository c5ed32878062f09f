// What must be settled before anyone signs in: the language, the service agreement, and that the servers take this
// build.
#pragma once

#include <string>

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"

namespace zandrel {

class LanguageLocalTxtModel;
class PlayerGameSettingSelectLanguagePresenter;
class ServiceAgreementDialogView;
class WebPageFacade;

class SelectLanguageInGameStartFacade {
 public:
  // Asks only at the very first start.
  void StartFlow(Callback<> onEnd);

 private:
  Inject<LanguageLocalTxtModel> record_;
  Inject<PlayerGameSettingSelectLanguagePresenter> panel_;
};

class ServiceAgreementFacade {
 public:
  // Change it, and every player is asked once more.
  static constexpr const char* kVersionMessage = "2026-06";

  // Asks unless this version has been agreed to.
  void CheckDialogActivation(Callback<> onAgree);

 private:
  Inject<ServiceAgreementDialogView> view_;
  Inject<WebPageFacade> pages_;
  TxtModel<std::string> record_{"ServiceAgreementRecord.txt", FileForm::Bare, "none"};
};

}  // namespace zandrel
