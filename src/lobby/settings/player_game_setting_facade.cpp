/*
 * Fills the settings panel once its view has loaded and keeps the options in step with what is
 * saved. A press on a switch or a bar does not move it: the handler writes the asked value to its
 * store, then RefreshOptionSetting_ reads the stores again and sets the controls and the audio
 * volumes from them. The spectate switch takes a longer way, through a command to the server, and
 * refreshes when that has ended. ShowAsRead and RefreshBalances redraw a panel that is already
 * open, from the same models that OpenPanel reads.
 */
#include "lobby/settings/player_game_setting_facade.h"

#include "app/model/account_info.h"
#include "app/model/game_version.h"
#include "app/web/web_page_facade.h"
#include "app/widgets/select_language_panel.h"
#include "engine/app/device.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "lobby/settings/account_section.h"
#include "lobby/settings/settings_views.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {
namespace {

// Turns a saved step into a share of full volume: with 10 as the loudest, level 7 gives 0.7.
float VolumeOf(int level) { return Fraction(level, VolumeLevels::kLoudest); }

const char* LanguageNameKey(Language language) {
  switch (language) {
    case Language::English:
      return "SettingsLanguageEnglish";
    case Language::SimpleChinese:
      return "SettingsSimpleChinese";
    case Language::Vietnamese:
      return "SettingsLanguageVietnamese";
    case Language::BahasaMelayu:
      return "SettingsLanguageMalayan";
    case Language::Indonesian:
      return "SettingsLanguageIndonesian";
    case Language::Japanese:
      return "SettingsLanguageJapanese";
    case Language::Thai:
      return "SettingsLanguageThai";
    // Takes Traditional Chinese and whatever has no case above, so a language added to the enum
    // shows this name until it gets a case here.
    default:
      return "SettingsTraditionalChinese";
  }
}

}  // namespace

void PlayerGameSettingFacade::OpenPanel() {
  // The sections exist only once the view has loaded, so they are filled in the callback. Show
  // comes last, so that the panel appears with its values already set.
  view_->Load([this] {
    PlayerGameSettingView& view = view_->View();
    OpenOptions_(*view.Options);
    accountSection_->Open(*view.Account);
    OpenService_(*view.Service);
    view.Show();
  });
}

void PlayerGameSettingFacade::OpenOptions_(PlayerGameSettingOptionView& view) {
  view.Notify->RegisterOnClick([this](bool isOn) {
    // The switch says whether notifications are on, while the setting holds whether they are
    // muted. Hence the negation here and its counterpart in RefreshOptionSetting_: switching on
    // writes false, which is read back as on.
    settings_.WriteNotifyIsMute(!isOn);
    RefreshOptionSetting_();
  });
  view.TouchEFX->RegisterOnClick([this](bool isOn) {
    touchEffects_->RecordEnableState(isOn);
    RefreshOptionSetting_();
  });
  view.AllowSpectate->RegisterOnClick({this, &PlayerGameSettingFacade::SwitchAllowSpectate_});
  view.LanguageButton->RegisterOnClick([this] { languagePanel_->OpenPanel(); });
  // A bar, as a switch, shows what is saved: a level that can't be saved is told, and it keeps the saved one.
  view.BgmVolumeBar->RegisterOnVolumeChanged([this](int level) {
    settings_.WriteBgmVolume(level);
    RefreshOptionSetting_();
  });
  view.SoundVolumeBar->RegisterOnVolumeChanged([this](int level) {
    settings_.WriteSoundVolume(level);
    RefreshOptionSetting_();
  });
  // Set here alone; RefreshOptionSetting_ leaves the language label as it is.
  view.CurrentLanguage->SetTextByKey(LanguageNameKey(LanguageSetting::GetLanguage()));
  RefreshOptionSetting_();
}

// Goes through the loaded view, so it must not run before the load has ended. Setting the bars
// can't loop back into their handlers, because SetLevel calls nobody.
void PlayerGameSettingFacade::RefreshOptionSetting_() {
  PlayerGameSettingOptionView& view = *view_->View().Options;
  view.Notify->SetOnState(!settings_.IsNotifyMute());
  view.TouchEFX->SetOnState(touchEffects_->IsEnable());
  view.AllowSpectate->SetOnState(options_->IsAllowed());
  view.BgmVolumeBar->SetLevel(settings_.GetBgmVolume());
  view.SoundVolumeBar->SetLevel(settings_.GetSoundVolume());
  // The volumes come from the saved levels and not from the level just pressed, so what is heard
  // agrees with what the bars show even when a write was not kept.
  music_->SetVolume(VolumeOf(settings_.GetBgmVolume()));
  sounds_->SetVolume(VolumeOf(settings_.GetSoundVolume()));
}

// A panel still loading fills itself from what was read once it is there.
void PlayerGameSettingFacade::ShowAsRead() {
  // A closed panel can be passed over as well, since OpenPanel reads everything again.
  if (!view_->IsViewActive() || view_->IsLoading()) return;
  RefreshOptionSetting_();
  accountSection_->ShowAsRead();
}

void PlayerGameSettingFacade::SwitchAllowSpectate_(bool isAllowed) {
  // A press on the side already in force would ask for what is already so; it sends nothing.
  if (isAllowed == options_->IsAllowed()) return;
  // Registered ahead of Send, so that the end can't come before its handler. Until then the switch
  // stays as it was, and afterwards it shows what options_ holds.
  setAllowSpectate_->RegisterOnEndOfExecuted([this] { RefreshOptionSetting_(); });
  setAllowSpectate_->Send({.IsSpectateAllowed = isAllowed});
}

void PlayerGameSettingFacade::OpenService_(PlayerGameSettingServiceView& view) {
  view.ServiceButton->RegisterOnClick([this] { pages_->OpenPage(WebAddressType::Terms, "SettingsTermsOfService"); });
  view.PrivacyButton->RegisterOnClick([this] { pages_->OpenPage(WebAddressType::Privacy, "SettingsTermsOfPrivacy"); });
  view.ReportButton->RegisterOnClick([this] { pages_->OpenProblemReport("SettingsReportProblem"); });
  view.ResumePurchaseButton->RegisterOnClick(onNeedResumePurchase_);
  // Looked at only while the panel is being opened: an action registered later brings the button
  // at the next opening.
  view.ResumePurchaseButton->SetVisible(static_cast<bool>(onNeedResumePurchase_));
  view.CopyPlayerIDButton->RegisterOnClick([this] {
    IDevice::Current().SetClipboardText(account_->PlayerId());
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "CommunityCopyTag"});
  });
  view.SetData(ServiceData_());
}

void PlayerGameSettingFacade::RefreshBalances() {
  if (view_->IsViewActive()) view_->View().Service->SetData(ServiceData_());
}

PlayerGameSettingServiceViewData PlayerGameSettingFacade::ServiceData_() const {
  // The free diamonds are not held by themselves but are the total less the paid ones: 500 in all
  // with 120 paid gives 380. The subtraction is done in double, and ToInt brings the result back
  // to an int.
  return {.PlayerID = texts_->GetTextByKey("SettingsPlayerIDCode") + account_->PlayerId(),
          .GameVersion = texts_->GetTextByKey("SettingsVersionCode") + GameVersionGetter::GetGameVersionNumber(),
          .PaidDiamond = account_->CurrentPaidDiamonds,
          .FreeDiamond = ToInt(static_cast<double>(account_->CurrentDiamonds) - account_->CurrentPaidDiamonds),
          .Voucher = account_->CurrentVouchers};
}

}  // namespace zandrel
