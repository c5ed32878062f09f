// The texts of the current language, by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/text/format.h"

namespace zandrel {

// The model that was loaded last also serves the labels that carry a key.
class LocalizationTextDefineModel {
 public:
  LocalizationTextDefineModel();
  LocalizationTextDefineModel(const LocalizationTextDefineModel&) = delete;
  LocalizationTextDefineModel& operator=(const LocalizationTextDefineModel&) = delete;
  ~LocalizationTextDefineModel();

  void LoadLocalization();                             // The main table of the current language.
  void LoadLocalization(const std::string& filePath);  // Adds to the texts already loaded.
  void Reload();                                       // Forgets every text and reads the last file again.

  bool HasKey(std::string_view key) const;
  std::string GetTextByKey(std::string_view key) const;  // A missing key is logged and stands for itself.

  // The text with its placeholders filled in, as by Format.
  template <class First, class... Rest>
  std::string GetTextByKey(std::string_view key, const First& first, const Rest&... rest) const {
    return Format(GetTextByKey(key), first, rest...);
  }

 private:
  void ServeLabels_();

  std::map<std::string, std::string, std::less<>> localizationText_;
  std::string filePath_;
};

struct LocalizationRegulator {
  // In a table's text \n stands for a line break and \c for a comma.
  static std::string ParseRegulateContent(std::string_view content);
  static std::string ParseRegulateContent_NoBreakingSapce(std::string_view content);  // Spaces no longer break lines.
};

}  // namespace zandrel
