/*
 * Holds the table that describes each skill attack: where its total and formula are kept, what can
 * enhance it, how it sounds, how it hits and how its panel goes away. The entries refer to fields
 * and methods through member pointers, so one table serves both sides, and the caller supplies the
 * object. GetSkillAttackDefine() finds the entry by the number of its kind. The paralysis check
 * beside it reads a finished round result and doesn't use the table.
 */
#include "battle/replay/attacks/attack_kinds.h"

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/result/engine/value_engine.h"

namespace zandrel {
namespace {

using Kind = SkillPanelKind;
using Engine = BattleResultSkillMethodPresenter;

// Pairs the multiplier field with the position buff that enhance the same skill. The field is a
// member pointer, so it yields a number only once applied to some SkillEnhance.
constexpr AttackEnhancer kSearing{&SkillEnhance::SearingMulti, PosBuffType::SearingEnhance};
constexpr AttackEnhancer kMagic{&SkillEnhance::MagicAtkMulti, PosBuffType::MagicAttackEnhance};
constexpr AttackEnhancer kLifeSteal{&SkillEnhance::LifeStealMulti, PosBuffType::LifeStealEnhance};
// Shared by the reflected attacks, which mostly list it together with the enhancer of the skill
// they reflect: reflected magic has both kMagic and kReflect.
constexpr AttackEnhancer kReflect{&SkillEnhance::ReflectMulti, PosBuffType::ReflectEnhance};

// The order must be that of SkillPanelKind, since the lookup goes by position and doesn't compare
// `Kind`: Reflect has the number 7 and so must be the eighth entry. Fields left out take their
// defaults: magical damage, a panel that hides at the hit, no enhancers and a null
// `CalculateTotal`. Six of the ten entries have that null, so it must be tested before the call.
const SkillAttackDefine kSkillAttacks[] = {
    {.Kind = Kind::ShieldBreaking,
     .TitleKey = "ShieldBreaking",
     .Total = &RowTweenInfo::ShieldBreakingAtk,
     .Detail = &RowSkillDetailInfo::ShieldBreakingAtkDetail,
     .CalculateTotal = &Engine::CalculateTotalShieldBreakingBeforeShieldBreakingAttack,
     .LaunchSound = SoundClip::ShieldBreakingFly,
     .FlightTime = 1.167f,
     .Damage = AttackDamage::ShieldAndLife},
    {.Kind = Kind::Searing,
     .TitleKey = "SearingAtk",
     .Total = &RowTweenInfo::SearingAtk,
     .Detail = &RowSkillDetailInfo::SearingAtkDetail,
     .Enhancers = {kSearing},
     .LaunchSound = SoundClip::SearingFly,
     .FlightTime = 0.25f,
     .Ending = AttackEnding::Linger},
    {.Kind = Kind::CurseMark,
     .TitleKey = "CurseMark",
     .Total = &RowTweenInfo::CurseMarkAtk,
     .Detail = &RowSkillDetailInfo::CurseMarkAtkDetail,
     .LaunchSound = SoundClip::CurseMarkFly,
     .FlightTime = 0.33f,
     .Ending = AttackEnding::Linger},
    {.Kind = Kind::Magic,
     .TitleKey = "MagicAtk",
     .Total = &RowTweenInfo::MagicAtk,
     .Detail = &RowSkillDetailInfo::MagicAtkDetail,
     .CalculateTotal = &Engine::CalculateTotalMagicAtkBeforeMagicAttack,
     .Enhancers = {kMagic},
     .LaunchSound = SoundClip::MagicFly,
     .FlightTime = 0.933f},
    {.Kind = Kind::LifeSteal,
     .TitleKey = "LifeStealAtk",
     .Total = &RowTweenInfo::LifeStealAtk,
     .Detail = &RowSkillDetailInfo::LifeStealAtkDetail,
     .CalculateTotal = &Engine::CalculateTotalLifeStealAtkBeforeLifeStealAttack,
     .Enhancers = {kLifeSteal},
     .LaunchSound = SoundClip::StealHpFly,
     .FlightTime = 0.5f,
     .Ending = AttackEnding::StealLife},
    {.Kind = Kind::SearingReflect,
     .TitleKey = "ReflectSearingAtk",
     .Total = &RowTweenInfo::SearingReflectAtk,
     .Detail = &RowSkillDetailInfo::SearingReflectAtkDetail,
     .Enhancers = {kReflect, kSearing},
     .LaunchSound = SoundClip::SearingReflectFly,
     .FlightTime = 0.25f,
     .Ending = AttackEnding::Linger},
    {.Kind = Kind::CurseMarkReflect,
     .TitleKey = "ReflectCurseMark",
     .Total = &RowTweenInfo::CurseMarkReflectAtk,
     .Detail = &RowSkillDetailInfo::CurseMarkReflectAtkDetail,
     .Enhancers = {kReflect},
     .LaunchSound = SoundClip::CurseMarkReflectFly,
     .FlightTime = 0.25f,
     .Ending = AttackEnding::Linger},
    {.Kind = Kind::Reflect,
     .TitleKey = "ReflectAtk",
     .Total = &RowTweenInfo::ReflectAtk,
     .Detail = &RowSkillDetailInfo::ReflectAtkDetail,
     .CalculateTotal = &Engine::CalculateTotalReflectAtkBeforeReflectAttack,
     .Enhancers = {kReflect},
     .LaunchSound = SoundClip::ReflectFly,
     .FlightTime = 0.33f,
     .Damage = AttackDamage::Physical},
    {.Kind = Kind::MagicReflect,
     .TitleKey = "ReflectMagic",
     .Total = &RowTweenInfo::MagicReflectAtk,
     .Detail = &RowSkillDetailInfo::MagicReflectAtkDetail,
     .Enhancers = {kMagic, kReflect},
     .LaunchSound = SoundClip::MagicFly,
     .FlightTime = 0.933f},
    {.Kind = Kind::LifeStealReflect,
     .TitleKey = "ReflectDrain",
     .Total = &RowTweenInfo::LifeStealReflectAtk,
     .Detail = &RowSkillDetailInfo::LifeStealReflectAtkDetail,
     .Enhancers = {kLifeSteal, kReflect},
     .LaunchSound = SoundClip::StealHpFly,
     .FlightTime = 0.5f,
     .Ending = AttackEnding::StealLife},
};

}  // namespace

// Absorb and Weaken have the numbers 10 and 11, past the last index 9, so callers must not ask for
// them. The entry lives as long as the program, and the reference may be kept.
const SkillAttackDefine& GetSkillAttackDefine(SkillPanelKind kind) { return At(kSkillAttacks, kind); }

bool IsPlayerParalysis(const RoundResult& result, RowType row) {
  // One of the two is enough. The position buff is looked up only if the hero's slot has none.
  return HeroSlotParseTool::IsHeroHasBuff(result.Row(row).HeroSlot, SlotBuffType::BuffParalysis) ||
         PosBuffParser::CheckRowHasPositionBuffsByType(result.PosBuffInfo, row, PosBuffType::Paralysis);
}

}  // namespace zandrel
