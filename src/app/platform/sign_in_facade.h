// The tools that ask an outside service who the player is, for signing in and for binding an account.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ISignInService;
class PlayerBehaviourBlock;

struct SignInPlatform {
  static constexpr bool kAutoBind = true;
  bool HasAppleSignIn = false;
};

class ThirdPartyLoginToolBase {
 public:
  virtual ~ThirdPartyLoginToolBase() = default;

  virtual void Login() = 0;
  // With the service's user id.
  void RegisterSuccessfullyLoginEvent(Callback<const std::string&> action) { logInSuccessEvent_ = std::move(action); }

 protected:
  Inject<ISignInService> service_;
  Callback<const std::string&> logInSuccessEvent_;
};

// Reports no failure.
class FaceBookLoginTool : public ThirdPartyLoginToolBase {
 public:
  void Login() override;
};

class GoogleLoginTool : public ThirdPartyLoginToolBase {
 public:
  void Login() override;
  void RegisterFailedLoginEvent(Callback<> action) { failedLoginEvent_ = std::move(action); }

 private:
  Inject<PlayerBehaviourBlock> playerBehaviourBlock_;
  Callback<> failedLoginEvent_;
};

// Reports no failure, and does nothing on a platform without the service.
class AppleIDLoginTool : public ThirdPartyLoginToolBase {
 public:
  void Login() override;

 private:
  Inject<SignInPlatform> platform_;
};

}  // namespace zandrel
