// The two ways back to the login: the player logs out, or the server asks for a new login.
#pragma once

#include "app/model/purchase_records.h"
#include "app/model/server_time.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"

namespace zandrel {

class DialogObserver;
class LogoutObserver;
class NetworkConnectionPresenter;

class AccountLogoutFacade {
 public:
  static constexpr bool kAutoBind = true;

  // Answers the LogoutObserver's re-login check from here on.
  void SetUp();
  // Records the logout and deletes the player's own files; the device's stay. Where a save fails or a file stays, it is
  // told, and the logout waits until it can go on: a start before it has ended ends it.
  void Logout();

 private:
  void LogoutOnceSaving_();
  bool CheckReLogin_();

  Inject<RecordPurchaseHistoryTxtModel> purchases_;
  Inject<GetServerTimeProtocolModel> serverTime_;
  Inject<LogoutObserver> observer_;
  Inject<DialogObserver> dialogs_;
  Inject<SwitchSceneObserver> scenes_;
  Inject<NetworkConnectionPresenter> connection_;
};

}  // namespace zandrel
