/*
 * Answers lookups of arcanes by id, of level costs by rarity and level, and of effect values by
 * arcane and level. LoadDefine has to run before LoadLocalization, which adds texts and icons to
 * rows that are already loaded. The effects come separately, through SetDefines. A lookup that
 * finds nothing logs at Fatal level and still returns a blank value, so its caller reads zeros.
 */
#include "boosts/model/arcane_tables.h"

#include "boosts/model/text_rows.h"
#include "framework/tools/collections.h"

namespace zandrel {

void ArcaneDefineTable::LoadDefine(const std::string& folder) {
  defines_.Load(folder + "/ArcaneDefine.csv");
  expDefines_.Load(folder + "/ArcaneExpDefine.csv");
}

void ArcaneDefineTable::LoadLocalization(const std::string& folder, const ArcaneSettingTable& icons) {
  auto texts = LoadTextRows(folder + "/LocalizationArcane.csv",
                            [](const CsvRow& row) { return std::pair(row.Text(1), row.Text(2)); });
  // Completes a copy and puts it back whole, so the numbers from LoadDefine are kept beside the
  // new texts and icons.
  std::vector<ArcaneDefine> defines = defines_.Rows();
  for (ArcaneDefine& define : defines) {
    std::tie(define.Name, define.Description) = texts[static_cast<int>(define.ArcaneID)];
    define.Icon = icons.GetArcaneIconById(define.ArcaneID);
  }
  defines_.SetRows(std::move(defines));
}

std::vector<ArcaneIDType> ArcaneDefineTable::GetAllIDs() const {
  std::vector<ArcaneIDType> ids;
  for (const ArcaneDefine& define : defines_.Rows()) ids.push_back(define.ArcaneID);
  return ids;
}

const ArcaneDefine& ArcaneDefineTable::GetArcaneDefine(ArcaneIDType arcaneId) const {
  return defines_.GetOrBlank(arcaneId, "Cannot found ArcaneDefine in ArcaneDefineTable. ArcaneId:{0}",
                             LogLevelEnum::Fatal);
}

ArcaneExpDefine ArcaneDefineTable::GetExpDefine(int rare, int level) const {
  // Both keys must match. If two rows share them, the first in the table's order wins.
  for (const ArcaneExpDefine& define : expDefines_.Rows()) {
    if (define.Rare == rare && define.Level == level) return define;
  }
  Log(LogLevelEnum::Fatal, "Cannot found ArcaneExpDefine in ArcaneExpDefineTable.");
  return {};
}

void GetArcaneEffectDefineProtocolModel::SetDefines(const std::vector<ArcaneEffectDefine>& defines) {
  // Replaces the earlier map, so a level absent from the new list is no longer found.
  defines_ = ToDoubleKeysDictionary(defines, &ArcaneEffectDefine::ArcaneID, &ArcaneEffectDefine::Level);
}

ArcaneEffectDefine GetArcaneEffectDefineProtocolModel::GetDefine(ArcaneIDType arcaneId, int level) const {
  if (const auto found = defines_.find({arcaneId, level}); found != defines_.end()) return found->second;
  Log(LogLevelEnum::Fatal, Format("Cannot found ArcaneEffectDefine by ArcaneId: {0}, level: {1}", arcaneId, level));
  return {};
}

}  // namespace zandrel
