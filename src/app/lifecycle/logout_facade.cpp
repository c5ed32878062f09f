#include "app/lifecycle/logout_facade.h"

#include "app/logout_observer.h"
#include "app/model/analytics.h"
#include "app/model/invitation_checker.h"
#include "app/model/login_state.h"
#include "app/model/player_files.h"
#include "framework/files/files.h"
#include "net/connection/network_procedure.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void AccountLogoutFacade::SetUp() {
  observer_->RegisterCheckReLoginEvent([this] { return CheckReLogin_(); });
}

// The whole logout is one run that waits for the player's folder: a save that fails on the way, such as another user's
// file at one of the player's names, is told, and the logout goes on from the start once the player has put it right
// and tried again. The logout is recorded first, so that a start before it ends ends it (DeletePlayerFiles).
void AccountLogoutFacade::Logout() { connection_->RunOnceSaving({this, &AccountLogoutFacade::LogoutOnceSaving_}); }

void AccountLogoutFacade::LogoutOnceSaving_() {
  bool isRecorded = true;
  try {
    LoginStateTxtModel().SwitchPlayerLoginState(true);
  } catch (const SaveError&) {
    isRecorded = false;
  }
  if (!isRecorded || !DeletePlayerFiles(*purchases_))
    return connection_->RunOnceSaving({this, &AccountLogoutFacade::LogoutOnceSaving_});
  InvitationChecker::Instance().Clear();
  FirebaseManager::GetInstance().DeleteMessagingToken([this] { scenes_->SwitchScene(SceneType::Login); });
}

bool AccountLogoutFacade::CheckReLogin_() {
  if (!serverTime_->IsReLoginNeeded()) return false;
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "RefreshTheGame", .OnClickConfirm = [this] {
                                scenes_->SwitchScene(SceneType::Login);
                              }});
  return true;
}

}  // namespace zandrel
