// One deck's talents as the panels edit and total them, and the lookups about mastery sets.
#pragma once

#include <string>
#include <vector>

#include "boosts/model/deck_hooks.h"
#include "boosts/model/mastery_set.h"
#include "boosts/model/mastery_tables.h"
#include "engine/base/checked.h"
#include "framework/inject/inject.h"

namespace zandrel {

class AccountInfo;

struct MasteryData {
  int GroupID = 0;
  int MasteryInex = 0;
  zandrel::MasteryType MasteryType{};
  int MaxLevel = 0;
  MasteryEffectType EffectType{};
  std::vector<float> EffectValues;  // For each point.
  int Point = 0;
  std::string Description;
  std::string SummaryDescription;
  Sprite Icon;
};

struct MasteryGroupData {
  int GroupID = 0;
  int GroupPoint = 0;
  int UnLockLevel = 0;
  bool CanBeSet = false;
  std::vector<MasteryData> MasteryDatas;
};

struct MasteryTableData {
  int DeckID = 0;
  int TotalPoint = 0;  // The player's level.
  int BeUsedPoint = 0;
  int RemainPoint = 0;
  std::vector<MasteryGroupData> GroupDatas;
};

struct MasterySummaryData {
  MasteryEffectType EffectType{};
  zandrel::MasteryType MasteryType{};
  Sprite Icon;
  std::string Description;
  std::string Unit;
  std::vector<float> TotalEffectValues;
};

// Fills a talent's description or a line's unit.
std::string FormatEffectValues(std::string_view pattern, const std::vector<float>& values);

// A group or a talent that the table lacks throws.
class MasteryLocalModel {
 public:
  void SetMasteryTableData(MasteryTableData table) { tableData_ = std::move(table); }
  const MasteryTableData& GetTableData() const { return tableData_; }
  // Missing digits are 0, and points beyond the player's level are dropped from the end.
  void InitializeData(int deckId, int playerLevel, const MasteryPoints& points);

  bool HaveRemainPoint() const { return tableData_.RemainPoint > 0; }
  bool IsGroupLock(int groupId) const { return tableData_.TotalPoint < Group_(groupId).UnLockLevel; }
  bool GroupCanBeSet(int groupId) const { return Group_(groupId).CanBeSet; }
  bool MasteryIsMaxLevel(int groupId, int index) const;
  bool GroupPointIsFull(int groupId, int index) const;
  // No other talent of the group has a point.
  bool HaveNoPointCanTransfer(int groupId, int index) const;

  void AddMasteryPoint(int groupId, int index);
  // The point comes from the first other talent of the group that has one.
  void TransferMasteryPoint(int groupId, int index);

 private:
  const MasteryGroupData& Group_(int groupId) const { return At(tableData_.GroupDatas, groupId); }
  const MasteryData& Talent_(int groupId, int index) const { return At(Group_(groupId).MasteryDatas, index); }
  void Recompute_();

  MasteryTableData tableData_;
};

// One line for each effect type, in the order of their numbers.
class MasterySummaryLocalModel {
 public:
  void SetMasterySummaryData(std::vector<MasterySummaryData> lines) { summaryDatas_ = std::move(lines); }
  const std::vector<MasterySummaryData>& GetSummaryDatas() const { return summaryDatas_; }
  void RefreshDataFromMasteryTable(const MasteryTableData& table);

 private:
  std::vector<MasterySummaryData> summaryDatas_;
};

class MasteryParser {
 public:
  // For the two models above, without points.
  MasteryTableData BuildMasteryTableDataFromDefineTable() const;
  std::vector<MasterySummaryData> BuildMasterySummaryDatas() const;
  // The totals of as much of the set as the level allows. The computer's set may be empty.
  std::vector<MasterySummaryData> Summarize(std::string_view set, int playerLv) const;

  static std::string BuildMasteryTableToStringFormat(const MasteryTableData& table);
  bool CheckMasteryFormatIsCorrect(std::string_view set) const;
  static std::string ParseMasterySetToPlayerLevel(std::string_view set, int playerLv);
  std::string ParseMasterySetToPlayerLevel(std::string_view set) const;

  int GetCurrentDisplayDeckID() const { return decks_->CurrentDisplayDeckId(); }
  // A deck has a red dot while it has points left to spend.
  bool IsCurrentBagNeedToTip() const;
  bool IsNeedToTip(int deckId, int playerLv) const;
  bool IsCoolingDeckNeedToTip(CoolingDeckType deckType, int teamIndex) const;

 private:
  MasteryData BuildTalent_(const MasteryDefine& define) const;

  Inject<MasteryDefineTable> table_;
  Inject<MasteryIconSettingTable> icons_;
  Inject<AccountInfo> account_;
  Inject<BoostDeckHooks> decks_;
};

}  // namespace zandrel
