/*
 * Fills the tutorials' three dialogs and types the guide's speech out over time. The presenter
 * gives the text to its model and resets the view, then CycleTypeText_ fetches a longer text from
 * the model at each interval until all of it is typed. The presenter's own invoker counts the
 * intervals, so typing depends on OnUpdate being called. The speech and the choice each hold a
 * picture built from a template, which their presenter's Hide destroys.
 */
#include "tutorial/framework/dialogs.h"

#include <utility>

#include "engine/text/unicode.h"
#include "framework/audio/clips.h"

namespace zandrel {

REGISTER_VIEW(TutorialCharacterDialogView)
REGISTER_VIEW(TutorialChooseDialogView)
REGISTER_VIEW(TutorialSimpleWordView)

namespace {

constexpr float kSecondsPerCharacter = 0.03f;

// Visits each character and says whether it belongs to a tag, brackets included: the flag rises
// before the visit and falls after it. A '<' that is never closed turns all the rest into markup.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  bool isMarkup = false;
  for (const char32_t character : ToUtf32(text)) {
    isMarkup |= character == U'<';
    visit(character, isMarkup);
    isMarkup &= character != U'>';
  }
}

// An empty sprite switches the whole image object off, whatever the color.
void SetBackground(Image& image, const Sprite& sprite, Color color) {
  image.GetObject().SetActive(static_cast<bool>(sprite));
  image.SetSprite(sprite);
  image.SetColor(color);
}

}  // namespace

void TutorialCharacterDialogModel::SetConversation(std::string text) {
  originalConversation_ = std::move(text);
  typeableCount_ = typedCount_ = 0;
  // Only what lies outside tags counts: 6 letters inside a tag pair of 3 and 4 characters give 6,
  // not 13.
  ForEachCharacter(originalConversation_, [this](char32_t, bool isMarkup) { typeableCount_ += !isMarkup; });
}

std::string TutorialCharacterDialogModel::PopConversation() {
  // Past the end the count stands still, and a further call gives the whole text again.
  if (!PopFinished()) ++typedCount_;
  std::string typed;
  int remaining = typedCount_;
  ForEachCharacter(originalConversation_, [&](char32_t character, bool isMarkup) {
    // Markup is copied without using up the count, so even a text cut after its first letter has
    // its closing tags.
    if (isMarkup || remaining-- > 0) AppendUtf8(typed, character);
  });
  return typed;
}

void TutorialCharacterDialogView::SetUpHook_() {
  nextStepButton_->SetSound(SoundClip::None);
  Hide();
}

void TutorialCharacterDialogView::RegisterOnClickNextStepButtonEvent(Callback<> action) {
  // Read before the move below, which may leave `action` empty.
  nextStepButton_->SetVisible(static_cast<bool>(action));
  nextStepButton_->RegisterOnClick(std::move(action));
}

void TutorialCharacterDialogView::SetContent(const ConversationPanelData& data) {
  // Speeches in a row with the same template keep the picture that is already built.
  if (!data.ConversationTemplate.empty() && data.ConversationTemplate != shownTemplate_) {
    ClearSlot();
    BuildView<UIViewBase>(data.ConversationTemplate, *conversationSlot_);
    shownTemplate_ = data.ConversationTemplate;
  }
  SetBackground(*backgroundImage_, data.BgIcon, data.BgColor);
  speech_->Rect().SetAnchoredPosition({0, data.Lift});
  titleText_->SetText(data.TitleText);
  SetConversation("");
  SetNextProgressActive(false);
}

// The name must go with the picture, or SetContent would take the same template for shown and
// leave the slot empty.
void TutorialCharacterDialogView::ClearSlot() {
  conversationSlot_->DestroyChildren();
  shownTemplate_.clear();
}

void TutorialCharacterDialogPresenter::SetContent(const ConversationPanelData& data) {
  model_.SetConversation(data.ContentText);
  nextProgressHint_ = data.IsNextProgressHintActive;
  // A call still pending from the last speech would run beside the new one, and two characters
  // would come per interval.
  eventInvoker_.CancelAllInvoke();
  // A step must therefore register its next action after this call, not before.
  RegisterOnClickNextStepButtonEvent({});
  view_->SetContent(data);
  // Comes after the view has built the template, so that slots inside the new picture are filled
  // too.
  texts_->FillTextSlots(view_->GetObject());
  CycleTypeText_();
}

void TutorialCharacterDialogPresenter::RegisterOnClickNextStepButtonEvent(Callback<> action) {
  view_->RegisterOnClickNextStepButtonEvent(std::move(action));
}

void TutorialCharacterDialogPresenter::Hide() {
  view_->Hide();
  view_->ClearSlot();
  eventInvoker_.CancelAllInvoke();
}

// Shows the whole speech at once. Setting the count to its end makes IsTypingFinished true, as if
// the text had been typed.
void TutorialCharacterDialogPresenter::SetTypeFinishState() {
  eventInvoker_.CancelAllInvoke();
  view_->SetNextProgressActive(nextProgressHint_);
  view_->SetConversation(model_.GetOriginalConversation());
  model_.SetTypeFinished();
}

// Types one character and books its own next call. The hint follows one interval after the last
// character: with 10 characters, the last is due at 0.27 s and the hint at 0.3 s. An empty text
// brings the hint at once.
void TutorialCharacterDialogPresenter::CycleTypeText_() {
  if (model_.PopFinished()) return view_->SetNextProgressActive(nextProgressHint_);
  view_->SetConversation(model_.PopConversation());
  eventInvoker_.Invoke(this, &TutorialCharacterDialogPresenter::CycleTypeText_, kSecondsPerCharacter);
}

void TutorialChooseDialogView::SetContent(const TutorialChooseDialogData& data) {
  // The choice remembers no template, so its picture is built anew each time.
  ClearSlot();
  BuildView<UIViewBase>(data.ChooseTemplate, *slotParent_);
  nameText_->SetText(data.Texts.Name);
  titleText_->SetText(data.Texts.Title);
  confirmTitleText_->SetText(data.Texts.ConfirmTitle);
  confirmSubText_->SetText(data.Texts.ConfirmSub);
  rejectTitleText_->SetText(data.Texts.RejectTitle);
  rejectSubText_->SetText(data.Texts.RejectSub);
  confirmButton_->RegisterOnClick(data.OnClickSkip);
  rejectButton_->RegisterOnClick(data.OnClickReject);
}

void TutorialChooseDialogPresenter::SetContent(const TutorialChooseDialogData& data) {
  view_->SetContent(data);
  texts_->FillTextSlots(view_->GetObject());
}

void TutorialChooseDialogPresenter::Hide() {
  view_->Hide();
  view_->ClearSlot();
}

void TutorialSimpleWordView::SetContent(const TutorialSimpleWordData& data) {
  SetBackground(*bgImage_, data.BgIcon, {1, 1, 1, 1});
  titleText_->SetText(data.TitleText);
}

}  // namespace zandrel
