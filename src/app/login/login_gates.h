// What must be settled before anyone signs in: that the player's files can be read, the language, the service
// agreement, and that the servers take this build.
#pragma once

#include <optional>
#include <string>

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"

namespace zandrel {

// The scene that stands in for the login's while FindUnreadablePlayerFile finds one.
inline constexpr const char* kUnreadableFilesSceneName = "UnreadableFilesScene";

// The first of the player's files, their folder or the device's id, that stands there but can't be read. While one
// does, the game goes no further: a start would take it for missing, and make a new guest or write over it.
std::optional<std::string> FindUnreadablePlayerFile();
// The same at the start, in the one walk of the player's folder that also removes the drafts that a game killed as it
// saved left there (RemoveLeftDraftsAndFindUnreadable).
std::optional<std::string> CleanUpAndFindUnreadablePlayerFile();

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
