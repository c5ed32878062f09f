// The eight languages and which of them is in use.
#pragma once

#include <string>
#include <string_view>

#include "framework/records/enum_names.h"

namespace zandrel {

enum class Language { None, Chinese, English, SimpleChinese, Vietnamese, BahasaMelayu, Indonesian, Japanese, Thai };
ENUM_NAMES(Language, None, Chinese, English, SimpleChinese, Vietnamese, BahasaMelayu, Indonesian, Japanese, Thai)

struct LanguageSetting {
  static Language GetLanguage();
  static void SetLanguage(Language language);
  static void SetLanguageWithSystem();
  static Language GetLanguageOfLocale(std::string_view locale);  // "zh_TW.UTF-8", "zh-Hans", "ja"...

  static std::string GetLanguageAbbreviation(Language language = GetLanguage());    // The text folder: "TW", "EN"...
  static std::string GetAILanguageAbbreviation(Language language = GetLanguage());  // What the event server knows.
  static std::string GetLocalizationRootPath();  // The current language's text folder, without a closing slash.
};

// The player's choice of language, kept on the device.
class LanguageLocalTxtModel {
 public:
  bool CheckFileIsExist() const;
  void WriteDefaultData() const;
  void SetLanguage(Language language) const;  // Also makes it the current language.
  Language GetLanguage() const;               // Without a usable record the device's language is set and recorded.
};

}  // namespace zandrel
