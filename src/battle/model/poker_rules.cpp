/*
 * Fills the rule pages from one file for each part or page, in the folder of the current language.
 */
#include "battle/model/poker_rules.h"

#include "framework/files/csv_table.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel {

void PokerRulesDefineTable::Load() { LoadLocalization(LanguageSetting::GetLocalizationRootPath() + "/PokerRules/"); }

void PokerRulesDefineTable::LoadLocalization(const std::string& folderPath) {
  const auto rowsOf = [&](const std::string& name) {
    std::vector<std::string> texts;
    // Only the first column is read. A comma inside a text is written as backslash and c, because
    // a bare one would end the column.
    CsvTableLoader::ParseFile(folderPath + "Localization" + name + ".csv",
                              [&](const CsvRow& row) { texts.push_back(Replace(row.Text(0), "\\c", ",")); });
    return texts;
  };

  // Without this reset, a second load would append the joined parts below to the old ones.
  data_ = {};
  // The rows of a part run together without a separator, so each part is one entry.
  for (const char* part : {"GameRulesPart1", "GameRulesPart2"})
    data_.GamesRulesContent.push_back(Join(rowsOf(part), ""));
  for (const char* part : {"SkillRulesPart1", "SkillRulesPart2"}) {
    data_.SkillRulesContent.push_back(Join(rowsOf(part), ""));
  }
  data_.SkillRulesDetail = rowsOf("SkillRulesDetail");
  data_.PokerRulesContent = rowsOf("PokerRules");
  data_.ChinesePokerRulesContent = rowsOf("ChinesePokerRules");
  data_.PokerRankRulesContent = rowsOf("PokerRankRule");
}

}  // namespace zandrel
