/*
 * Each login hands the sign-in service a lambda and reads the answer by one convention: an empty
 * user id means that nobody signed in, and any other id goes to the registered success callback.
 */
#include "app/platform/sign_in_facade.h"

#include "app/platform/platform_services.h"
#include "engine/base/log.h"
#include "ui/screen/screen_views.h"

namespace zandrel {

void FaceBookLoginTool::Login() {
  service_->Authenticate(BindAccountType::FB, [this](const std::string& userId) {
    userId.empty() ? LogInfo("User cancelled login") : logInSuccessEvent_(userId);
  });
}

void GoogleLoginTool::Login() {
  playerBehaviourBlock_->Show();
  service_->Authenticate(BindAccountType::Google, [this](const std::string& userId) {
    // The block comes off before either callback runs, on success and on failure alike.
    playerBehaviourBlock_->Hide();
    userId.empty() ? failedLoginEvent_() : logInSuccessEvent_(userId);
  });
}

void AppleIDLoginTool::Login() {
  if (!platform_->HasAppleSignIn) return;
  service_->Authenticate(BindAccountType::Apple, [this](const std::string& userId) {
    userId.empty() ? Log(LogLevelEnum::Debug, "Sign in with Apple failed") : logInSuccessEvent_(userId);
  });
}

}  // namespace zandrel
