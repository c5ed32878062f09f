// Turns the state of the lanes into the connection views.
#pragma once

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class Kernel;
class NetworkPanelView;
class PlayerBehaviourBlock;

class NetworkConnectionPresenter {
 public:
  void RegisterOnPlayerClickCloseFailedButtonEvent(Callback<> onClosed);

  // Blocks touches at once, and says that the game is connecting if the answer takes long.
  void OnRequestSent();
  void OnRequestAnswered();
  void ShowConnectionError();
  // For a dialog whose only way on leaves the scene, so that it is the one message shown: the failure panel goes
  // unconfirmed, and from then on a failure only lifts the block. The calls kept to be sent again on its confirm leave
  // with the scene.
  void GiveWayToLeavingDialog();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void ShowConnectingView_();

  Inject<NetworkPanelView> view_;
  EventInvoker eventInvoker_;
  bool givenWay_ = false;
};

// In a scene whose loop leaves this out, the connecting view never shows; the block and the failure panel still do.
class NetworkProcedure {
 public:
  void SetUp();
  void OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }

 private:
  Inject<NetworkConnectionPresenter> presenter_;
  Inject<PlayerBehaviourBlock> playerBehaviourBlock_;
};

// Comes before any module that resolves a command as it loads. The scene's builder places the `NetworkPanelView`.
void NetworkingModule(Kernel& kernel);

}  // namespace zandrel
