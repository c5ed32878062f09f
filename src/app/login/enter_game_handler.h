// From the account in `AccountInfo` into the game: a blocked account is turned away, the build is recorded, and the
// scene that the player's tutorials call for is loaded.
#pragma once

#include "app/login/account_entry.h"
#include "app/model/login_state.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"
#include "net/protocols/account/tutorial.h"

namespace zandrel {

class CheckLoginDataPagePresenter;
class DialogObserver;
class RecordLoginAccountTool;

class EnterGameHandler {
 public:
  // Turns a blocked account away.
  void Enter();

 private:
  void BlockPlayer_();
  void ReportLogin_();
  void SwitchScene_();

  Inject<AccountInfo> account_;
  Inject<RecordLoginAccountTool> recorder_;
  Inject<DeviceIDParser> deviceId_;
  Inject<UpdatePlayerClientVersionProtocolCommand> updateClientVersion_;
  Inject<GetTutorialProgressCommand> getTutorialProgress_;
  Inject<FCMTokenHandler> pushToken_;
  Inject<DialogObserver> dialogs_;
  Inject<CheckLoginDataPagePresenter> sceneBlock_;
  Inject<SwitchSceneObserver> scenes_;
  LoginStateTxtModel loginState_;
  bool isLoadingMainScene_ = false;
};

}  // namespace zandrel
