// What the player sees of a failing battle link: a notice while it is mended, and a dialog when that is given up.
#pragma once

#include "engine/net/connection_fault.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/view/view.h"

namespace zandrel {

class DialogObserver;
class Kernel;

// The battle's scene places it in front of its other views.
class NetworkUnstableView : public UIViewBase {
 protected:
  void SetUpHook_() override { Hide(); }
};

class NetworkUIHandler {
 public:
  NetworkUIHandler();
  void OpenLoseHeartbeatPanel();
  void CloseLoseHeartbeatPanel();
  // Confirming it leads to the login scene. It is the one message shown: a connection failure gives way to it.
  void OpenRebootPanel();
  // A link that failed for `fault`, told as the connection panel tells a call, by its cause: a certificate refused for
  // its dates asks for the device's date and time to be set. Its Try Again runs `onTryAgain`; given `onGiveUp`, it can
  // be closed as well, which runs that instead.
  void OpenLinkFailedPanel(ConnectionFault fault, Callback<> onTryAgain, Callback<> onGiveUp = {});

 private:
  Inject<NetworkUnstableView> unstableView_;
  Inject<DialogObserver> dialogs_;
  // For the connection panel, which a scene without the request layer's views lacks.
  Handle<Kernel> kernel_;
  Inject<SwitchSceneObserver> scenes_;
};

}  // namespace zandrel
