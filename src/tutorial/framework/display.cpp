/*
 * Turns one step record into what the player sees and hears. DisplayByData checks the record, then
 * brings each dialog into line with it, and last the audio and the skip button. Records hold only
 * text ids, which the parser turns into words just before a dialog is filled. Dialogs are filled
 * before they are shown, so the last content doesn't flash up.
 */
#include "tutorial/framework/display.h"

#include <stdexcept>

#include "tutorial/framework/audio_player.h"
#include "tutorial/framework/dialogs.h"
#include "tutorial/framework/section.h"
#include "tutorial/framework/skip.h"
#include "tutorial/framework/texts.h"

namespace zandrel {

void TutorialElementDisplayHandler::DisplayByData(const StepData& data) {
  // Each flag adds 0 or 1, so two dialogs make 2 and throw before anything on screen has changed.
  if (data.ConversationData.IsShow + data.ChooseData.IsShow + data.SimpleWordData.IsShow > 1)
    throw std::invalid_argument("This step setting error, please check section settings.");
  DisplayConversation_(data.ConversationData);
  DisplayChoose_(data.ChooseData);
  DisplayWord_(data.SimpleWordData);
  audio_->CheckPlayBgm(data.BgmClip);
  audio_->PlaySound(data.SoundClip);
  // The `||` binds tighter than the `?`: in the card tutorial the button shows even for a record
  // that isn't skippable.
  data.IsEnableSkip || scenes_->IsInScene(SceneType::CardTutorial) ? skipButton_->Show() : skipButton_->Hide();
}

void TutorialElementDisplayHandler::CloseAll() {
  characterDialog_->Hide();
  chooseDialog_->Hide();
  word_->Hide();
}

void TutorialElementDisplayHandler::DisplayConversation_(const ConversationData& data) {
  if (!data.IsShow) return characterDialog_->Hide();
  const TutorialConversation texts = texts_->ParseConversation(data.ConversationId);
  characterDialog_->SetContent({.ConversationTemplate = data.ConversationTemplate,
                                .TitleText = texts.Title,
                                .ContentText = texts.Content,
                                .IsNextProgressHintActive = !data.IsHideNextHint,
                                .BgIcon = data.BackgroundIcon,
                                .BgColor = data.BackgroundColor,
                                .Lift = data.Lift});
  characterDialog_->Show();
}

void TutorialElementDisplayHandler::DisplayChoose_(const ChooseData& data) {
  if (!data.IsShow) return chooseDialog_->Hide();
  // The answers' callbacks come from the record, where ReadChoice leaves them empty; they must be
  // set before the record is displayed.
  chooseDialog_->SetContent({.ChooseTemplate = data.ChooseTemplate,
                             .Texts = texts_->ParseChoose(data.ChooseId),
                             .OnClickSkip = data.OnClickSkipButton,
                             .OnClickReject = data.OnClickRejectButton});
  chooseDialog_->Show();
}

void TutorialElementDisplayHandler::DisplayWord_(const SimpleWordData& data) {
  // Hidden in any case, so that a second word in a row plays its clip anew.
  word_->Hide();
  if (!data.IsShow) return;
  word_->SetContent({.BgIcon = data.BgIcon, .TitleText = texts_->ParseWord(data.WordId)});
  word_->Show();
}

}  // namespace zandrel
