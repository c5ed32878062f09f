/*
 * Fills and shows the four dialogs and runs their button callbacks. Opening by key looks the text
 * up and goes on as opening by text. The message box and the confirmation share one scheme: a
 * click clears wasOpenedSinceClick_, runs the callback, and closes the dialog only if no opening
 * has set the flag meanwhile. The toast ends by a timer as long as its clip, or earlier when
 * Modal's count of openings changes. The announcement stays until ClosePanel.
 */
#include "ui/dialogs/common_dialogs.h"

#include "engine/input/modal.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/common_dialog_views.h"

namespace zandrel {

REGISTER_VIEW(SimpleDialogView)
REGISTER_VIEW(DoubleCheckDialogView)
REGISTER_VIEW(PopUpMessageView)
REGISTER_VIEW(AnnouncementDialogView)

void SimpleDialogView::SetUpHook_() {
  confirmBtn_->SetSound(SoundClip::None);  // The presenter plays its own.
  Hide();
}

void SimpleDialogView::SetContent(std::string_view text) {
  content_->SetText(text);
  Text& label = content_->GetLabel();
  // Lines that scroll start at the top, and keep their size: a word too long for a line breaks, as it does where their
  // height is measured. A message that fits stands in the middle of its room, and may shrink a little to keep its
  // words.
  label.SetMinFontSize(Text::kSmallestReadableSize);
  Object& scroll = message_->GetObject();
  // The sizes compared next depend on the new text and font limits, so the layout has to be
  // brought up to date first.
  scroll.Rect().UpdateLayout();
  // The extra 1 absorbs rounding: in a room 300 high, a label of 300.5 counts as fitting, and one
  // of 302 scrolls.
  const bool isScrolled = label.GetObject().Rect().Size().y > scroll.Rect().Size().y + 1;
  label.SetAlignment({0.5f, isScrolled ? 1.f : 0.5f});
  if (isScrolled) label.SetMinFontSize(label.FontSize());
  message_->SetOffset({});
}

float PopUpMessageView::GetPopUpDuration() const { return animator_->ClipLength("PopUp"); }

void SimpleDialogPresenter::OpenWithLocalizationKey(std::string_view key, SoundClip clip) {
  OpenWithContentText(texts_->GetTextByKey(key), clip);
}

// Leaves the confirm action as it is, so a caller can register it before opening. The onPopUp_
// listener runs last and gets the text shown, not its key.
void SimpleDialogPresenter::OpenWithContentText(const std::string& content, SoundClip clip) {
  wasOpenedSinceClick_ = true;
  view_->RegisterOnClickConfirmButton({this, &SimpleDialogPresenter::OnClickConfirmButtonEvent});
  view_->SetContent(content);
  PlayButtonSound(clip);
  view_->Show();
  onPopUp_(content);
}

void SimpleDialogPresenter::OnClickConfirmButtonEvent() {
  PlayButtonSound(SoundClip::Yes);
  wasOpenedSinceClick_ = false;
  onClickConfirmButton_.RunOnce();
  // If the action opened a second message, closing here would hide it and also drop the action
  // just registered for it.
  if (!wasOpenedSinceClick_) Close();
}

void SimpleDialogPresenter::Close() {
  view_->Hide();
  // Otherwise an action left from this message could run for a later one that registered none.
  onClickConfirmButton_ = nullptr;
}

bool SimpleDialogPresenter::IsOpen() const { return view_->IsActive(); }

// Needed once before the first click. The lambdas look into callbacks_ at the click, so callbacks
// registered later need no new hooking of the buttons.
void DoubleCheckDialogPresenter::SetUp() {
  view_->RegisterOnClickConfirm([this] { OnClick_(callbacks_.Confirm); });
  view_->RegisterOnClickCancel([this] { OnClick_(callbacks_.Cancel); });
  view_->RegisterOnClickClose([this] { OnClick_(callbacks_.Close); });
}

void DoubleCheckDialogPresenter::OpenWithLocalizationKey(std::string_view messageKey) {
  OpenWithContentText(texts_->GetTextByKey(messageKey));
}

void DoubleCheckDialogPresenter::OpenWithContentText(std::string_view text) {
  wasOpenedSinceClick_ = true;
  view_->SetMessage(text);
  view_->Show();
}

// Takes the callback by value because the first line empties callbacks_, where it came from.
// Clearing before the call, not after, keeps what the callback registers for a new opening.
void DoubleCheckDialogPresenter::OnClick_(Callback<> callback) {
  UnRegisterAllButtonEvent();
  wasOpenedSinceClick_ = false;
  callback();
  if (!wasOpenedSinceClick_) Close();
}

void DoubleCheckDialogPresenter::Close() {
  view_->Hide();
  UnRegisterAllButtonEvent();
}

void PopUpMessagePresenter::PopUpMessageWithKey(std::string_view key) { PopUpMessage(texts_->GetTextByKey(key)); }

void PopUpMessagePresenter::PopUpMessage(std::string_view message) {
  view_->SetTitle(message);
  view_->Hide();  // So that its clip starts again.
  view_->Show();
  // Dialogs that opened earlier do not end the toast: with a count of 7 here, it is the change to
  // 8 that hides it.
  modalOpeningsAtShow_ = Modal::Openings();
  eventInvoker_.Invoke(this, &PopUpMessagePresenter::OnPopUpFinishedEvent_, view_->GetPopUpDuration());
}

void PopUpMessagePresenter::OnUpdate(float deltaTime) {
  // The timer advances only here, so without these calls the toast would not end by time.
  eventInvoker_.OnUpdate(deltaTime);
  if (Modal::Openings() == modalOpeningsAtShow_) return;
  modalOpeningsAtShow_ = Modal::Openings();
  view_->Hide();
}

void PopUpMessagePresenter::OnPopUpFinishedEvent_() { view_->Hide(); }

void AnnouncementDialogPresenter::OpenWithLocalizationKey(std::string_view key) {
  OpenWithContentText(texts_->GetTextByKey(key));
}

void AnnouncementDialogPresenter::OpenWithContentText(std::string_view text) {
  view_->SetContent(text);
  view_->Show();
}

void AnnouncementDialogPresenter::ClosePanel() { view_->Hide(); }

}  // namespace zandrel
