// The numbers that each side shows while a round is replayed, and how the row's skill values came about.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/model/sides_and_rows.h"
#include "battle/model/effect_kinds.h"
#include "battle/model/values/tweening_float.h"

namespace zandrel {

// Only taken by reference here, so the full record is needed just where its fields are read.
struct RowResult;

// The numbers are positions in the list that PlayerBattleResultInfoData::Values_() builds. A kind
// inserted here needs its entry at the same place there, or the lookups after it give the wrong
// value.
enum class BattleResultInfoType {
  None,
  Shield,
  Hp,
  GeneralAtk,
  AdditionAtk,
  MultiplyAtk,
  MagicAtk,
  LifeStealAtk,
  ReflectAtk,
  PokerMana,
  AdditionPokerMana,
  SwitchPokerAmount,
  AdditionSwitchPokerAmount,
  LockArcaneCount,
  LockSwitchPoker,
  TotalDamage,
  MagicReflectAtk,
  LifeStealReflectAtk,
  ShieldBreakingAtk,
  SearingAtk,
  SearingReflectAtk,
  CurseMarkAtk,
  CurseMarkReflectAtk,
  AbsorbToHp,
  AbsorbToShield,
  WinStar,
  AdditionWinStar
};
ENUM_NAMES(BattleResultInfoType, None, Shield, Hp, GeneralAtk, AdditionAtk, MultiplyAtk, MagicAtk, LifeStealAtk,
           ReflectAtk, PokerMana, AdditionPokerMana, SwitchPokerAmount, AdditionSwitchPokerAmount, LockArcaneCount,
           LockSwitchPoker, TotalDamage, MagicReflectAtk, LifeStealReflectAtk, ShieldBreakingAtk, SearingAtk,
           SearingReflectAtk, CurseMarkAtk, CurseMarkReflectAtk, AbsorbToHp, AbsorbToShield, WinStar, AdditionWinStar)

// The terms of one skill value, shown as "12 + (30 x 1.50)".
class SkillDetail {
 public:
  void Reset() { *this = {}; }
  // Shows the value even if it comes to 0.
  void SetNeedDisplaySkill() { needDisplaySkill_ = true; }
  bool NeedDisplaySkill() const { return needDisplaySkill_; }
  // A single fixed value is its own total, so 12 alone needs no formula, while 12 and 5, or one
  // product, do.
  bool NeedDisplayFormula() const { return fixedValues_.size() > 1 || !multiplyFormulas_.empty(); }

  void RecordFixedValue(float value) { fixedValues_.push_back(value); }
  void RecordMultiplyFormula(float multiplier, float multiplicand);
  std::string GetFormula() const;

 private:
  bool needDisplaySkill_ = false;
  std::vector<float> fixedValues_;
  // Each holds the two operands as text, not their result.
  std::vector<std::string> multiplyFormulas_;
};

struct AuraDetail {
  zandrel::AuraType AuraType{};
  float Value = 0;
};

struct RowTweenInfo {
  // Reset() sets it to the neutral 1. A newly made object holds 0 until then.
  TweeningFloat MultiplyAtk;
  TweeningFloat MagicAtk;
  TweeningFloat LifeStealAtk;
  TweeningFloat ReflectAtk;
  TweeningFloat MagicReflectAtk;
  TweeningFloat LifeStealReflectAtk;
  TweeningFloat ShieldBreakingAtk;
  TweeningFloat SearingAtk;
  TweeningFloat SearingReflectAtk;
  TweeningFloat CurseMarkAtk;
  TweeningFloat CurseMarkReflectAtk;
  TweeningFloat AbsorbToHp;
  TweeningFloat AbsorbToShield;
  TweeningFloat WinStar;
  // Limited like most of the values here: with bounds of 0 it can grow freely but never falls
  // below 0.
  TweeningFloat AdditionAtk;
  // Without limits, so that a loss can be shown: -3 stays -3, where a limited value would be
  // raised to its minimum of 0. The two below need the same.
  TweeningFloat AdditionWinStar = TweeningFloat::Unlimited();
  TweeningFloat AdditionPokerMana = TweeningFloat::Unlimited();
  TweeningFloat AdditionSwitchPokerAmount = TweeningFloat::Unlimited();

  void Reset();
  void ResetBattleEffect();  // All but `MultiplyAtk`.
};

// Each detail explains the total of the same name in RowTweenInfo. The table of skill attacks
// pairs the two through member pointers.
struct RowSkillDetailInfo {
  SkillDetail MagicAtkDetail;
  SkillDetail LifeStealAtkDetail;
  SkillDetail ReflectAtkDetail;
  SkillDetail MagicReflectAtkDetail;
  SkillDetail LifeStealReflectAtkDetail;
  SkillDetail ShieldBreakingAtkDetail;
  SkillDetail SearingAtkDetail;
  SkillDetail SearingReflectAtkDetail;
  SkillDetail CurseMarkAtkDetail;
  SkillDetail CurseMarkReflectAtkDetail;
  SkillDetail AbsorbToHpDetail;
  SkillDetail AbsorbToShieldDetail;
};

// A side's values as the row started.
struct RowInitialData {
  // Plain copies, so they stay put while the live values run on.
  float Hp = 0;
  float Shield = 0;
  float PokerMana = 0;
  float SwitchPokerAmount = 0;
  float GeneralAtk = 0;
};

// Not touched by ResetRowData(); ResetRowActiveSkillRecord() clears it on its own.
struct RowActiveSkillRecord {
  bool IsAbsorbActive = false;
  bool IsWeakenAttackEffectActive = false;
};

struct WorkBuff {
  bool CurseBuff = false;
};

// One side's displayed numbers and flags. The list of pointers to its values is built anew on each
// call and never stored, so a copy of the object doesn't point into the original.
class PlayerBattleResultInfoData {
 public:
  // An unknown kind gives a value that nothing shows.
  TweeningFloat& GetTweenType(BattleResultInfoType type);
  // Only remembers the kind; GetTweenType() goes by its own argument.
  void SetInfoType(BattleResultInfoType type) { infoType_ = type; }
  BattleResultInfoType InfoType() const { return infoType_; }

  // These go to every value, in the order of their kinds.
  void RegisterOnValueChange(const Callback<>& onValueChange);
  // Freezes the values where they stand and gives up the old targets, while the next call jumps to
  // the targets instead.
  void RecordCurrentToTarget();
  void SetAllValueToTarget();
  // Comes after the targets are set and before AllStartTween(), which only restarts the clock and
  // would otherwise replay the previous range.
  void SetAllTweenData(float tweenTime);
  void AllStartTween();
  void AllStopTween();
  void UpdateAll(float deltaTime);

  // Leaves the carried-over values, the active skill record and the initial data as they are.
  void ResetRowData();
  void ResetRowActiveSkillRecord() { RowActiveSkillRecord = {}; }
  // Takes the current values, not the targets, so a tween still running would be recorded halfway.
  void RecordInitialData(const RowResult& row);

  // These carry over from row to row.
  TweeningFloat Shield;
  TweeningFloat Hp;
  TweeningFloat GeneralAtk;
  TweeningFloat PokerMana;
  TweeningFloat SwitchPokerAmount;
  TweeningFloat LockArcaneCount;
  TweeningFloat LockSwitchPoker;
  TweeningFloat TotalDamage;
  // No row reset clears these two flags; whoever sets them must also take them back.
  bool HasBloodMutation = false;
  bool HasFortifiedShield = false;

  // These belong to the row being played.
  zandrel::RowTweenInfo RowTweenInfo;
  zandrel::RowSkillDetailInfo RowSkillDetailInfo;
  zandrel::RowInitialData RowInitialData;
  zandrel::RowActiveSkillRecord RowActiveSkillRecord;
  zandrel::WorkBuff WorkBuff;
  bool HasPierceEffect = false;
  bool HasRevengeEffect = false;
  bool HasIncAtkEffect = false;
  bool HasDecAtkEffect = false;
  bool NeedDisplayTeamAtk = false;
  bool NeedDisplayWinStar = false;

 private:
  // 26 + 1 = 27 entries. It counts up to the last kind, so a kind added after AdditionWinStar must
  // take its place here, or GetTweenType() treats it as unknown.
  static constexpr int kValueCount = static_cast<int>(BattleResultInfoType::AdditionWinStar) + 1;

  std::array<TweeningFloat*, kValueCount> Values_();

  // Stands for None and for unknown kinds. It is part of the list, so the calls to all values
  // reach it too.
  TweeningFloat none_;
  BattleResultInfoType infoType_ = BattleResultInfoType::None;
};

class PlayerBattleResultInfoModel {
 public:
  // Gives the stored object itself, so changes made through the reference stay in the model.
  PlayerBattleResultInfoData& GetPlayerInfo(PlayerType side) { return infos_[side]; }
  PlayerBattleResultInfoData& GetSelfInfo() { return infos_[PlayerType::Self]; }
  PlayerBattleResultInfoData& GetOpponentInfo() { return infos_[PlayerType::Opponent1]; }

 private:
  PerPlayer<PlayerBattleResultInfoData> infos_;
};

}  // namespace zandrel
