/*
 * Fills in and switches the login scene's views, and passes their clicks to callbacks that the
 * login flow registers. The confirmation, update and agreement panels start hidden and appear when
 * their owner shows them.
 */
#include "app/login/login_views.h"

#include "framework/text/strings.h"
#include "framework/tools/device_tools.h"

namespace zandrel {

REGISTER_VIEW(LoginPageView)
REGISTER_VIEW(LoginButtonPanelView)
REGISTER_VIEW(LocalLoginConfirmView)
REGISTER_VIEW(UnreadableFilesView)
REGISTER_VIEW(UpdateApplicationVersionView)
REGISTER_VIEW(ServiceAgreementDialogView)
REGISTER_VIEW(LoginProblemReportView)

void LoginPageView::SetState(State state) {
  // Checking keeps the button but shows neither text, WaitingForPlayer adds the start text, and
  // SigningIn swaps both for the checking sign.
  start_->SetVisible(state != State::SigningIn);
  startText_->SetActive(state == State::WaitingForPlayer);
  checkingData_->SetActive(state == State::SigningIn);
}

// The id is enough to take the account, and anyone may be watching this page: its end is enough to tell accounts apart.
void LoginPageView::SetPlayerId(const std::string& id) {
  // A quarter, rounded down: an id of 12 characters shows its last 3, and one shorter than 4 shows
  // the asterisks alone.
  const std::size_t shown = id.size() / 4;
  playerId_->SetLiteralText(id.empty() ? "" : "PlayerID: ***" + id.substr(id.size() - shown));
}

void LoginButtonPanelView::RegisterOnClickLogin(const Callback<BindAccountType>& action) {
  // Each button keeps its own copy of the action, so the caller's callback need not outlive this
  // call.
  guest_->RegisterOnClick([action] { action(BindAccountType::None); });
  apple_->RegisterOnClick([action] { action(BindAccountType::Apple); });
  google_->RegisterOnClick([action] { action(BindAccountType::Google); });
  facebook_->RegisterOnClick([action] { action(BindAccountType::FB); });
}

// No only closes the panel; after Yes, the registered action has to hide it, as LogInAsGuest_
// does.
void LocalLoginConfirmView::SetUpHook_() {
  no_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void UnreadableFilesView::SetPlace(const std::string& path) { place_->SetLiteralText(ShortenedPath(path)); }

void UpdateApplicationVersionView::SetUpHook_() {
  goToStore_->RegisterOnClick(OpenAppStoreTool::OpenStore);
  Hide();
}

void ServiceAgreementDialogView::RegisterOnClicks(Callback<> agree, Callback<> terms, Callback<> privacy) {
  agree_->RegisterOnClick(std::move(agree));
  terms_->RegisterOnClick(std::move(terms));
  privacy_->RegisterOnClick(std::move(privacy));
}

}  // namespace zandrel
