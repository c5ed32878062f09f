#include "app/login/login_flow.h"

#include "app/login/login_views.h"
#include "app/model/account_handover.h"
#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/device_id.h"
#include "app/model/game_version.h"
#include "app/web/web_page_facade.h"
#include "app/widgets/loading_page.h"
#include "app/widgets/select_language_panel.h"
#include "engine/app/app.h"
#include "engine/scene/world.h"
#include "framework/audio/game_audio.h"
#include "net/retry.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

SceneType SceneAfterLogin(int feedStep) {
  static constexpr int kLastBattleTutorialStep = 6;
  if (feedStep == 0) return SceneType::CardTutorial;
  return feedStep >= 1 && feedStep <= kLastBattleTutorialStep ? SceneType::BattleTutorial : SceneType::Main;
}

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

void EnterGameHandler::SwitchScene_() {
  if (std::exchange(isLoadingMainScene_, true)) return;
  loginState_.SwitchPlayerLoginState(false);
  sceneBlock_->Show();
  const auto onProgress = [this](const GetTutorialProgressResultPackage& progress) {
    scenes_->SwitchScene(SceneAfterLogin(progress.FeedStep));
  };
  getTutorialProgress_->Send({}, onProgress);
}

void LoginSceneFacade::SetUp() {
  page_->SetPlayerId(loginState_.IsPlayerIdEmpty() ? "" : loginState_.GetPlayerId());
  page_->SetVersionNumber(GameVersionGetter::GetReleaseNumber());
  page_->RegisterOnClickGameStart({this, &LoginSceneFacade::OnClickStart_});
  buttons_->SetAppleButtonVisible(platform_->HasAppleSignIn);
  buttons_->RegisterOnClickLogin({this, &LoginSceneFacade::OnClickLoginEvent_});
  buttons_->RegisterOnClickLanguageButton([this] { languagePanel_->OpenPanel(); });
  guestConfirm_->RegisterOnClickYes({this, &LoginSceneFacade::LogInAsGuest_});
  problemReport_->RegisterOnClickButton([this] { pages_->OpenProblemReport("LoginProblemReportButton"); });
  // It stands where a page's header has its title.
  pages_->RegisterOnOpenChanged([this](bool isOpen) { problemReport_->SetVisible(!isOpen); });
  firstLanguage_->StartFlow([this] { agreement_->CheckDialogActivation({this, &LoginSceneFacade::StartLoginFlow_}); });
}

void LoginSceneFacade::StartLoginFlow_() {
  music_->SetLoop(true);
  music_->PlayBGM(BGMClip::Login);
  CheckServers_();
}

void LoginSceneFacade::CheckServers_() {
  page_->SetState(LoginPageView::State::Checking);
  serverStatus_->CheckPlayerApplicationVersion({this, &LoginSceneFacade::CheckPlayerIDIsExist_});
}

void LoginSceneFacade::CheckPlayerIDIsExist_() {
  if (loginState_.IsPlayerIdEmpty()) return page_->SetState(LoginPageView::State::WaitingForPlayer);
  getPlayerId_->RegisterOnEndOfExecuted({this, &LoginSceneFacade::ExecuteAccountExistFlow_});
  getPlayerId_->Execute();
}

void LoginSceneFacade::ExecuteAccountExistFlow_() {
  if (account_->PlayerId() == loginState_.GetPlayerId() && !loginState_.IsLogout()) return EnterLoginFlow_();
  if (account_->IsPlayerExist()) loginState_.RecordPlayerId(account_->PlayerId());
  page_->SetState(LoginPageView::State::WaitingForPlayer);
}

void LoginSceneFacade::OnClickStart_() { buttons_->Show(); }

void LoginSceneFacade::OnClickLoginEvent_(BindAccountType type) {
  if (type == BindAccountType::None) return loginState_.IsPlayerIdEmpty() ? guestConfirm_->Show() : LogInAsGuest_();
  buttons_->Hide();
  thirdParty_->StartLoginFlow(type, {this, &LoginSceneFacade::EnterLoginFlow_});
}

void LoginSceneFacade::LogInAsGuest_() {
  guestConfirm_->Hide();
  createAccount_->CreateAccount({this, &LoginSceneFacade::EnterLoginFlow_});
}

void LoginSceneFacade::EnterLoginFlow_() {
  if (!account_->IsPlayerExist()) return CheckPlayerIDIsExist_();
  buttons_->Hide();
  page_->SetPlayerId(account_->PlayerId());
  if (!account_->IsBlocked) page_->SetState(LoginPageView::State::SigningIn);
  enterGame_->Enter();
}

}  // namespace zandrel
