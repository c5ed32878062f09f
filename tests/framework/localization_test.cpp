#include "framework/localization/localization.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/app/app.h"
#include "engine/app/device.h"
#include "engine/base/paths.h"
#include "engine/text/text_language.h"
#include "framework/files/csv_table.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/localization/number_words.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

class LocalizationTest : public testing::Test {
 protected:
  ~LocalizationTest() override { LanguageSetting::SetLanguage(previous_); }

  Language previous_ = LanguageSetting::GetLanguage();
  TempDataFolder folder_;
  LogCapture log_;
};

// The argument numbers that each key's text uses, in the table that the game reads.
std::map<std::string, std::set<char>> ShippedPlaceholders(Language language) {
  LanguageSetting::SetLanguage(language);
  std::map<std::string, std::set<char>> placeholders;
  CsvTableLoader::ParseFile(LanguageSetting::GetLocalizationRootPath() + "/LocalizationText.csv",
                            [&](const CsvRow& row) {
                              EXPECT_EQ(row.Count(), 2) << row.Text(0);
                              EXPECT_NE(row.Text(1), "") << row.Text(0);
                              std::set<char>& used = placeholders[row.Text(0)];
                              const std::string& text = row.Text(1);
                              for (size_t i = 1; i < text.size(); ++i) {
                                if (text[i - 1] == '{' && text[i] >= '0' && text[i] <= '9') used.insert(text[i]);
                              }
                            });
  return placeholders;
}

TEST_F(LocalizationTest, EveryShippedKeyHasAllEightLanguagesWithTheSamePlaceholders) {
  const auto english = ShippedPlaceholders(Language::English);
  ASSERT_FALSE(english.empty());
  for (const Language language : EnumValues<Language>()) {
    EXPECT_THAT(ShippedPlaceholders(language), testing::ContainerEq(english)) << EnumName(language);
  }
}

TEST_F(LocalizationTest, TextsAreUnescapedAndFaultsAreLogged) {
  LocalizationTextDefineModel texts;
  texts.LoadLocalization(folder_.Write("t.csv", "key,text\nA,{0}\\c {1}\\n\\x,ignored\nA,second\n"));
  EXPECT_EQ(texts.GetTextByKey("A", 1, "b"), "1, b\n\\x");
  EXPECT_EQ(texts.GetTextByKey("B"), "B");
  EXPECT_THAT(log_.Lines(), ElementsAre("Repeat localization key : A", "cant find translated words! key: B"));

  folder_.Write("t.csv", "key,text\nB,new\n");
  texts.Reload();
  EXPECT_FALSE(texts.HasKey("A"));
  EXPECT_EQ(texts.GetTextByKey("B"), "new");
}

TEST_F(LocalizationTest, LabelsFollowTheNewestModelEvenIfTheOldOneDiesLater) {
  auto old = std::make_unique<LocalizationTextDefineModel>();
  auto current = std::make_unique<LocalizationTextDefineModel>();
  old->LoadLocalization(folder_.Write("old.csv", "key,text\nA,old\n"));
  current->LoadLocalization(folder_.Write("new.csv", "key,text\nA,new\n"));
  old.reset();
  EXPECT_EQ(TextLanguage::Resolve("A"), "new");
  current.reset();
  EXPECT_EQ(TextLanguage::Resolve("A"), "A");
}

TEST_F(LocalizationTest, TheDeviceLocaleChoosesTheLanguage) {
  using enum Language;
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
  static_cast<HeadlessDevice&>(app.GetDevice()).Language = "ja-JP";
  const LanguageLocalTxtModel record;
  record.SetLanguage(Language::BahasaMelayu);
  EXPECT_EQ(folder_.Read("AccountData/LanguageSelectRecord.txt"), "BahasaMelayu\n");
  EXPECT_EQ(record.GetLanguage(), Language::BahasaMelayu);

  folder_.Write("AccountData/LanguageSelectRecord.txt", "Elvish\n");
  EXPECT_EQ(record.GetLanguage(), Language::Japanese);
  EXPECT_EQ(folder_.Read("AccountData/LanguageSelectRecord.txt"), "Japanese\n");
  EXPECT_THAT(log_.Lines(), ElementsAre("Cannot analyze LanguageSelectRecord.txt file.", testing::_));
}

TEST_F(LocalizationTest, NumbersBecomeWords) {
  Kernel kernel;
  kernel.BindEach<LocalizationTextDefineModel, LocalizationNumberChanger>();
  LanguageSetting::SetLanguage(Language::Chinese);
  kernel.Get<LocalizationTextDefineModel>().LoadLocalization();
  const auto& words = kernel.Get<LocalizationNumberChanger>();
  EXPECT_EQ(words.GetUnderTwoNumber(10), "十");
  EXPECT_EQ(words.GetUnderTwoNumber(35), "三十五");
  EXPECT_EQ(words.GetUnderTwoNumber(100), "九十九+");
  EXPECT_EQ(words.GetLocalizationUnit(10'000), "10000");
  EXPECT_EQ(words.GetLocalizationUnit(200'009'999), "2億");
  EXPECT_EQ(words.GetLocalizationUnit(200'030'001), "2億3萬");
}

}  // namespace
}  // namespace zandrel
