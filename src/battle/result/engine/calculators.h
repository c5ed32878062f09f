// The arithmetic of the value engine, on one player's shown values. Only targets change; tweens follow later.
#pragma once

#include "battle/model/values/replay_values.h"

namespace zandrel {

// Towards zero, within the range of an int.
float Truncate(float value);

// Changes a target and notes the value as the one changed last. An amount that isn't finite changes nothing.
void CalculateValue(PlayerBattleResultInfoData& data, BattleResultInfoType type, CalculateMethod method, float value);

struct DamageData {
  int HpDamage = 0;
  int ShieldDamage = 0;
};

class DamageCalculator {
 public:
  explicit DamageCalculator(PlayerBattleResultInfoData& data) : data_(data) {}

  // The shield takes the attack first. An attack that must not kill leaves one point of life.
  void CalculateRemainHpAndShieldValue(float atkValue, bool ignoreShield, bool canBeDead,
                                       bool needCalculateTotalDamage);
  // Life and shield both lose the whole attack; a fortified shield also takes the life's share, as far as it lasts.
  DamageData ComputeShieldBreakingDamageData(int atkValue) const;
  void ApplyDamage(DamageData damage);

 private:
  void Add_(BattleResultInfoType type, float value);

  PlayerBattleResultInfoData& data_;
};

// One value of a row that is a sum of terms, with the record from which its formula is shown.
class TermCalculator {
 public:
  TermCalculator(PlayerBattleResultInfoData& data, BattleResultInfoType type, SkillDetail& detail)
      : data_(data), type_(type), detail_(detail) {}

  // Has the value's panel shown even when it comes to 0.
  void MarkForDisplay();
  // These two truncate each term on its own.
  void AddFixed(float value);
  void AddMulti(float multiplier, float multiplicand);
  void AddExactFixed(float value);
  void AddExactMulti(float multiplier, float multiplicand);
  // The total needs no tween: it is there when its attack starts.
  void ShowAtOnce();

 private:
  PlayerBattleResultInfoData& data_;
  BattleResultInfoType type_;
  SkillDetail& detail_;
};

// A kind of attack that the row's winner deals and its loser reflects.
template <BattleResultInfoType kAttack, SkillDetail RowSkillDetailInfo::*kAttackDetail, BattleResultInfoType kReflect,
          SkillDetail RowSkillDetailInfo::*kReflectDetail>
struct AttackCalculator {
  explicit AttackCalculator(PlayerBattleResultInfoData& data)
      : Attack(data, kAttack, data.RowSkillDetailInfo.*kAttackDetail),
        Reflect(data, kReflect, data.RowSkillDetailInfo.*kReflectDetail) {}

  TermCalculator Attack;
  TermCalculator Reflect;
};

using MagicCalculator =
    AttackCalculator<BattleResultInfoType::MagicAtk, &RowSkillDetailInfo::MagicAtkDetail,
                     BattleResultInfoType::MagicReflectAtk, &RowSkillDetailInfo::MagicReflectAtkDetail>;
using LifeStealCalculator =
    AttackCalculator<BattleResultInfoType::LifeStealAtk, &RowSkillDetailInfo::LifeStealAtkDetail,
                     BattleResultInfoType::LifeStealReflectAtk, &RowSkillDetailInfo::LifeStealReflectAtkDetail>;
using SearingCalculator =
    AttackCalculator<BattleResultInfoType::SearingAtk, &RowSkillDetailInfo::SearingAtkDetail,
                     BattleResultInfoType::SearingReflectAtk, &RowSkillDetailInfo::SearingReflectAtkDetail>;
using CurseMarkCalculator =
    AttackCalculator<BattleResultInfoType::CurseMarkAtk, &RowSkillDetailInfo::CurseMarkAtkDetail,
                     BattleResultInfoType::CurseMarkReflectAtk, &RowSkillDetailInfo::CurseMarkReflectAtkDetail>;

enum class ValueState { Equal, Increase, Decrease };

// The general attack: additions are summed, then multiplied, and the result is truncated once.
class PhysicalAtkCalculator {
 public:
  explicit PhysicalAtkCalculator(PlayerBattleResultInfoData& data);

  void BasicAddAdditionAtk(float value, ValueState valueState = ValueState::Increase);
  void BasicMultiMultiplyAtk(float value, ValueState valueState = ValueState::Increase);
  void CalculateTotalGeneralAtk();

  TermCalculator Reflect;

 private:
  void DisplayAtkEffect_(ValueState valueState);

  PlayerBattleResultInfoData& data_;
};

}  // namespace zandrel
