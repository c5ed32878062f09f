// How buffs of one kind add up: team buffs, mastery effects, and the position buffs that lie on the rows.
#pragma once

#include <span>
#include <vector>

#include "battle/model/records/round_result.h"

namespace zandrel {

struct BasicCalculateTool {
  // No values give 1 for UseMulti and 0 otherwise.
  static float GetTotalValue(CalculateValueType type, std::span<const float> values);

  // The same over the `Value` of the records whose `kindField` is `kind`.
  template <class Records, class Field, class Kind>
  static float GetTotalValueOfKind(CalculateValueType type, const Records& records, Field kindField, Kind kind) {
    std::vector<float> values;
    for (const auto& record : records) {
      if (record.*kindField == kind) values.push_back(record.Value);
    }
    return GetTotalValue(type, values);
  }
};

struct TeamBuffParseTool {
  using Buffs = std::span<const TeamBuff>;

  static bool CheckTeamBuffActiveByType(Buffs buffs, TeamBuffType type);
  static float GetTotalTeamBuffValue(Buffs buffs, TeamBuffType type);
  static float GetSpecificRoundTeamBuffValue(Buffs buffs, int remainRound, TeamBuffType type);
  static CalculateValueType GetCalculateValueType(TeamBuffType type);
  static int GetRemainRound(Buffs buffs, TeamBuffType type);  // Summed over the buffs.
  static int GetTotalBlessHealHp(Buffs buffs);
};

// Each value is cut to a whole number before it is added.
struct ActivatedEffectParseTool {
  using Effects = std::span<const ActivatedEffect>;

  static int GetSubMana(Effects effects);  // 0 or less.
  static int GetIncMana(Effects effects);
  static int GetMasteryIncHp(Effects effects);
  static int GetMasteryIncShield(Effects effects);
};

struct SuitCardParseTool {
  static int GetSuitCardNum(std::span<const PokerCard> cards, SkillSuitCountType suitType);
};

struct PosBuffConverter {
  static bool IsPositiveBuff(PosBuffType type);
  static bool IsCleanBuff(PosBuffType type);
  static CalculateValueType GetCalculateValueType(PosBuffType type);
};

struct PosBuffParser {
  using Buffs = std::span<const PositionBuff>;

  static bool CheckIsMultiple(Buffs buffs);  // Of more than one type.
  static bool CheckHasPosBuffByType(Buffs buffs, PosBuffType type);
  static float GetFinalAtkMulti(Buffs buffs);
  static std::vector<PositionBuff> GetPositionBuffsByType(Buffs buffs, PosBuffType type);
  static float GetPositionBuffTotalValueByType(Buffs buffs, PosBuffType type);
  static float GetPositionBuffMinValueByType(Buffs buffs, PosBuffType type);  // 0 when there is none.

  static const std::vector<PositionBuff>& GetRowPositionBuffs(const PosBuffInfo& info, RowType row);
  static bool CheckRowHasPositionBuffsByType(const PosBuffInfo& info, RowType row, PosBuffType type);
  static std::vector<PositionBuff> GetRowPositionBuffsByType(const PosBuffInfo& info, RowType row, PosBuffType type);
  static float GetRowPositionBuffTotalValueByType(const PosBuffInfo& info, RowType row, PosBuffType type);
  static float GetRowPositionBuffMinValueByType(const PosBuffInfo& info, RowType row, PosBuffType type);

  static std::vector<PendingBuff> GetRowPendingBuff(std::span<const PendingBuff> pending, RowType row);
  static std::vector<PendingBuff> GetRowPendingBuffByType(std::span<const PendingBuff> pending, RowType row,
                                                          PosBuffType type);
  static PositionBuff TransToPositionBuff(const PendingBuff& buff) { return {buff.Round, buff.EffectType, buff.Value}; }
};

struct RowCleanPosBuffInfo {
  zandrel::RowType RowType{};
  bool NeedCleanPositive = false;
  bool NeedCleanNegative = false;
};

struct CleanPosBuffInfo {
  bool NeedCleanPositive = false;
  bool NeedCleanNegative = false;
  std::vector<RowCleanPosBuffInfo> RowCleanPosBuffInfos;  // By RowType.
};

// The buffs that one side's rows show during the replay. Each owner keeps its own, as a plain field.
class PosBuffRecorder {
 public:
  void RecordRowActivePositionBuff(const PositionBuff& buff, RowType row) { rows_.RowState(row).push_back(buff); }
  std::vector<PositionBuff> GetRowPositionBuffs(RowType row) const { return rows_.RowState(row); }
  void Clear() { rows_ = {}; }
  void CleanPositivePosBuffs(RowType row) { Clean_(row, true); }
  void CleanNegativePosBuffs(RowType row) { Clean_(row, false); }
  CleanPosBuffInfo GetCleanBuffInfo() const;

 private:
  void Clean_(RowType row, bool positive);

  PosBuffInfo rows_;
};

struct BuffRecordData {
  zandrel::BuffType BuffType{};
  float Value = 0;
};

// Tallies the buffs that a side gains in a row. Each owner keeps its own, as a plain field.
class BuffRecorder {
 public:
  void RecordGetBuff(BuffType type, float value);
  const std::vector<BuffRecordData>& GetAllBuffRecords() const { return records_; }  // In order of first gain.
  void Clear() { records_.clear(); }

 private:
  std::vector<BuffRecordData> records_;
};

}  // namespace zandrel
