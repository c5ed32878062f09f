// Every template's labels in every language, whether or not a journey shows them in it, and the labels that the code
// fills, as the journeys showed them: each fits its box and breaks between words, and a short label, a button's, a
// title's, a tab's, of one word holds it on one line.
#include <gmock/gmock.h>

#include <fstream>

#include "driver/label_words.h"
#include "engine/assets/templates.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/scene/canvas.h"
#include "engine/text/text_language.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/text.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/records/enum_names.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "framework/view/view.h"
#include "tests/support/lobby_test.h"
#include "tests/support/test_templates.h"

namespace zandrel {
namespace {

// In the lobby, since a view may inject the main scene's tables.
using ShortLabels = LobbyTest;

class LanguageTexts {
 public:
  explicit LanguageTexts(Language language) {
    LanguageSetting::SetLanguage(language);
    kernel_.Bind<LocalizationTextDefineModel>();
    kernel_.Get<LocalizationTextDefineModel>().LoadLocalization();
  }

  std::string TextOf(const std::string& key) { return kernel_.Get<LocalizationTextDefineModel>().GetTextByKey(key); }

 private:
  Kernel kernel_;
};

// The words of an English text, 0 for one that parts its lines itself.
int EnglishWords(const std::string& englishText) {
  return englishText.find('\n') == std::string::npos ? Count(SplitNonEmpty(englishText, ' ')) : 0;
}

// The labels of one template that show a key's text, as it is set up in the language whose texts serve the labels now:
// each fits its box, and breaks its lines between words; a short one whose English text is one word holds one line. A
// label that the screen shows only at times, on a panel, a row's model or a badge, is shown with what holds it alone,
// as it would show, and hidden again.
std::vector<std::string> LabelFaultsIn(const std::string& key, Object& canvas, LanguageTexts& english) {
  std::vector<std::string> found;
  Guarded([&] {
    Object& root = Instantiate(key, &canvas);
    for (SceneObjectViewBase* view : root.GetAllInChildren<SceneObjectViewBase>()) view->SetUp();
    for (Text* label : root.GetAllInChildren<Text>()) {
      if (label->GetKey().empty()) continue;
      const std::string englishText = english.TextOf(label->GetKey());
      const std::vector<std::string> words = SplitNonEmpty(englishText, ' ');
      if (words.empty()) continue;
      const int englishWords = EnglishWords(englishText);
      std::vector<Object*> shown;
      for (Object* object = &label->GetObject(); object; object = object->Parent()) {
        if (!object->IsActive()) shown.push_back(object);
      }
      for (Object* object : shown) object->SetActive(true);
      root.Rect().UpdateLayout();
      const std::string name = label->GetObject().Path() + " " + label->GetKey() + " ";
      if (label->Overflows()) found.push_back(name + "overflows its box: " + label->VisibleText());
      if (const auto fault = WhereALineBreaksAWord(*label, englishWords)) found.push_back(name + *fault);
      for (Object* object : shown) object->SetActive(false);
    }
  });
  canvas.DestroyChildren();
  return found;
}

// What the check finds in a label of each kind. A layout that knows no words of the language breaks inside them as a
// layout at fault would.
TEST_F(ShortLabels, ABreakInsideAWordIsFound) {
  const std::vector<std::string> words = {"bộ bài", "anh hùng", "เข้าร่วม", "เหรียญวิวัฒนาการ"};
  struct Case {
    std::string_view Text;
    int Width;
    int EnglishWords;  // 0 for a text of no key.
    bool KnowsTheWords;
    std::optional<std::string> Fault;
  };
  const Case cases[] = {
      {"Peraturan", 60, 1, true, "breaks its one word \"Pera / tura\""},
      {"Peraturan", 60, 0, true, std::nullopt},  // A long text's word wider than the line can only break inside.
      {"Sao chép bộ bài", 140, 2, true, std::nullopt},
      {"Sao chép bộ bài", 100, 2, false, "breaks inside a word \"chép bộ  / bài\""},
      {"Xem anh hùng", 70, 2, true, "breaks inside a word \"anh  / hùng\""},  // A short label's box holds its words.
      {"Xem anh hùng", 70, 0, true, std::nullopt},
      {"เข้าร่วม", 50, 1, true, "breaks its one word \"เข้า / ร่วม\""},
      {"เหรียญวิวัฒนาการ", 130, 2, true, std::nullopt},     // Thai's own words, parted where they don't fit.
      {"Tidak tersenarai", 100, 1, true, std::nullopt},  // Two words where Malay writes them so.
      {"Line one\nline two", 400, 1, true, std::nullopt},
  };
  Object& canvas = Object::Create("labels");
  canvas.Add<Canvas>();
  for (const auto& [text, width, englishWords, knowsTheWords, fault] : cases) {
    TextLanguage::SetWholeWords(knowsTheWords ? words : std::vector<std::string>());
    Object& label = InstantiateXml(Format(R"(<Text size="{0} 200" fontSize="24" wrap="true"/>)", width), &canvas);
    label.Get<Text>()->SetText(text);
    label.Rect().UpdateLayout();
    EXPECT_EQ(WhereALineBreaksAWord(*label.Get<Text>(), englishWords, WholeWords(words)), fault) << text;
  }
  TextLanguage::SetWholeWords({});
  Get<LocalizationTextDefineModel>().Reload();
}

TEST_F(ShortLabels, FitTheirBoxesAndBreakBetweenWordsInEveryLanguage) {
  Object& canvas = Object::Create("templates");
  canvas.Add<Canvas>();
  const Language before = LanguageSetting::GetLanguage();
  LanguageTexts english(Language::English);
  const std::vector<std::string> keys = WholeTemplates();
  for (const Language language : EnumValues<Language>()) {
    if (language == Language::None) continue;
    SCOPED_TRACE(EnumName(language));
    LanguageTexts texts(language);
    for (const std::string& key : keys) EXPECT_THAT(LabelFaultsIn(key, canvas, english), testing::IsEmpty()) << key;
  }
  LanguageSetting::SetLanguage(before);
  Get<LocalizationTextDefineModel>().Reload();
}

// The labels that the code fills with a key's text, in the boxes and the type that the journeys showed them in
// (scripts/filled-labels), in every language: each fits its box and breaks between words.
TEST_F(ShortLabels, LabelsThatTheCodeFillsFitAndBreakBetweenWordsInEveryLanguage) {
  std::vector<FilledLabel> labels;
  std::ifstream list(ContentFolder() + "/../filled-labels.tsv");
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line.front() == '#') continue;
    const std::optional<FilledLabel> label = FilledLabel::Read(line);
    ASSERT_TRUE(label) << line;
    labels.push_back(*label);
  }
  ASSERT_GT(labels.size(), 100u);
  Object& canvas = Object::Create("filled");
  canvas.Add<Canvas>();
  const Language before = LanguageSetting::GetLanguage();
  LanguageTexts english(Language::English);
  for (const Language language : EnumValues<Language>()) {
    if (language == Language::None) continue;
    SCOPED_TRACE(EnumName(language));
    LanguageTexts texts(language);
    for (const FilledLabel& filled : labels) {
      Object& object = InstantiateXml(Format(R"(<Text size="{0} {1}"/>)", filled.Size.x, filled.Size.y), &canvas);
      Text& label = *object.Get<Text>();
      filled.Shape(label);
      label.SetText(texts.TextOf(filled.Key));
      object.Rect().UpdateLayout();
      const std::string name = filled.Path + " " + filled.Key + " ";
      EXPECT_FALSE(label.Overflows()) << name << "overflows its box: " << label.VisibleText();
      EXPECT_EQ(WhereALineBreaksAWord(label, EnglishWords(english.TextOf(filled.Key))), std::nullopt) << name;
    }
    canvas.DestroyChildren();
  }
  LanguageSetting::SetLanguage(before);
  Get<LocalizationTextDefineModel>().Reload();
}

}  // namespace
}  // namespace zandrel
