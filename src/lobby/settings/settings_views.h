// The settings panel and its three sections: options, account and service.
#pragma once

#include <optional>
#include <string>

#include "engine/input/input_handler.h"
#include "engine/widgets/box.h"
#include "framework/view/view.h"
#include "net/protocols/common/bind_account_type.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Two buttons, of which the one in force is lit.
class OnOffButtonsView : public UIViewBase {
 public:
  void RegisterOnClick(const Callback<bool>& action);
  void SetOnState(bool isOn);

 private:
  Child<UIButtonView> onButton_{this, "switchOn"};
  Child<UIButtonView> offButton_{this, "switchOff"};
  Child<Object> onSelected_{this, "switchOn/selected"};
  Child<Object> offSelected_{this, "switchOff/selected"};
};

// A slider with whole steps from 0 to 10. As the switches, it shows the level that it is given: the player's press asks
// its owner for a level, which the owner sets once it is kept, so that a level that could not be saved is never shown.
class VolumeBarView : public UIViewBase {
 public:
  void RegisterOnVolumeChanged(Callback<int> action) { onVolumeChangedEvent_ = std::move(action); }
  // Calls nobody.
  void SetLevel(int level);

 private:
  void SetUpHook_() override;
  void HandlePointer_(const PointerEvent& event);

  Child<Object> barArea_{this, "bar"};
  Child<Box> fill_{this, "fill"};
  Child<Object> knob_{this, "knob"};
  int currentLevel_ = 0;
  // The level last asked for during this press, asked once however long the pointer stays on it.
  std::optional<int> askedLevel_;
  Callback<int> onVolumeChangedEvent_;
};

class PlayerGameSettingOptionView : public UIViewBase {
 public:
  Child<OnOffButtonsView> Notify{this, "notify"};
  Child<OnOffButtonsView> TouchEFX{this, "touchEffects"};
  Child<OnOffButtonsView> AllowSpectate{this, "spectate"};
  Child<UIButtonView> LanguageButton{this, "language"};
  Child<UITextView> CurrentLanguage{this, "language/label"};
  Child<VolumeBarView> BgmVolumeBar{this, "music"};
  Child<VolumeBarView> SoundVolumeBar{this, "effects"};
};

class PlayerGameSettingAccountView : public UIViewBase {
 public:
  // A guest is offered both services; a bound account shows only its own, ticked.
  void RefreshBindingState(BindAccountType bound);

  Child<UIButtonView> GoogleButton{this, "google"};
  Child<UIButtonView> FacebookButton{this, "facebook"};
  Child<UIButtonView> LogoutButton{this, "logout"};
  // These two are for a platform that requires them; the template keeps them hidden.
  Child<UIButtonView> IOSButton{this, "apple"};
  Child<UIButtonView> DeleteButton{this, "delete"};

 private:
  Child<Object> googleBound_{this, "google/bound"};
  Child<Object> facebookBound_{this, "facebook/bound"};
};

struct PlayerGameSettingServiceViewData {
  std::string PlayerID;
  std::string GameVersion;
  int PaidDiamond = 0;
  int FreeDiamond = 0;
  int Voucher = 0;
};

class PlayerGameSettingServiceView : public UIViewBase {
 public:
  void SetData(const PlayerGameSettingServiceViewData& data);

  Child<UIButtonView> CopyPlayerIDButton{this, "copy"};
  Child<UIButtonView> ServiceButton{this, "terms"};
  Child<UIButtonView> PrivacyButton{this, "privacy"};
  Child<UIButtonView> ReportButton{this, "report"};
  Child<UIButtonView> ResumePurchaseButton{this, "restore"};

 private:
  Child<UITextView> playerId_{this, "playerId"};
  Child<UITextView> gameVersion_{this, "version"};
  Child<UITextView> paidDiamond_{this, "paid/amount"};
  Child<UITextView> freeDiamond_{this, "free/amount"};
  Child<UITextView> voucher_{this, "vouchers/amount"};
  Child<Object> voucherRoot_{this, "vouchers"};
};

class PlayerGameSettingView : public UIViewBase {
 public:
  Child<PlayerGameSettingOptionView> Options{this, "options"};
  Child<PlayerGameSettingAccountView> Account{this, "account"};
  Child<PlayerGameSettingServiceView> Service{this, "service"};

 private:
  void SetUpHook_() override;

  Child<UIButtonView> closeButton_{this, "close"};
};

}  // namespace zandrel
