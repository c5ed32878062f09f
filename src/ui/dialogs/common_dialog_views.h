// The views of the message box, the confirmation, the toast and the announcement. Each starts hidden.
#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/widgets/scroll_view.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Holds a text inside a scroll area with one confirm button. SetContent decides anew for each
// message whether the text is centred or scrolled.
class SimpleDialogView : public UIViewBase {
 public:
  void RegisterOnClickConfirmButton(Callback<> action) { confirmBtn_->RegisterOnClick(std::move(action)); }
  // A message too long for the screen scrolls; each is read from its start.
  void SetContent(std::string_view text);

 private:
  void SetUpHook_() override;

  Child<UIButtonView> confirmBtn_{this, "confirm"};
  Child<UITextView> content_{this, "content"};
  Child<ScrollView> message_{this, "message"};
};

// Only forwards texts and clicks. The presenter hooks the three buttons once and keeps the
// callbacks that change with each request.
class DoubleCheckDialogView : public UIViewBase {
 public:
  void SetMessage(std::string_view text) { message_->SetText(text); }
  void RegisterOnClickConfirm(Callback<> action) { confirmButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickCancel(Callback<> action) { cancelButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickClose(Callback<> action) { exitButton_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> message_{this, "content"};
  Child<UIButtonView> confirmButton_{this, "confirm"};
  Child<UIButtonView> cancelButton_{this, "cancel"};
  Child<UIButtonView> exitButton_{this, "close"};
};

class PopUpMessageView : public UIViewBase {
 public:
  void SetTitle(std::string_view text) { titleText_->SetText(text); }
  // The presenter hides the toast after this time, so a longer clip keeps it on screen longer
  // without a change in code.
  float GetPopUpDuration() const;

 private:
  void SetUpHook_() override { Hide(); }

  // The toast's only text: PopUpMessage passes the whole message through SetTitle.
  Child<UITextView> titleText_{this, "content"};
  Child<Animator> animator_{this, ""};
};

// Has no button to hook, so nothing in the view closes it. It shows until the presenter's
// ClosePanel hides it.
class AnnouncementDialogView : public UIViewBase {
 public:
  void SetContent(std::string_view text) { content_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> content_{this, "content"};
};

}  // namespace zandrel
