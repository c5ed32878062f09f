/*
 * Holds one deck's talents while they are edited, and derives totals, set strings and red dots
 * from mastery sets. MasteryParser builds a table without points, MasteryLocalModel takes it over,
 * and InitializeData then lays a deck's digits on it. Every later change of points ends in a
 * recount, so group totals, locks and remaining points stay in step. MasterySummaryLocalModel
 * turns such a table into effect totals, and BuildMasteryTableToStringFormat turns it back into a
 * set.
 */
#include "boosts/model/mastery.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

std::vector<int> PointsOf(const MasteryGroupData& group) {
  std::vector<int> points;
  for (const MasteryData& talent : group.MasteryDatas) points.push_back(talent.Point);
  return points;
}

int DigitOrZero(const MasteryPoints& points, int groupId, int index) {
  return HasIndex(points, groupId) && HasIndex(At(points, groupId), index) ? At(At(points, groupId), index) : 0;
}

// The comparison is strict: at level 10, a set of 9 points has one left and a set of 10 has none.
// An empty set counts as 0, so it has points left from level 1 on.
bool HasPointsLeft(std::string_view set, int playerLv) { return CountMasteryPoints(ParseMasterySet(set)) < playerLv; }

}  // namespace

std::string FormatEffectValues(std::string_view pattern, const std::vector<float>& values) {
  const std::vector<FormatArg> args(values.begin(), values.end());
  return FormatList(pattern, args.data(), args.size());
}

// SetMasteryTableData must come first, since the digits are laid over its talents. A wrong number
// of groups is logged but doesn't stop the fill: groups beyond the table are ignored.
void MasteryLocalModel::InitializeData(int deckId, int playerLevel, const MasteryPoints& points) {
  std::vector<MasteryGroupData>& groups = tableData_.GroupDatas;
  if (points.size() != groups.size()) {
    Log(LogLevelEnum::Fatal,
        Format("Update masteryPoints Failed Group Length {0} not equal to masteryPoints Count {1}: ", Count(groups),
               Count(points)));
  }
  tableData_.DeckID = deckId;
  tableData_.TotalPoint = playerLevel;
  // std::clamp needs an upper bound that isn't below the lower one, so a negative level counts as
  // a budget of 0.
  int budget = std::max(playerLevel, 0);
  for (MasteryGroupData& group : groups) {
    for (MasteryData& talent : group.MasteryDatas) {
      // Talents spend the budget in table order. At level 3, the digits 2, 2, 1 become 2, 1, 0.
      talent.Point = std::clamp(DigitOrZero(points, talent.GroupID, talent.MasteryInex), 0, budget);
      budget -= talent.Point;
    }
  }
  Recompute_();
}

bool MasteryLocalModel::MasteryIsMaxLevel(int groupId, int index) const {
  return Talent_(groupId, index).Point >= Talent_(groupId, index).MaxLevel;
}

bool MasteryLocalModel::GroupPointIsFull(int groupId, int index) const {
  // The whole group shares the cap of a single talent: with a MaxLevel of 5, talents at 3 and 2
  // already fill it.
  return Group_(groupId).GroupPoint >= Talent_(groupId, index).MaxLevel;
}

bool MasteryLocalModel::HaveNoPointCanTransfer(int groupId, int index) const {
  // The group's total includes this talent's own points, so 3 in the group and 3 here means that
  // the others hold none.
  return Group_(groupId).GroupPoint <= Talent_(groupId, index).Point;
}

// Only the talent's own cap is kept here. Whether points remain, and whether the group is open or
// full, is for the caller to ask beforehand.
void MasteryLocalModel::AddMasteryPoint(int groupId, int index) {
  MasteryData& talent = At(At(tableData_.GroupDatas, groupId).MasteryDatas, index);
  talent.Point = std::min(talent.Point + 1, talent.MaxLevel);
  Recompute_();
}

void MasteryLocalModel::TransferMasteryPoint(int groupId, int index) {
  std::vector<MasteryData>& talents = At(tableData_.GroupDatas, groupId).MasteryDatas;
  const MasteryData& taker = At(talents, index);
  // The taker is told apart by its address, so it can't be its own giver.
  const auto giver =
      std::ranges::find_if(talents, [&](const MasteryData& talent) { return &talent != &taker && talent.Point > 0; });
  // The point is taken before AddMasteryPoint recounts, so one recount covers both changes, and
  // the group's total is unchanged if the taker was below its cap.
  if (giver != talents.end()) --giver->Point;
  AddMasteryPoint(groupId, index);
}

// Rebuilds every derived field from the talents' points and TotalPoint, so it must follow any
// change to either.
void MasteryLocalModel::Recompute_() {
  tableData_.BeUsedPoint = 0;
  int capsBefore = 0;
  bool isOpen = tableData_.TotalPoint > 0;
  for (MasteryGroupData& group : tableData_.GroupDatas) {
    // The first talent's cap stands for the whole group. A group without talents has a cap of 0
    // and so counts as full.
    const int cap = group.MasteryDatas.empty() ? 0 : group.MasteryDatas.front().MaxLevel;
    group.GroupPoint = CountMasteryPoints({PointsOf(group)});
    // The sum of the caps of the groups before this one: caps of 5, 5 and 1 give unlock levels of
    // 0, 5 and 10.
    group.UnLockLevel = capsBefore;
    group.CanBeSet = isOpen;
    tableData_.BeUsedPoint += group.GroupPoint;
    capsBefore += cap;
    // Decides about the next group: with a cap of 5, a total of 4 keeps it closed. The first group
    // needs only a level above 0.
    isOpen = group.GroupPoint >= cap;
  }
  tableData_.RemainPoint = tableData_.TotalPoint - tableData_.BeUsedPoint;
}

void MasterySummaryLocalModel::RefreshDataFromMasteryTable(const MasteryTableData& table) {
  // Totals are cleared first, or a second refresh would add to the old ones.
  for (MasterySummaryData& line : summaryDatas_) std::ranges::fill(line.TotalEffectValues, 0.f);
  for (const MasteryGroupData& group : table.GroupDatas) {
    for (const MasteryData& talent : group.MasteryDatas) {
      // The effect type's number is the index, so the lines must stand in the order that
      // BuildMasterySummaryDatas gives them.
      MasterySummaryData& line = At(summaryDatas_, talent.EffectType);
      line.MasteryType = talent.MasteryType;
      for (size_t i = 0; i < line.TotalEffectValues.size(); ++i) {
        // Values are per point and add up over talents of the same effect: 1.5 at 2 points adds 3.
        // A talent needs at least as many values as its line.
        line.TotalEffectValues[i] += At(talent.EffectValues, i) * static_cast<float>(talent.Point);
      }
    }
  }
}

MasteryTableData MasteryParser::BuildMasteryTableDataFromDefineTable() const {
  MasteryTableData table;
  for (int groupId = 0, groups = table_->GetGroupCount(); groupId < groups; ++groupId) {
    MasteryGroupData group{.GroupID = groupId};
    for (int index = 0, members = table_->GetMemberCount(groupId); index < members; ++index) {
      group.MasteryDatas.push_back(BuildTalent_(table_->GetMasteryDefine(groupId, index)));
    }
    table.GroupDatas.push_back(std::move(group));
  }
  return table;
}

MasteryData MasteryParser::BuildTalent_(const MasteryDefine& define) const {
  return {.GroupID = define.GroupID,
          .MasteryInex = define.MasteryIndex,
          .MasteryType = define.MasteryType,
          .MaxLevel = define.MaxLv,
          .EffectType = define.EffectType,
          .EffectValues = define.EffectValues,
          .Description = table_->GetMasteryDescription(define.EffectType),
          .SummaryDescription = table_->GetMasterySummaryDescription(define.EffectType),
          .Icon = icons_->GetIconByEffectType(define.EffectType)};
}

std::vector<MasterySummaryData> MasteryParser::BuildMasterySummaryDatas() const {
  std::vector<MasterySummaryData> lines;
  for (int number = 0; number < kMasteryEffectTypeCount; ++number) {
    const auto type = static_cast<MasteryEffectType>(number);
    lines.push_back({.EffectType = type,
                     .Icon = icons_->GetIconByEffectType(type),
                     .Description = table_->GetMasterySummaryDescription(type),
                     .Unit = table_->GetMasterySummaryUnit(type),
                     .TotalEffectValues = table_->GetDefaultMasteryTotalEffectValues(type)});
  }
  return lines;
}

std::vector<MasterySummaryData> MasteryParser::Summarize(std::string_view set, int playerLv) const {
  MasteryLocalModel table;
  table.SetMasteryTableData(BuildMasteryTableDataFromDefineTable());
  // An empty set leaves all points at 0 and skips the group count check, which would log it as a
  // mismatch.
  if (!set.empty()) table.InitializeData(0, playerLv, ParseMasterySet(set));
  MasterySummaryLocalModel summary;
  summary.SetMasterySummaryData(BuildMasterySummaryDatas());
  summary.RefreshDataFromMasteryTable(table.GetTableData());
  return summary.GetSummaryDatas();
}

std::string MasteryParser::BuildMasteryTableToStringFormat(const MasteryTableData& table) {
  MasteryPoints points;
  for (const MasteryGroupData& group : table.GroupDatas) points.push_back(PointsOf(group));
  return ToMasterySet(points);
}

bool MasteryParser::CheckMasteryFormatIsCorrect(std::string_view set) const {
  return IsValidMasterySet(ParseMasterySet(set), *table_);
}

std::string MasteryParser::ParseMasterySetToPlayerLevel(std::string_view set, int playerLv) {
  // At level 3, "11-200-00" becomes "11-100-00": the first group takes 2 points and leaves 1 for
  // the second.
  return ToMasterySet(TrimMasteryPoints(ParseMasterySet(set), playerLv));
}

std::string MasteryParser::ParseMasterySetToPlayerLevel(std::string_view set) const {
  return ParseMasterySetToPlayerLevel(set, account_->PlayerLv);
}

bool MasteryParser::IsCurrentBagNeedToTip() const { return IsNeedToTip(decks_->CurrentDeckId(), account_->PlayerLv); }

bool MasteryParser::IsNeedToTip(int deckId, int playerLv) const {
  return HasPointsLeft(decks_->DeckMasterySet(deckId), playerLv);
}

bool MasteryParser::IsCoolingDeckNeedToTip(CoolingDeckType deckType, int teamIndex) const {
  return HasPointsLeft(decks_->CoolingDeckMasterySet(deckType, teamIndex), account_->PlayerLv);
}

}  // namespace zandrel
