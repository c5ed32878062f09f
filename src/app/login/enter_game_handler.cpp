#include "app/login/enter_game_handler.h"

#include "app/login/login_flow.h"
#include "app/login/login_views.h"
#include "app/model/account_handover.h"
#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/device_id.h"
#include "app/model/game_version.h"
#include "app/widgets/loading_page.h"
#include "engine/app/app.h"
#include "engine/scene/world.h"
#include "net/retry.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

// Recording the build again does nothing twice, so a failure only waits for the player.
void EnterGameHandler::Enter() {
  if (account_->IsBlocked) return BlockPlayer_();
  loginState_.RecordPlayerId(account_->PlayerId());
  recorder_->RecordAccountInfo(*account_);
  SendWithRetry(
      [this] {
        updateClientVersion_->Send(
            {.DeviceID = deviceId_->GetDeviceID(), .ClientVersion = GameVersionGetter::GetSVNNumber()},
            [this](const auto&) { SwitchScene_(); });
      },
      [this] { SwitchScene_(); });
  ReportLogin_();
}

void EnterGameHandler::BlockPlayer_() {
  LogError("PlayerID: *** Blocked");
  const auto leave = [] {
    World::Current().LoadScene(kBlockPlayerSceneName);
    App::Current().Quit();
  };
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "PlayerIsBlock", .OnClickConfirm = leave});
}

void EnterGameHandler::ReportLogin_() {
  FirebaseManager::GetInstance().LoginAnalytics(account_->PlayerId());
  pushToken_->SendFCMTokenIfNeed();
  AttributionService::SetCustomerUserId(account_->PlayerId());
  AttributionService::SendEvent("af_login");
  LogInfo("Log AppsFlyer with PlayerID : ***");
}

// Loading begins only once the state is saved: a save that fails fails the answer, which the player's Try Again asks
// for again.
void EnterGameHandler::SwitchScene_() {
  if (isLoadingMainScene_) return;
  loginState_.SwitchPlayerLoginState(false);
  isLoadingMainScene_ = true;
  sceneBlock_->Show();
  const auto onProgress = [this](const GetTutorialProgressResultPackage& progress) {
    scenes_->SwitchScene(SceneAfterLogin(progress.FeedStep));
  };
  getTutorialProgress_->Send({}, onProgress);
}

}  // namespace zandrel
