// The three dialogs that carry the tutorials' words: the guide's speech, a choice between two answers, and a banner.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "framework/time/event_invoker.h"
#include "tutorial/framework/overlays.h"
#include "tutorial/framework/texts.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// What one speech needs, with its texts already looked up. TutorialElementDisplayHandler fills it
// from a step's ConversationData.
struct ConversationPanelData {
  // Empty means that the picture from the speech before stays.
  std::string ConversationTemplate;
  std::string TitleText;
  // May hold markup in angle brackets, which is not typed letter by letter.
  std::string ContentText;
  // Takes effect only once the text is fully typed.
  bool IsNextProgressHintActive = true;
  Sprite BgIcon;
  Color BgColor;
  // The height of the speech's anchored position; its horizontal part is always set to 0.
  float Lift = 0;
};

// Types a text out one character at a time. Its markup is there from the start, around what has been typed.
class TutorialCharacterDialogModel {
 public:
  // Also starts the count over, so the same model serves one speech after another.
  void SetConversation(std::string text);
  // Types one more, and gives the text so far.
  std::string PopConversation();
  // True for an empty text, and before the first SetConversation, as both counts are 0 then.
  bool PopFinished() const { return typedCount_ >= typeableCount_; }
  // Doesn't touch the text itself; the presenter shows the original beside this call.
  void SetTypeFinished() { typedCount_ = typeableCount_; }
  const std::string& GetOriginalConversation() const { return originalConversation_; }

 private:
  std::string originalConversation_;
  // Characters outside markup, counted once in SetConversation. typedCount_ runs from 0 up to this
  // and never beyond.
  int typeableCount_ = 0;
  int typedCount_ = 0;
};

// Holds no typing state: it shows whatever text it is given, and the presenter decides when.
class TutorialCharacterDialogView : public TutorialOverlayView {
 public:
  // Without an action the dialog lets every touch through.
  void RegisterOnClickNextStepButtonEvent(Callback<> action);
  // Without a template the slot keeps its picture.
  void SetContent(const ConversationPanelData& data);
  void SetConversation(std::string_view text) { contentText_->SetText(text); }
  void SetNextProgressActive(bool active) { nextProgressHint_->SetActive(active); }
  // Destroys the picture and forgets its template, so that the next SetContent with a template
  // builds it again.
  void ClearSlot();

 private:
  void SetUpHook_() override;

  Child<Object> conversationSlot_{this, "picture"};
  Child<Object> speech_{this, "speech"};
  Child<UIButtonView> nextStepButton_{this, "next"};
  Child<UITextView> titleText_{this, "speech/speaker"};
  Child<UITextView> contentText_{this, "speech/words"};
  Child<Object> nextProgressHint_{this, "speech/hint"};
  Child<Image> backgroundImage_{this, "background"};
  // The template whose picture is in the slot, or empty if there is none. It must change together
  // with the slot's children.
  std::string shownTemplate_;
};

// Joins the model, which knows how much is typed, to the view, which shows it, and times the steps
// between them. SetContent already begins the typing; Show only makes the view visible.
class TutorialCharacterDialogPresenter {
 public:
  // Starts typing, and forgets the last conversation's next action.
  void SetContent(const ConversationPanelData& data);
  void RegisterOnClickNextStepButtonEvent(Callback<> action);
  void Show() { view_->Show(); }
  // Stops the typing as well, so a hidden dialog doesn't go on changing its text.
  void Hide();
  bool IsTypingFinished() const { return model_.PopFinished(); }
  void SetTypeFinishState();
  // Drives the typing. TutorialHandler does this during a section, and TutorialEditorSetter while
  // paging through records.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void CycleTypeText_();

  Inject<TutorialCharacterDialogView> view_;
  Inject<TutorialParser> texts_;
  TutorialCharacterDialogModel model_;
  EventInvoker eventInvoker_;
  // Kept from the record until the typing ends, by itself or through SetTypeFinishState.
  bool nextProgressHint_ = false;
};

struct TutorialChooseDialogData {
  std::string ChooseTemplate;
  TutorialChoose Texts;
  // Runs on the confirm button, and OnClickReject on the reject button.
  Callback<> OnClickSkip;
  Callback<> OnClickReject;
};

// Unlike the guide's dialog, it builds its picture anew on each SetContent, even for the same
// template.
class TutorialChooseDialogView : public TutorialOverlayView {
 public:
  void SetContent(const TutorialChooseDialogData& data);
  void ClearSlot() { slotParent_->DestroyChildren(); }

 private:
  Child<Object> slotParent_{this, "picture"};
  Child<UIButtonView> confirmButton_{this, "confirm"};
  Child<UIButtonView> rejectButton_{this, "reject"};
  Child<UITextView> nameText_{this, "plaque/title"};
  Child<UITextView> titleText_{this, "question"};
  Child<UITextView> confirmTitleText_{this, "confirm/label"};
  Child<UITextView> confirmSubText_{this, "confirm/note"};
  Child<UITextView> rejectTitleText_{this, "reject/label"};
  Child<UITextView> rejectSubText_{this, "reject/note"};
};

// Fills the text slots only after the view has built the template that may contain them.
class TutorialChooseDialogPresenter {
 public:
  void SetContent(const TutorialChooseDialogData& data);
  void Show() { view_->Show(); }
  void Hide();

 private:
  Inject<TutorialChooseDialogView> view_;
  Inject<TutorialParser> texts_;
};

struct TutorialSimpleWordData {
  Sprite BgIcon;
  std::string TitleText;
};

class TutorialSimpleWordView : public TutorialOverlayView {
 public:
  void SetContent(const TutorialSimpleWordData& data);

 private:
  Child<UITextView> titleText_{this, "word"};
  Child<Image> bgImage_{this, "background"};
};

class TutorialSimpleWordPresenter : public TutorialOverlayPresenter<TutorialSimpleWordView> {
 public:
  void SetContent(const TutorialSimpleWordData& data) { view_->SetContent(data); }
  // The length of the clip "Show", for callers that must wait until the banner has played.
  float GetClipDuration() const { return view_->GetAnimDuration(); }
};

}  // namespace zandrel
