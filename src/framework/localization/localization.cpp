/*
 * Fills a map from key to text out of CSV files and connects it to TextLanguage. Each load records
 * the path, hooks the model up as the resolver and then reads the rows. Lookups by key, from code
 * or through the resolver, end in the same map. On destruction the model unhooks itself if no
 * other has taken its place.
 */
#include "framework/localization/localization.h"

#include "engine/base/log.h"
#include "engine/text/text_language.h"
#include "framework/files/csv_table.h"
#include "framework/files/files.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// The next scene may load its texts before the last scene's model is gone.
const LocalizationTextDefineModel* modelServingLabels = nullptr;

HanStyle HanStyleOf(Language language) {
  // Each language but these two gets the traditional style, English and None among them.
  if (language == Language::Japanese) return HanStyle::Japanese;
  return language == Language::SimpleChinese ? HanStyle::SimplifiedChinese : HanStyle::TraditionalChinese;
}

// The language's words that no line breaks inside, one a line in Words.txt beside its texts; none without it.
std::vector<std::string> WholeWordsBeside(const std::string& textsPath) {
  // Without a slash in the path, npos + 1 is 0, so plain Words.txt is looked for.
  const std::string path = textsPath.substr(0, textsPath.find_last_of('/') + 1) + "Words.txt";
  if (!FileExists(path)) return {};
  std::vector<std::string> words;
  for (std::string& line : FileLoader::LoadFile(path)) {
    if (!Trim(line).empty()) words.push_back(Trim(line));
  }
  return words;
}

}  // namespace

LocalizationTextDefineModel::LocalizationTextDefineModel() = default;

LocalizationTextDefineModel::~LocalizationTextDefineModel() {
  // The resolver holds a pointer to this model, so it has to go with it, but not once a newer
  // model has put in its own.
  if (modelServingLabels != this) return;
  modelServingLabels = nullptr;
  TextLanguage::SetResolver(nullptr);
  TextLanguage::SetWholeWords({});
}

void LocalizationTextDefineModel::LoadLocalization() {
  LoadLocalization(LanguageSetting::GetLocalizationRootPath() + "/LocalizationText.csv");
}

void LocalizationTextDefineModel::LoadLocalization(const std::string& filePath) {
  filePath_ = filePath;
  // Needs filePath_ to be set already, since the word list is looked for beside it.
  ServeLabels_();
  CsvTableLoader::ParseFile(filePath_, [this](const CsvRow& row) {
    // try_emplace keeps the text that came first, so a repeated key, from this file or a later
    // one, is logged and changes nothing.
    const bool isNew = localizationText_.try_emplace(row.Text(0), row.EscapedText(1)).second;
    if (!isNew) LogError("Repeat localization key : " + row.Text(0));
  });
}

void LocalizationTextDefineModel::Reload() {
  if (filePath_.empty()) return;
  localizationText_.clear();
  LoadLocalization(filePath_);
}

bool LocalizationTextDefineModel::HasKey(std::string_view key) const { return localizationText_.contains(key); }

std::string LocalizationTextDefineModel::GetTextByKey(std::string_view key) const {
  if (const auto entry = localizationText_.find(key); entry != localizationText_.end()) return entry->second;
  LogError(Format("cant find translated words! key: {0}", key));
  return std::string(key);
}

void LocalizationTextDefineModel::ServeLabels_() {
  modelServingLabels = this;
  TextLanguage::SetResolver([this](const std::string& key) { return GetTextByKey(key); });
  TextLanguage::SetHanStyle(HanStyleOf(LanguageSetting::GetLanguage()));
  TextLanguage::SetWholeWords(WholeWordsBeside(filePath_));
}

std::string LocalizationRegulator::ParseRegulateContent(std::string_view content) {
  if (!ContainsText(content, "\\")) return std::string(content);
  return Replace(Replace(content, "\\n", "\n"), "\\c", ",");
}

std::string LocalizationRegulator::ParseRegulateContent_NoBreakingSapce(std::string_view content) {
  // Each written \n is a real line break by now and stays one; just the spaces are replaced.
  return Replace(ParseRegulateContent(content), " ", "\u00A0");
}

}  // namespace zandrel
