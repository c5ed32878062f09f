// The language panel: a row of languages, each a button named after its language, and its confirm and close buttons.
#pragma once

#include <vector>

#include "framework/localization/language.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

// Its button is named after its language.
class LanguageOptionView : public UIViewBase {
 public:
  // The object's name must spell a Language value, as it is parsed on each call.
  Language GetLanguage() const { return ParseEnum<Language>(GetObject().Name()); }
  void RegisterOnClick(Callback<> onClick) { button_->RegisterOnClick(std::move(onClick)); }
  void SetMarked(bool isMarked) { mark_->SetActive(isMarked); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Object> mark_{this, "mark"};
};

// Keeps no choice of its own: a click goes out through OnSelect, and the marks move only when
// SetToggleState is called.
class PlayerGameSettingSelectLanguageView : public UIViewBase {
 public:
  // The buttons' lambdas look these up at the time of the click, so they can be replaced at each
  // opening without registering on the buttons again.
  Callback<Language> OnSelect;
  Callback<> OnConfirm;
  Callback<> OnClose;

  void SetCloseButtonState(bool isShown) { close_->SetVisible(isShown); }

  void SetToggleState(Language language) {
    // With three options and the second one's language given, the marks are set to false, true,
    // false.
    for (const auto& option : options_) option->SetMarked(option->GetLanguage() == language);
  }

 private:
  void SetUpHook_() override {
    for (Object* object : list_->Children()) {
      LanguageOptionView& option = *options_.emplace_back(detail::Adopt<LanguageOptionView>(*object));
      // The language is read once, at setup, and travels with the lambda.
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

}  // namespace zandrel
