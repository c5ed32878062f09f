// The title page and the panels that open over it.
#pragma once

#include <string>
#include <string_view>

#include "framework/view/view.h"
#include "net/protocols/common/bind_account_type.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LoginPageView : public UIViewBase {
 public:
  enum class State {
    Checking,  // The start button is live, but says nothing yet.
    WaitingForPlayer,
    SigningIn,
  };

  void RegisterOnClickGameStart(Callback<> action) { start_->RegisterOnClick(std::move(action)); }
  void SetState(State state);
  // Either line is left out for an empty text.
  void SetPlayerId(const std::string& id);
  void SetVersionNumber(const std::string& text) { version_->SetLiteralText(text.empty() ? "" : "Ver." + text); }

 private:
  void SetUpHook_() override { SetState(State::Checking); }

  Child<UIButtonView> start_{this, "start"};
  Child<Object> startText_{this, "touch_to_start"};
  Child<Object> checkingData_{this, "checking_data"};
  Child<UITextView> playerId_{this, "player_id"};
  Child<UITextView> version_{this, "version"};
};

class LoginButtonPanelView : public UIViewBase {
 public:
  // None is the guest's button.
  void RegisterOnClickLogin(const Callback<BindAccountType>& action);
  void RegisterOnClickLanguageButton(Callback<> action) { language_->RegisterOnClick(std::move(action)); }
  void SetAppleButtonVisible(bool visible) { apple_->SetVisible(visible); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> guest_{this, "guest"};
  Child<UIButtonView> apple_{this, "apple"};
  Child<UIButtonView> google_{this, "google"};
  Child<UIButtonView> facebook_{this, "facebook"};
  Child<UIButtonView> language_{this, "language"};
};

// Warns that a guest account lives on this device only.
class LocalLoginConfirmView : public UIViewBase {
 public:
  void RegisterOnClickYes(Callback<> action) { yes_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> yes_{this, "yes"};
  Child<UIButtonView> no_{this, "no"};
};

// Stands alone while the player's files can't be read, or while another game holds their folder: where, and a way to
// try again.
class UnreadableFilesView : public UIViewBase {
 public:
  // A path, drawn as it stands, but shortened where it is too long for the screen.
  void SetPlace(const std::string& path);
  void RegisterOnClickRetry(Callback<> action) { retry_->RegisterOnClick(std::move(action)); }

 private:
  Child<UITextView> place_{this, "place"};
  Child<UIButtonView> retry_{this, "retry"};
};

// A dead end: its one button leads to the store.
class UpdateApplicationVersionView : public UIViewBase {
  void SetUpHook_() override;

  Child<UIButtonView> goToStore_{this, "go_to_store"};
};

class ServiceAgreementDialogView : public UIViewBase {
 public:
  void RegisterOnClicks(Callback<> agree, Callback<> terms, Callback<> privacy);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> agree_{this, "agree"};
  Child<UIButtonView> terms_{this, "terms"};
  Child<UIButtonView> privacy_{this, "privacy"};
};

class LoginProblemReportView : public UIViewBase {
 public:
  void RegisterOnClickButton(Callback<> action) { button_->RegisterOnClick(std::move(action)); }

 private:
  Child<UIButtonView> button_{this, ""};
};

}  // namespace zandrel
