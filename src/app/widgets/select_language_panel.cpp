#include "app/widgets/select_language_panel.h"

#include "app/language/select_language_views.h"
#include "app/model/account_info.h"
#include "net/connection/network_procedure.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void PlayerGameSettingSelectLanguagePresenter::OpenPanel(OpenSelectLanguagePanelData data) {
  PlayerGameSettingSelectLanguageView& view = view_->View();
  view.OnSelect = [this](Language language) { Select_(language); };
  view.OnConfirm = [this, data] { Confirm_(data.NeedDoubleCheck); };
  view.OnClose = [this] { Close_(); };
  view.Show();
  view.SetCloseButtonState(data.EnableCloseButton);
  Select_(LanguageSetting::GetLanguage());
}

void PlayerGameSettingSelectLanguagePresenter::Select_(Language language) {
  selectingLanguage_ = language;
  view_->View().SetToggleState(language);
}

void PlayerGameSettingSelectLanguagePresenter::Confirm_(bool needDoubleCheck) {
  if (selectingLanguage_ == LanguageSetting::GetLanguage()) {
    RecordLanguage_();
    Close_();
  } else if (needDoubleCheck) {
    dialogs_->ShowDoubleCheckDialog(
        {.UseMsgKey = true, .Content = "SettingsLanguageChange", .OnClickConfirm = [this] { ChangeLanguage_(); }});
  } else {
    ChangeLanguage_();
  }
}

void PlayerGameSettingSelectLanguagePresenter::RecordLanguage_() {
  record_->SetLanguage(selectingLanguage_);
  if (account_->IsPlayerExist()) updateLang_->Send({}, {});
}

// Downloaded pictures may hold words: they go before the language is recorded or sent, so that a removal that fails,
// told to the player, leaves the old language whole. The change goes on once the player has put it right and tried
// again.
void PlayerGameSettingSelectLanguagePresenter::ChangeLanguage_() {
  try {
    sprites_->DeleteFiles();
    RecordLanguage_();
  } catch (const SaveError&) {
    return connection_->RunOnceSaving({this, &PlayerGameSettingSelectLanguagePresenter::ChangeLanguage_});
  }
  // Every scene reads its texts anew.
  scenes_->SwitchScene(SceneType::Login);
}

void PlayerGameSettingSelectLanguagePresenter::Close_() {
  view_->View().Hide();
  onPanelCloseEvent_.RunOnce();
}

}  // namespace zandrel
