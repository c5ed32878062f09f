/*
 * Runs the language panel, from its opening to the confirmed choice. Opening wires the view's
 * callbacks to the presenter and marks the language in use; a click then only moves the mark, and
 * the choice stays in the presenter until it is confirmed. Confirming the same language records it
 * and closes the panel, while another one is recorded and sends the player through the login
 * scene.
 */
#include "app/language/select_language_facade.h"

#include "app/model/account_info.h"
#include "framework/view/view_bindings.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/lobby_canvases.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

namespace {

// Its button is named after its language.
class LanguageOptionView : public UIViewBase {
 public:
  Language GetLanguage() const { return ParseEnum<Language>(GetObject().Name()); }
  void RegisterOnClick(Callback<> onClick) { button_->RegisterOnClick(std::move(onClick)); }
  void SetMarked(bool isMarked) { mark_->SetActive(isMarked); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Object> mark_{this, "mark"};
};

}  // namespace

class PlayerGameSettingSelectLanguageView : public UIViewBase {
 public:
  Callback<Language> OnSelect;
  Callback<> OnConfirm;
  Callback<> OnClose;

  void SetCloseButtonState(bool isShown) { close_->SetVisible(isShown); }

  void SetToggleState(Language language) {
    // Goes through every option, so that marking one also clears the mark of the one before.
    for (const auto& option : options_) option->SetMarked(option->GetLanguage() == language);
  }

 private:
  void SetUpHook_() override {
    for (Object* object : list_->Children()) {
      // The handle is kept in options_, since SetToggleState goes over these views later.
      LanguageOptionView& option = *options_.emplace_back(detail::Adopt<LanguageOptionView>(*object));
      option.RegisterOnClick([this, language = option.GetLanguage()] { OnSelect(language); });
    }
    confirm_->RegisterOnClick([this] { OnConfirm(); });
    close_->RegisterOnClick([this] { OnClose(); });
  }

  Child<Object> list_{this, "languages"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UIButtonView> close_{this, "close"};
  std::vector<Handle<LanguageOptionView>> options_;
};

REGISTER_VIEW(PlayerGameSettingSelectLanguageView)

void PlayerGameSettingSelectLanguagePresenter::OpenPanel(OpenSelectLanguagePanelData data) {
  PlayerGameSettingSelectLanguageView& view = view_->View();
  view.OnSelect = [this](Language language) { Select_(language); };
  // Captures the data by value, because the click comes after this call has returned. Opening
  // again replaces the callback, and with it the earlier data.
  view.OnConfirm = [this, data] { Confirm_(data.NeedDoubleCheck); };
  view.OnClose = [this] { Close_(); };
  view.Show();
  view.SetCloseButtonState(data.EnableCloseButton);
  // A choice left from an earlier opening is overwritten here, so confirming without a click
  // counts as keeping the current language.
  Select_(LanguageSetting::GetLanguage());
}

void PlayerGameSettingSelectLanguagePresenter::Select_(Language language) {
  selectingLanguage_ = language;
  view_->View().SetToggleState(language);
}

void PlayerGameSettingSelectLanguagePresenter::Confirm_(bool needDoubleCheck) {
  if (selectingLanguage_ == LanguageSetting::GetLanguage()) {
    // Recorded even though nothing changes, so that the choice is stored and, for an existing
    // player, sent to the server.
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

void PlayerGameSettingSelectLanguagePresenter::ChangeLanguage_() {
  // Comes before the scene switch, so that the login scene starts with the new language already
  // set.
  RecordLanguage_();
  // Downloaded pictures may hold words.
  sprites_->DeleteFiles();
  // Every scene reads its texts anew.
  scenes_->SwitchScene(SceneType::Login);
}

void PlayerGameSettingSelectLanguagePresenter::Close_() {
  // Hidden before the callback runs, so whatever the callback shows does not meet this panel still
  // open.
  view_->View().Hide();
  onPanelCloseEvent_.RunOnce();
}

void SelectLanguageModule(Kernel& kernel) {
  kernel.Bind<PlayerGameSettingSelectLanguagePresenter>();
  BindToLazyViewFactory<PlayerGameSettingSelectLanguageView, DialogCanvasAttr>(kernel, "app/select_language");
}

}  // namespace zandrel
