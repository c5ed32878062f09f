/*
 * Looks up a rune's row and its texts by rune id, and joins them with two icons into what the
 * views show. Rows and texts come from separate files, so either can be missing without the other.
 */
#include "boosts/model/rune_tables.h"

#include "boosts/model/text_rows.h"

namespace zandrel {

void RuneDefineTable::LoadLocalization(const std::string& folder) {
  texts_ = LoadTextRows(folder + "/LocalizationRunesDefine.csv", [](const CsvRow& row) {
    return Texts{row.EscapedText(1), row.EscapedText(2)};
  });
}

const RuneDefineInfo& RuneDefineTable::GetRuneDefine(int runeId) const {
  return defines_.GetOrBlank(runeId, "Cannot found RuneDefineInfo in RuneDefineTable. RuneID:{0}", LogLevelEnum::Fatal);
}

RuneDefineTable::Texts RuneDefineTable::TextsOf_(int runeId, const char* wanted) const {
  if (const auto found = texts_.find(runeId); found != texts_.end()) return found->second;
  Log(LogLevelEnum::Fatal, Format("Cannot found {0} in RuneDefineTable. RuneID:{1}", wanted, runeId));
  return {};
}

RuneViewData RunesParser::GetRuneViewData(int runeId) const {
  // An unknown rune gives a blank row, so the icons asked for are those of None and NoEffect.
  const RuneDefineInfo& rune = GetRuneDefineInfo(runeId);
  return {icons_->GetRuleTypeIcon(rune.RuneRuleType), icons_->GetEffectTypeIcon(rune.RuneEffectType),
          table_->GetRuneDescription(runeId)};
}

RunesPropertyData RunesParser::GetPropertyData(int runeId) const {
  const RuneDefineInfo& rune = GetRuneDefineInfo(runeId);
  return {icons_->GetRuleTypeIcon(rune.RuneRuleType), icons_->GetEffectTypeIcon(rune.RuneEffectType),
          table_->GetRuneSummaryDescription(runeId)};
}

}  // namespace zandrel
