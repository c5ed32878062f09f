// The guild's bulletin as it is read, and its editor. The text is another player's: drawn literally.
#pragma once

#include <string>

#include "engine/widgets/scroll_view.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/input_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The reading panel. It starts hidden; SetContent sets the text, the empty notice, the scroll
// position and the edit button together, so that nothing stays from the last opening.
class BulletinView : public UIViewBase {
 public:
  // canModify only shows or hides the edit button; the caller works out the rank.
  void SetContent(const std::string& content, bool canModify);
  void SetTitle(const std::string& title) { title_->SetText(title); }
  void RegisterOnCloseButtonClick(Callback<> action) { closeButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnModifyButtonClick(Callback<> action) { modifyButton_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<UITextView> content_{this, "content"};
  // Active only for an empty text, in place of a blank panel.
  Child<Object> empty_{this, "empty"};
  Child<ScrollView> contentTransform_{this, "scroll"};
  Child<UIButtonView> closeButton_{this, "close"};
  Child<UIButtonView> modifyButton_{this, "modify"};
};

// At most 500 characters. The buttons' labels follow the language from the template.
class BulletinModifyView : public UIViewBase {
 public:
  void SetLocalizationText(const std::string& title, const std::string& pleaseInput);
  // Overwrites what was typed before, so a draft given up by closing does not come back.
  void SetContent(const std::string& content) { content_->SetText(content); }
  // Kept here and not given to the button, whose click carries no text: the click handler set in
  // SetUpHook_ reads the input and passes it on.
  void RegisterOnConfirmButtonClick(Callback<const std::string&> action) { onConfirm_ = std::move(action); }
  void RegisterOnCloseButtonClick(Callback<> action) { closeButton_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;

  Child<UITextView> title_{this, "title"};
  Child<UIInputView> content_{this, "input"};
  Child<UIButtonView> closeButton_{this, "close"};
  Child<UIButtonView> confirmButton_{this, "confirm"};
  Callback<const std::string&> onConfirm_;
};

}  // namespace zandrel
