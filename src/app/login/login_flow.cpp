#include "app/login/login_flow.h"

#include "app/login/enter_game_handler.h"
#include "app/login/login_views.h"
#include "app/login/server_status_handler.h"
#include "app/model/account_handover.h"
#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/device_id.h"
#include "app/model/game_version.h"
#include "app/model/player_files.h"
#include "app/web/web_page_facade.h"
#include "app/widgets/loading_page.h"
#include "app/widgets/select_language_panel.h"
#include "engine/app/app.h"
#include "engine/scene/world.h"
#include "framework/audio/game_audio.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "net/connection/network_procedure.h"
#include "net/retry.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

SceneType SceneAfterLogin(int feedStep) {
  static constexpr int kLastBattleTutorialStep = 6;
  if (feedStep == 0) return SceneType::CardTutorial;
  return feedStep >= 1 && feedStep <= kLastBattleTutorialStep ? SceneType::BattleTutorial : SceneType::Main;
}

void LoginSceneFacade::SetUp() { connection_->RunOnceSaving({this, &LoginSceneFacade::SetUpOnceSaving_}); }

void LoginSceneFacade::SetUpOnceSaving_() {
  // A logout that the game's end cut short, such as one waiting on another user's file, ends before the title, so that
  // the next account finds none of the player's files.
  if (loginState_.IsLogout() && !DeletePlayerFiles(*purchases_))
    return connection_->RunOnceSaving({this, &LoginSceneFacade::SetUpOnceSaving_});
  // A language record that the launch could not read nor make anew, such as another user's damaged one, which stays as
  // it is, is told here, where the player can hear of it, and the login waits until it is the game's.
  try {
    const LanguageLocalTxtModel language;
    if (language.CheckFileIsExist()) language.GetLanguage();
  } catch (const SaveError&) {
    return connection_->RunOnceSaving({this, &LoginSceneFacade::SetUpOnceSaving_});
  }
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
