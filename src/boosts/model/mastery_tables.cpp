/*
 * Loads two files that are joined only by effect type, the talent rows and their texts, and
 * answers lookups from both. A row can be reached by its effect type or by group and index, a text
 * by the effect type's number. A lookup that misses is logged and still yields a value to go on
 * with, so both loads belong before the first lookup.
 */
#include "boosts/model/mastery_tables.h"

#include <set>

#include "boosts/model/text_rows.h"
#include "framework/text/strings.h"

namespace zandrel {

void MasteryDefineTable::LoadLocalization(const std::string& folder) {
  texts_ = LoadTextRows(folder + "/LocalizationMasteryDefine.csv", [](const CsvRow& row) {
    return Texts{row.EscapedText(1), row.EscapedText(2), row.EscapedText(3)};
  });
}

void MasteryDefineTable::LoadDefine(const std::string& folder) {
  // The five RECORD fields fill columns 0 to 4, so the list of values sits in column 5; a text of
  // 1.5_3 there becomes the values 1.5 and 3.
  constexpr int kValuesColumn = 5;
  defines_.Load(folder + "/MasteryDefine.csv", [](const CsvRow& row) {
    MasteryDefine define = row.Get<MasteryDefine>(0);
    for (const std::string& value : Split(row.Text(kValuesColumn), '_'))
      define.EffectValues.push_back(ParseFloat(value));
    return define;
  });
}

int MasteryDefineTable::GetGroupCount() const {
  // The set counts a group once however many talents it has: rows of groups 1, 1 and 2 give 2.
  std::set<int> groups;
  for (const MasteryDefine& define : defines_.Rows()) groups.insert(define.GroupID);
  return Count(groups);
}

int MasteryDefineTable::GetMemberCount(int groupId) const {
  std::set<int> members;
  for (const MasteryDefine& define : defines_.Rows()) {
    if (define.GroupID == groupId) members.insert(define.MasteryIndex);
  }
  return Count(members);
}

const MasteryDefine& MasteryDefineTable::GetMasteryDefine(int groupId, int masteryIndex) const {
  // Static, so that the reference returned after a miss outlives the call.
  static const MasteryDefine kEmpty;
  for (const MasteryDefine& define : defines_.Rows()) {
    if (define.GroupID == groupId && define.MasteryIndex == masteryIndex) return define;
  }
  Log(LogLevelEnum::Fatal, "Cannot found MasteryDefine in MasteryDefineTable.");
  return kEmpty;
}

std::vector<float> MasteryDefineTable::GetDefaultMasteryTotalEffectValues(MasteryEffectType effectType) const {
  const MasteryDefine* define =
      defines_.FindOrLog(effectType, "Cannot found MasteryEffectType in MasteryDefineTable.", LogLevelEnum::Fatal);
  // An effect with three values gives three zeros, and an unknown one a single zero.
  return std::vector<float>(define ? define->EffectValues.size() : 1);
}

std::string MasteryDefineTable::GetMasteryDescription(MasteryEffectType effectType) const {
  return TextsOf_(effectType, "masteryDescription_").Description;
}

std::string MasteryDefineTable::GetMasterySummaryDescription(MasteryEffectType effectType) const {
  return TextsOf_(effectType, "masterySummaryDescription_").Summary;
}

std::string MasteryDefineTable::GetMasterySummaryUnit(MasteryEffectType effectType) const {
  return TextsOf_(effectType, "masterySummaryUnit_").Unit;
}

MasteryDefineTable::Texts MasteryDefineTable::TextsOf_(MasteryEffectType effectType, const char* wanted) const {
  const int key = static_cast<int>(effectType);
  if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
  // `wanted` only names the text in the warning.
  LogWarn(Format("Key {0} does not exist in {1}.", key, wanted));
  return {};
}

}  // namespace zandrel
