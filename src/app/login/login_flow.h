// The login scene from its first frame to the switch to the next: the gates, the title page, the sign-in.
#pragma once

#include "app/login/account_entry.h"
#include "app/login/login_gates.h"
#include "app/model/login_state.h"
#include "app/model/purchase_records.h"
#include "app/platform/sign_in_facade.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"

namespace zandrel {

class EnterGameHandler;
class GameBGMPlayer;
class LocalLoginConfirmView;
class LoginButtonPanelView;
class LoginPageView;
class LoginProblemReportView;
class NetworkConnectionPresenter;
class PlayerGameSettingSelectLanguagePresenter;
class ServerStatusUpdateHandler;
class WebPageFacade;

inline constexpr const char* kBlockPlayerSceneName = "BlockPlayerScene";

// The scene for a player who is this far through the tutorials.
SceneType SceneAfterLogin(int feedStep);

class LoginSceneFacade {
 public:
  // Wires the views, which the scene has placed, and starts with the language: once the player's files can be saved,
  // so that no answer is asked for that can't be kept.
  void SetUp();

 private:
  void SetUpOnceSaving_();
  void StartLoginFlow_();
  void CheckServers_();
  void CheckPlayerIDIsExist_();
  void ExecuteAccountExistFlow_();
  void OnClickStart_();
  void OnClickLoginEvent_(BindAccountType type);
  void LogInAsGuest_();
  void EnterLoginFlow_();

  Inject<LoginPageView> page_;
  Inject<LoginButtonPanelView> buttons_;
  Inject<LocalLoginConfirmView> guestConfirm_;
  Inject<LoginProblemReportView> problemReport_;
  Inject<PlayerGameSettingSelectLanguagePresenter> languagePanel_;
  Inject<SelectLanguageInGameStartFacade> firstLanguage_;
  Inject<ServiceAgreementFacade> agreement_;
  Inject<ServerStatusUpdateHandler> serverStatus_;
  Inject<GetPlayerIDQueueCommand> getPlayerId_;
  Inject<CreateAccountHandler> createAccount_;
  Inject<ThirdPartyLoginFlowHandler> thirdParty_;
  Inject<EnterGameHandler> enterGame_;
  Inject<AccountInfo> account_;
  Inject<WebPageFacade> pages_;
  Inject<SignInPlatform> platform_;
  Inject<GameBGMPlayer> music_;
  Inject<NetworkConnectionPresenter> connection_;
  Inject<RecordPurchaseHistoryTxtModel> purchases_;
  LoginStateTxtModel loginState_;
};

}  // namespace zandrel
