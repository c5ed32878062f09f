// Turns the state of the lanes into the connection views.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/connection_fault.h"
#include "framework/files/files.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class Kernel;
class LocalizationTextDefineModel;
class NetworkPanelView;
class PlayerBehaviourBlock;

class NetworkConnectionPresenter {
 public:
  // Once the panel is confirmed: after a failed save, only once the folder that failed can be written again, and
  // until then the panel stays. After a save in a folder removed while the game ran, the confirm closes the game.
  void RegisterOnPlayerClickCloseFailedButtonEvent(Callback<> onClosed);

  // Blocks touches at once, and says that the game is connecting if the answer takes long, or as soon as the player
  // touches the block: from then on until no request is out, so that a tap that can't be taken yet is told so.
  void OnRequestSent();
  void OnRequestAnswered();
  // Told by its cause: a certificate refused for its dates asks the player to set the device's clock.
  void ShowConnectionError(ConnectionFault fault);
  // The same for a link of the game's own, the battle's, whose confirm runs `onTryAgain` besides sending again what
  // failed. Given `onGiveUp`, the panel can be closed as well, which runs it in place of `onTryAgain`.
  void ShowLinkError(ConnectionFault fault, Callback<> onTryAgain, Callback<> onGiveUp = {});
  // For a dialog whose only way on leaves the scene, so that it is the one message shown: the failure panel goes
  // unconfirmed, and from then on a failure only lifts the block. The calls kept to be sent again on its confirm leave
  // with the scene.
  void GiveWayToLeavingDialog();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  // Runs `work` once the game can save in the player's folder, and read the file that it failed to read now: at once if
  // it can, else once the player has tried again and it could, the panel telling them meanwhile.
  void RunOnceSaving(Callback<> work);
  // The scene has placed the panel, which tells of a save that failed before.
  void OnPanelPlaced();

 private:
  void ShowConnectingView_();
  void OnBlockedPress_();
  // After the answers that came together: the connecting view shown for a press goes once no request follows them.
  void EndPressedWait_();
  void ShowFileFault_();
  void ShowFault_(ConnectionFault fault);
  // The panel closed, by its button or, where it offers one, by its close.
  void OnClosed_(bool isGivenUp);
  void OnSaveFailed_(const SaveError& failure);
  void OnReadFailed_(const UnreadableFileError& failure);
  // Whether the game can save where it failed to, and read what it couldn't, which ends the failure.
  bool CanSaveAgain_();

  Inject<NetworkPanelView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  EventInvoker eventInvoker_;
  bool givenWay_ = false;
  bool isPanelPlaced_ = false;
  bool isRequestOut_ = false;
  // The player has pressed the block since it last lifted.
  bool isPressWaiting_ = false;
  // Where and why the game last failed to save, until it can save there again.
  std::optional<SaveError> unwritable_;
  // What the game last failed to read, until it can read it again.
  std::optional<std::string> unreadablePlace_;
  std::vector<Callback<>> onceSaving_;
  Callback<> onClosed_;
  Callback<> onLinkTryAgain_;
  Callback<> onLinkGiveUp_;
  SaveFailureListener saveFailures_{{this, &NetworkConnectionPresenter::OnSaveFailed_}};
  ReadFailureListener readFailures_{{this, &NetworkConnectionPresenter::OnReadFailed_}};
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
