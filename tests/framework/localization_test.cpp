/*
 * Checks the localization code together with the text tables that the game ships. One group of
 * tests reads the tables of each language and compares keys, placeholders and the words used for
 * things in the game. The others load small tables from a temporary folder or exercise the choice
 * of language, its saved record and the wording of numbers. The current language is a setting
 * shared by the whole process: it decides which folder is read, so it must be set before a table
 * is loaded, and the fixture puts it back afterwards.
 */
#include "framework/localization/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/base/paths.h"
#include "engine/text/text_language.h"
#include "engine/text/unicode.h"
#include "framework/files/csv_table.h"
#include "framework/files/txt_model.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/localization/number_words.h"
#include "framework/text/strings.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

// previous_ is read before a test body can change the language, and the destructor restores it
// even when an assertion has ended the test early.
class LocalizationTest : public testing::Test {
 protected:
  ~LocalizationTest() override { LanguageSetting::SetLanguage(previous_); }

  Language previous_ = LanguageSetting::GetLanguage();
  TempDataFolder folder_;
  LogCapture log_;
};

// Each key's text in the table that the game reads.
std::map<std::string, std::string> ShippedTexts(Language language) {
  // Stays set after the return, since the root path depends on it; the fixture's destructor undoes
  // it.
  LanguageSetting::SetLanguage(language);
  std::map<std::string, std::string> texts;
  CsvTableLoader::ParseFile(LanguageSetting::GetLocalizationRootPath() + "/LocalizationText.csv",
                            [&](const CsvRow& row) {
                              // Each row is checked while it is read, so an extra column, such as
                              // one made by an unescaped comma, or an empty text is reported with
                              // its key.
                              EXPECT_EQ(row.Count(), 2) << row.Text(0);
                              EXPECT_NE(row.Text(1), "") << row.Text(0);
                              texts[row.Text(0)] = row.Text(1);
                            });
  return texts;
}

// The argument numbers that each key's text uses.
std::map<std::string, std::set<char>> ShippedPlaceholders(Language language) {
  std::map<std::string, std::set<char>> placeholders;
  for (const auto& [key, text] : ShippedTexts(language)) {
    // Creates the entry even for a text without placeholders, so comparing two of these maps
    // compares their keys as well.
    std::set<char>& used = placeholders[key];
    for (size_t i = 1; i < text.size(); ++i) {
      // Looks at the digit right behind a brace, so {0} and {0:N0} both count as 0. A set is
      // enough because a translation may reorder or repeat its arguments.
      if (text[i - 1] == '{' && text[i] >= '0' && text[i] <= '9') used.insert(text[i]);
    }
  }
  return placeholders;
}

TEST_F(LocalizationTest, EveryShippedKeyHasAllEightLanguagesWithTheSamePlaceholders) {
  const auto english = ShippedPlaceholders(Language::English);
  // Without this check, tables that were all empty would agree with each other and pass.
  ASSERT_FALSE(english.empty());
  for (const Language language : EnumValues<Language>()) {
    EXPECT_THAT(ShippedPlaceholders(language), testing::ContainerEq(english)) << EnumName(language);
  }
}

// Every text of every table that the language ships, the texts' own and the game data's, by file and key.
std::map<std::string, std::string> AllShippedTexts(Language language) {
  LanguageSetting::SetLanguage(language);
  std::map<std::string, std::string> texts;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(LanguageSetting::GetLocalizationRootPath())) {
    if (entry.path().extension() != ".csv") continue;
    const std::string file = entry.path().filename().string();
    std::string header;
    std::getline(std::ifstream(entry.path()), header);
    // Keys aren't shown to players and may hold words that the texts must avoid: the key
    // CreditNotEnough contains "credit", which the English texts may not.
    const int first = header.starts_with("key,") ? 1 : 0;  // A table's rows may be named by a key column.
    CsvTableLoader::ParseFile(entry.path().string(), [&](const CsvRow& row) {
      for (int column = first; column < row.Count(); ++column)
        texts[file + " " + row.Text(0) + " " + std::to_string(column)] = ToLower(row.Text(column));
    });
  }
  return texts;
}

// Each language calls a thing by one name in every text: the evolution store's currency, the arcanes, the chests,
// the heroes and the coins (the credit currency, whose texts are listed), never another of the names that it once
// wavered between; and the report of a problem by one name wherever it is offered.
TEST_F(LocalizationTest, EachLanguageHasOneNameForEachCurrencyAndThingOfTheGame) {
  using enum Language;
  struct Names {
    Language In;
    std::string Coins;
    std::string Arcane;
    std::string Chest;
    std::string Hero;
    std::string Credits;
    std::vector<std::string> Others;  // Written as the texts are compared: ASCII letters in lower case.
  };
  // Lowering the case affects ASCII letters only, so Vietnamese lists both "đá" and "Đá", and both
  // "tướng" and "Tướng".
  const Names cases[] = {
      {English, "evolution coin", "arcane", "chest", "hero", "coin", {"evolution stone", "credit"}},
      {Japanese,
       "進化コイン",
       "秘術",
       "宝箱",
       "英雄",
       "コイン",
       {"進化石", "アルカナ", "チェスト", "ヒーロー", "クレジット", "ゴールドが"}},
      {Chinese, "進化幣", "秘術", "寶箱", "英雄", "金幣", {"進化石", "奧術", "奧義", "秘法"}},
      {SimpleChinese, "进化币", "秘术", "宝箱", "英雄", "金币", {"进化石", "奥术", "奥义", "秘法"}},
      {Vietnamese,
       "xu tiến hóa",
       "bí thuật",
       "rương",
       "anh hùng",
       "vàng",
       {"đá tiến hóa", "Đá tiến hóa", "không đủ tiền", "tướng", "Tướng"}},
      {BahasaMelayu,
       "syiling evolusi",
       "sihir",
       "peti",
       "wira",
       "syiling",
       {"batu evolusi", "arkana", "arcane", "kredit"}},
      {Indonesian, "koin evolusi", "sihir", "peti", "pahlawan", "koin", {"batu evolusi", "arkana", "arcane", "kredit"}},
      {Thai, "เหรียญวิวัฒนาการ", "มนตรา", "หีบ", "ฮีโร่", "เหรียญ", {"หินวิวัฒนาการ", "อาร์เคน", "อาคม", "เครดิต"}},
  };
  // The texts that name the credit currency.
  const char* creditKeys[] = {"Credit",
                              "StoreCreditTitle",
                              "CreditNotEnough",
                              "ChallengeNotEnoughGold",
                              "GuildNotEnoughGoldInfo",
                              "CollectGoldTitle",
                              "CollectGoldRuleTitle",
                              "PreviousCollectGoldTitle"};
  for (const Names& names : cases) {
    std::map<std::string, std::string> texts = ShippedTexts(names.In);
    for (auto& [key, text] : texts) text = ToLower(text);
    // Looking up a key that the table lacks gives an empty text, so the check fails with the
    // language's name and doesn't throw.
    EXPECT_THAT(texts["EvoCoin"], testing::HasSubstr(names.Coins)) << EnumName(names.In);
    EXPECT_THAT(texts["DeckArcane"], testing::HasSubstr(names.Arcane)) << EnumName(names.In);
    EXPECT_THAT(texts["StoreChestTitle"], testing::HasSubstr(names.Chest)) << EnumName(names.In);
    EXPECT_THAT(texts["ChestProbabilityTitle"], testing::HasSubstr(names.Chest)) << EnumName(names.In);
    EXPECT_THAT(texts["InformationCardFoumd"], testing::HasSubstr(names.Hero)) << EnumName(names.In);
    EXPECT_THAT(texts["StoreTagsHeroSkinOtherGoodsTitle"], testing::HasSubstr(names.Hero)) << EnumName(names.In);
    for (const char* key : creditKeys)
      EXPECT_THAT(texts[key], testing::HasSubstr(names.Credits)) << EnumName(names.In) << " " << key;
    // Reporting a problem reads alike at the sign-in and in the settings.
    EXPECT_EQ(texts["LoginProblemReportButton"], texts["SettingsReportProblem"]) << EnumName(names.In);
    // The search for rejected names goes through every table of the language, while the expected
    // names above are looked up in the main table only.
    for (const auto& [key, text] : AllShippedTexts(names.In)) {
      for (const std::string& other : names.Others) {
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(other))) << EnumName(names.In) << " " << key;
      }
    }
  }
}

TEST_F(LocalizationTest, TextsAreUnescapedAndFaultsAreLogged) {
  LocalizationTextDefineModel texts;
  // In the file the text is {0}\c {1}\n\x. Loading turns \c into a comma, which a cell couldn't
  // hold as it is, and \n into a line break, but leaves the unknown \x alone. The third cell is
  // ignored, and of two rows with one key the first wins.
  texts.LoadLocalization(folder_.Write("t.csv", "key,text\nA,{0}\\c {1}\\n\\x,ignored\nA,second\n"));
  EXPECT_EQ(texts.GetTextByKey("A", 1, "b"), "1, b\n\\x");
  // A missing key is shown as itself and logged.
  EXPECT_EQ(texts.GetTextByKey("B"), "B");
  EXPECT_THAT(log_.Lines(), ElementsAre("Repeat localization key : A", "cant find translated words! key: B"));

  folder_.Write("t.csv", "key,text\nB,new\n");
  // Reads the same path again and replaces the whole table, so A is gone and not kept from the
  // first load.
  texts.Reload();
  EXPECT_FALSE(texts.HasKey("A"));
  EXPECT_EQ(texts.GetTextByKey("B"), "new");
}

TEST_F(LocalizationTest, LabelsFollowTheNewestModelEvenIfTheOldOneDiesLater) {
  auto old = std::make_unique<LocalizationTextDefineModel>();
  auto current = std::make_unique<LocalizationTextDefineModel>();
  old->LoadLocalization(folder_.Write("old.csv", "key,text\nA,old\n"));
  current->LoadLocalization(folder_.Write("new.csv", "key,text\nA,new\n"));
  // The labels are served by the model that loaded last. The death of an older one mustn't
  // disconnect it; only when the serving model itself goes do labels fall back to their keys.
  old.reset();
  EXPECT_EQ(TextLanguage::Resolve("A"), "new");
  current.reset();
  EXPECT_EQ(TextLanguage::Resolve("A"), "A");
}

// The words beside a language's texts are kept whole at a line's break while its texts serve the labels.
TEST_F(LocalizationTest, TheLanguagesWordsComeWithItsTexts) {
  const std::u32string rank = U"ปลดล็อกที่อันดับอารีน่า 4";
  const size_t arena = rank.find(U"อารีน่า");
  const auto isWhole = [&] {
    const std::vector<bool> breaks = FindLineBreaks(rank, TextLanguage::GetWholeWords());
    // The word has seven characters, so the six places between them are checked, from arena + 1 to
    // arena + 6. The place at arena is left out because a break in front of the word doesn't split
    // it.
    return std::none_of(breaks.begin() + static_cast<ptrdiff_t>(arena) + 1,
                        breaks.begin() + static_cast<ptrdiff_t>(arena) + 7, [](bool isBreak) { return isBreak; });
  };
  auto texts = std::make_unique<LocalizationTextDefineModel>();
  LanguageSetting::SetLanguage(Language::Thai);
  // Without a path this loads the table of the current language, which is why Thai is set first.
  texts->LoadLocalization();
  EXPECT_TRUE(isWhole());
  texts->LoadLocalization(folder_.Write("t.csv", "key,text\nA,a\n"));
  EXPECT_FALSE(isWhole()) << "a folder without words keeps none";
  // Brings the Thai words back, so that the last check shows the model's end removing them and not
  // the load before.
  texts->LoadLocalization();
  texts.reset();
  EXPECT_FALSE(isWhole());
}

TEST_F(LocalizationTest, TheDeviceLocaleChoosesTheLanguage) {
  using enum Language;
  // A script in the tag outweighs its region: zh-Hant-CN is Chinese in spite of CN. Underscores
  // and an encoding suffix are accepted. Malay isn't chosen from the locale although the game has
  // it, and an unknown or empty locale gives English.
  const std::pair<const char*, Language> cases[] = {{"zh", Chinese},
                                                    {"zh-Hant-CN", Chinese},
                                                    {"zh_CN.UTF-8", SimpleChinese},
                                                    {"zh-Hans", SimpleChinese},
                                                    {"th-TH", Thai},
                                                    {"ms-MY", English},
                                                    {"ko-KR", English},
                                                    {"", English}};
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(LanguageSetting::GetLanguageOfLocale(locale), language) << locale;
}

TEST_F(LocalizationTest, AnUnreadableLanguageRecordIsRewritten) {
  App app({.DataFolder = DataFolder()});
  // The device's language is what the record falls back to when its file can't be read.
  static_cast<HeadlessDevice&>(app.GetDevice()).Language = "ja-JP";
  const LanguageLocalTxtModel record;
  record.SetLanguage(Language::BahasaMelayu);
  EXPECT_EQ(folder_.Read("AccountData/LanguageSelectRecord.txt"), "BahasaMelayu\n");
  EXPECT_EQ(record.GetLanguage(), Language::BahasaMelayu);

  folder_.Write("AccountData/LanguageSelectRecord.txt", "Elvish\n");
  // Reading isn't free of side effects here: the unknown name is set aside in a numbered copy, the
  // device's language is returned, and the record is rewritten with it.
  EXPECT_EQ(record.GetLanguage(), Language::Japanese);
  EXPECT_EQ(folder_.Read("AccountData/LanguageSelectRecord.txt"), "Japanese\n");
  EXPECT_THAT(log_.Lines(), ElementsAre("Cannot analyze LanguageSelectRecord.txt file.", testing::_,
                                        testing::StartsWith("Cannot read LanguageSelectRecord.txt")));
  EXPECT_EQ(folder_.Read("AccountData/LanguageSelectRecord.txt.unreadable-1"), "Elvish\n");
  // The file set aside is also noted by name, for whoever asks for the ones not yet reported.
  EXPECT_THAT(SetAsideFiles::TakeUntold(), ElementsAre("LanguageSelectRecord.txt"));
}

TEST_F(LocalizationTest, NumbersBecomeWords) {
  Kernel kernel;
  kernel.BindEach<LocalizationTextDefineModel, LocalizationNumberChanger>();
  LanguageSetting::SetLanguage(Language::Chinese);
  // The number words come from the loaded table, so the language must be set and the table loaded
  // before they are asked for.
  kernel.Get<LocalizationTextDefineModel>().LoadLocalization();
  const auto& words = kernel.Get<LocalizationNumberChanger>();
  // Ten is written without a leading one, and anything above 99 becomes 99 with a plus sign.
  EXPECT_EQ(words.GetUnderTwoNumber(10), "十");
  EXPECT_EQ(words.GetUnderTwoNumber(35), "三十五");
  EXPECT_EQ(words.GetUnderTwoNumber(100), "九十九+");
  EXPECT_EQ(words.GetLocalizationUnit(10'000), "10000");
  // Splits off units of 億 (100,000,000) and 萬 (10,000) and drops the rest. 200,009,999 leaves
  // 9,999 after 2億, too little for one 萬; 200,030,001 leaves 30,001, which gives 3萬 and drops the
  // 1.
  EXPECT_EQ(words.GetLocalizationUnit(200'009'999), "2億");
  EXPECT_EQ(words.GetLocalizationUnit(200'030'001), "2億3萬");
}

}  // namespace
}  // namespace zandrel
