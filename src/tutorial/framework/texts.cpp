/*
 * Loads the four tutorial tables of the current language and turns the ids in step records into
 * finished text. Conversations and choices go through one formatter that also puts in the player's
 * name, while words and labels are only regulated. The lookups read what LoadLocalization put into
 * the tables, so it has to run first, and again after a change of language.
 */
#include "tutorial/framework/texts.h"

#include "app/model/account_info.h"
#include "app/model/tutorial_name.h"
#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "engine/text/markup.h"
#include "engine/widgets/text.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/text/strings.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

void TutorialParser::LoadLocalization() {
  const std::string folder = LanguageSetting::GetLocalizationRootPath() + "/Tutorial/";
  labels_.Load(folder + "TutorialLocalizationText.csv");
  conversations_.Load(folder + "TutorialConversation.csv");
  choices_.Load(folder + "TutorialChoose.csv");
  words_.Load(folder + "TutorialSimpleWord.csv");
}

TutorialConversation TutorialParser::ParseConversation(int conversationId) const {
  const TutorialConversation& row = conversations_.GetOrBlank(
      conversationId, "Cannot find TutorialConversation, conversation id : {0}", LogLevelEnum::Fatal);
  // The id is the one asked for, not the row's, so it holds even when the row is blank.
  return {conversationId, ReplaceTutorialFormat_(row.Title), ReplaceTutorialFormat_(row.Content)};
}

TutorialChoose TutorialParser::ParseChoose(int chooseId) const {
  // A copy, because its texts are rewritten below, while the table must keep its "{name}" marks
  // for later lookups.
  TutorialChoose row = choices_.GetOrBlank(
      chooseId, "Cannot find TutorialChoose with GetTutorialChoose in TutorialChooseTable, find id : {0}");
  row.ChooseId = chooseId;
  for (std::string* text :
       {&row.Name, &row.Title, &row.ConfirmTitle, &row.ConfirmSub, &row.RejectTitle, &row.RejectSub})
    *text = ReplaceTutorialFormat_(*text);
  return row;
}

std::string TutorialParser::ParseWord(int wordId) const {
  const TutorialSimpleWord* row = words_.Find(wordId);
  // Find gives null for an unknown id, which becomes an empty string here.
  return row ? LocalizationRegulator::ParseRegulateContent(row->Word) : "";
}

std::string TutorialParser::GetTutorialLocalizationText(CharacterConversationType type) const {
  return LocalizationRegulator::ParseRegulateContent(
      labels_.GetOrBlank(type, "Cannot find string with Get in TutorialLocalizationTable").Text);
}

void TutorialParser::FillTextSlots(const Object& root) const {
  for (const Text* text : root.GetAllInChildren<Text>()) {
    const Fields fields = Fields::Of(text->GetObject());
    // A text without a label keeps what its template says.
    if (!fields.Has("label")) continue;
    const auto type = ParseEnum<CharacterConversationType>(fields.String("label"));
    detail::Adopt<UITextView>(text->GetObject()).SetText(GetTutorialLocalizationText(type));
  }
}

// The name goes in last, so that nothing in it is read as an escape or as markup.
std::string TutorialParser::ReplaceTutorialFormat_(const std::string& text) const {
  // The account's name wins; TutorialName stands in only while the account has none.
  const std::string name = account_->Name.empty() ? TutorialName::GetName() : account_->Name;
  return Replace(LocalizationRegulator::ParseRegulateContent(text), "{name}", EscapeMarkup(name));
}

}  // namespace zandrel
