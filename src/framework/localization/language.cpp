/*
 * Keeps the game's language in memory and its record on disk, and maps each language to its
 * folder, event server and device locale codes. LanguageSetting works on the in-memory value
 * alone, while LanguageLocalTxtModel reads and writes the record. With no usable record, the
 * device's locale decides, and that choice is saved for the next start.
 */
#include "framework/localization/language.h"

#include "engine/app/device.h"
#include "engine/base/checked.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

struct LanguageCodes {
  Language Id;
  const char* Folder;
  const char* EventServer;
  std::string_view Locale;  // Empty where the device never chooses the language.
};

// English has to stay first, because CodesOf falls back to the first row for a language that has
// none.
constexpr LanguageCodes kCodes[] = {
    {Language::English, "EN", "EN", "en"},     {Language::Chinese, "TW", "TW", "zh"},
    {Language::SimpleChinese, "CN", "TW", ""}, {Language::Vietnamese, "VN", "EN", "vi"},
    {Language::BahasaMelayu, "MY", "EN", ""},  {Language::Indonesian, "ID", "EN", "id"},
    {Language::Japanese, "JP", "JP", "ja"},    {Language::Thai, "TH", "EN", "th"},
};

Language currentLanguage = Language::Chinese;

const LanguageCodes& CodesOf(Language language) {
  const LanguageCodes* codes = FindBy(kCodes, &LanguageCodes::Id, language);
  return codes ? *codes : kCodes[0];
}

TxtModel<Language> Record() { return TxtModel<Language>("LanguageSelectRecord.txt", FileForm::Bare); }

}  // namespace

Language LanguageSetting::GetLanguage() { return currentLanguage; }
void LanguageSetting::SetLanguage(Language language) { currentLanguage = language; }
void LanguageSetting::SetLanguageWithSystem() { SetLanguage(GetLanguageOfLocale(IDevice::Current().SystemLanguage())); }

Language LanguageSetting::GetLanguageOfLocale(std::string_view locale) {
  // Drops the encoding and evens out case and separators: "zh-Hans_TW.UTF-8" becomes "zh", "hans",
  // "tw" and so gives SimpleChinese, while "zh_TW" gives Chinese.
  const std::vector<std::string> parts = Split(Replace(ToLower(locale.substr(0, locale.find('.'))), "-", "_"), '_');
  const LanguageCodes* codes = parts[0].empty() ? nullptr : FindBy(kCodes, &LanguageCodes::Locale, parts[0]);
  // Covers a locale without a language part as well as one that no row carries.
  if (!codes) return Language::English;
  const bool isSimplified = parts.size() > 1 && (parts[1] == "hans" || parts[1] == "cn" || parts[1] == "sg");
  return codes->Id == Language::Chinese && isSimplified ? Language::SimpleChinese : codes->Id;
}

std::string LanguageSetting::GetLanguageAbbreviation(Language language) { return CodesOf(language).Folder; }
std::string LanguageSetting::GetAILanguageAbbreviation(Language language) { return CodesOf(language).EventServer; }

std::string LanguageSetting::GetLocalizationRootPath() {
  return ShippedDataPath("LocalizationText/" + GetLanguageAbbreviation());
}

bool LanguageLocalTxtModel::CheckFileIsExist() const { return Record().CheckFileIsExist(); }

void LanguageLocalTxtModel::WriteDefaultData() const {
  // Writes the language in use now, not the record type's own default, and leaves an existing
  // record alone.
  if (!CheckFileIsExist()) Record().Save(currentLanguage);
}

void LanguageLocalTxtModel::SetLanguage(Language language) const {
  // Saved first, so that a language that can't be kept is not the game's either.
  Record().Save(language);
  LanguageSetting::SetLanguage(language);
}

Language LanguageLocalTxtModel::GetLanguage() const {
  // TryLoad rather than Load, which would write its default into a missing record before the
  // device could be asked. A recorded language is returned without becoming the current one;
  // applying it is up to the caller.
  if (const std::optional<Language> recorded = Record().TryLoad()) return *recorded;
  LanguageSetting::SetLanguageWithSystem();
  Record().Save(currentLanguage);
  return currentLanguage;
}

}  // namespace zandrel
