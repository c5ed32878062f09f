/*
 * Turns skill effects into buffs for the player they land on, and deals the damage of curses and
 * burning rows. The constructor registers a handler for each effect; while effects are dealt, the
 * handlers mostly record buffs or set flags. The Start methods then report what was gathered to
 * the sinks and to OnCleanseBuff, so they have to run after the row's effects and before
 * ResetRowData drops the records. Negative buffs pass a ward check first, which may replace the
 * buff with a note that the ward worked. Buffs on a row's position skip the recorder and go
 * straight to a sink.
 */
#include "battle/result/engine/buff_methods.h"

#include <algorithm>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

using Effect = EffectType;

struct BuffRule {
  EffectType Source;
  BuffType Buff;
  bool IsPerSuitCard = false;  // Of the row of whoever cast it: the enemy's for a debuff.
};

// Buffs the player receives from their own effects. They are recorded without asking the ward.
constexpr BuffRule kBuffs[] = {
    {Effect::RemainHeroIncAtk, BuffType::IncAtk},
    {Effect::AddBlessBuff, BuffType::BlessHero},
    {Effect::SuitCountToBlessBuff, BuffType::BlessHero, true},
    {Effect::AddProtectionBuff, BuffType::ProtectionShield},
    {Effect::SuitCountToProtectionBuff, BuffType::ProtectionShield, true},
    {Effect::AddConcentrationBuff, BuffType::ConcentrationMana},
    {Effect::SuitCountToConcentrationBuff, BuffType::ConcentrationMana, true},
    {Effect::AddDeBuffWard, BuffType::DeBuffWard},
    {Effect::AddFortifiedShield, BuffType::FortifiedShield},
    {Effect::AddWeakenCurse, BuffType::WeakenCurse},
};

// Debuffs that land on this player. Several effects may lead to one buff type, such as the three
// that lock a hero, because the recorder knows only the type and the value.
constexpr BuffRule kDeBuffs[] = {
    {Effect::RemainHeroDecAtk, BuffType::DecAtk},
    {Effect::RemainHeroLock, BuffType::LockHero},
    {Effect::RemainHeroLockMaxAtk, BuffType::LockHero},
    {Effect::RemainHeroLockMinAtk, BuffType::LockHero},
    {Effect::BlindOppoHeroCard, BuffType::BlindedHero},
    {Effect::BlindOppoPokerCard, BuffType::BlindPoker},
    {Effect::LockOppoPokerCard, BuffType::LockPoker},
    {Effect::MadHero, BuffType::MadHero},
    {Effect::CharmMaxAtkHero, BuffType::MadHero},
    {Effect::CharmMinAtkHero, BuffType::MadHero},
    {Effect::CharmRandomHero, BuffType::MadHero},
    {Effect::AddConfessionDeBuff, BuffType::ConfessionMana},
    {Effect::SuitCountToConfessionDeBuff, BuffType::ConfessionMana, true},
    {Effect::AddBloodMutation, BuffType::BloodMutation},
    {Effect::AddBloodMutationSingle, BuffType::BloodMutation},
    {Effect::ParalyzeMaxAtkHero, BuffType::Paralysis},
    {Effect::ParalyzeMinAtkHero, BuffType::Paralysis},
    {Effect::ParalyzeRandomHero, BuffType::Paralysis},
    {Effect::EnhanceCurse, BuffType::EnhanceCurse},
};

struct PosBuffRule {
  EffectType Source;
  PosBuffType Buff;
};

constexpr PosBuffRule kPosBuffs[] = {
    {Effect::AddTriggerSkillPosBuff, PosBuffType::TriggerSkill},
    {Effect::AddImprisonSkillPosBuff, PosBuffType::ImprisonSkill},
    {Effect::AddIncAtkPosBuff, PosBuffType::IncAtk},
    {Effect::AddDecAtkPosBuff, PosBuffType::DecAtk},
    {Effect::AddBurnPosBuff, PosBuffType::Burn},
    {Effect::AddMagicAttackEnhancePosBuff, PosBuffType::MagicAttackEnhance},
    {Effect::AddReflectEnhancePosBuff, PosBuffType::ReflectEnhance},
    {Effect::AddLifeStealEnhancePosBuff, PosBuffType::LifeStealEnhance},
    {Effect::AddParalysisPosBuff, PosBuffType::Paralysis},
    {Effect::AdditionalPokerSumPosBuff, PosBuffType::PokerSumEnhance},
    {Effect::AddAdditionalSuitCountPosBuff, PosBuffType::AdditionalSuitCount},
    {Effect::AddReduceMagicDamagePosBuff, PosBuffType::ReduceMagicDamage},
    {Effect::AddImprisonSkillWhenCardPointHigherPosBuff, PosBuffType::ImprisonSkillWhenCardPointHigher},
    {Effect::AddImprisonSkillWhenRankClassHigherPosBuff, PosBuffType::ImprisonSkillWhenRankClassHigher},
    {Effect::AddHealEnhancePosBuff, PosBuffType::HealEnhance},
    {Effect::AddShieldEnhancePosBuff, PosBuffType::ShieldEnhance},
    {Effect::AddHealReducePosBuff, PosBuffType::HealReduce},
    {Effect::AddShieldReducePosBuff, PosBuffType::ShieldReduce},
    {Effect::AddBurnEnhancePosBuff, PosBuffType::BurnEnhance},
    {Effect::AddSearingEnhancePosBuff, PosBuffType::SearingEnhance},
    {Effect::AddCleanseDeBuffPosBuff, PosBuffType::CleanseDeBuff},
    {Effect::AddCleanseOppoBuffPosBuff, PosBuffType::CleanseOppoBuff},
};

// Three suit cards with a value of 2 give 6.
float PerSuitCard(const PlayerRowInfo& row, float value) { return static_cast<float>(row.RowResult.SuitCount) * value; }

}  // namespace

GetBuffMethod::GetBuffMethod(MethodHelper& helper) : MethodBase(helper) {
  SetUpBuffs_();
  SetUpCurses_();
}

void GetBuffMethod::SetUpBuffs_() {
  for (const BuffRule& rule : kBuffs) {
    // The handler keeps a reference to the rule, not a copy. That holds because the tables live as
    // long as the program; rules built inside this function would leave the handlers dangling.
    On_(rule.Source, [this, &rule](float value) {
      GetPositiveBuff_(rule.IsPerSuitCard ? PerSuitCard(helper_.SelfRow(), value) : value, rule.Buff);
    });
  }
  for (const BuffRule& rule : kDeBuffs) {
    On_(rule.Source, [this, &rule](float value) {
      GetNegativeBuff_(rule.IsPerSuitCard ? PerSuitCard(helper_.EnemyRow(), value) : value, rule.Buff);
    });
  }
  // Cleansing is only noted here and carried out by StartCleanBuff, so its place among the row's
  // effects does not matter.
  On_(Effect::CleanseSelfHeroEffects, [this](float) { isNeedCleanseNegativeBuff_ = true; });
  On_(Effect::CleanseOppoHeroEffects, [this](float) { isNeedCleansePositiveBuff_ = true; });
  On_(Effect::LockOppoArcane,
      [this](float rounds) { Lock_(rounds, BattleResultInfoType::LockArcaneCount, BuffType::LockArcane); });
  On_(Effect::LockOppoSwitchPoker,
      [this](float rounds) { Lock_(rounds, BattleResultInfoType::LockSwitchPoker, BuffType::LockSwitchPoker); });
}

void GetBuffMethod::SetUpCurses_() {
  On_({Effect::CurseMaxAtkHero, Effect::CurseMinAtkHero, Effect::CurseRandomHero}, {this, &GetBuffMethod::CurseHero});
  // The enemy cast the curse, so it is the enemy's suit cards that set the number.
  On_({Effect::SuitCountToCurseMaxAtkHero, Effect::SuitCountToCurseMinAtkHero, Effect::SuitCountToCurseRandomHero},
      [this](float value) { CurseHero(PerSuitCard(helper_.EnemyRow(), value)); });
  On_(Effect::WinStarToCurseRandomHero, [this](float value) {
    helper_.Enemy.NeedDisplayWinStar = true;
    CurseHero(static_cast<float>(helper_.EnemyRow().RowResult.RowWinStarState.StartWinStar) * value);
  });
  On_(Effect::CopySelfCursedToOppo, [this](float copies) {
    // Both numbers are truncated before they are multiplied: 3 curses and 1.9 copies give 3, not
    // 5. A negative product becomes 0, which CurseHero then ignores.
    CurseHero(std::max(Truncate(helper_.EnemyRow().RowResult.GetTotalHeroCurseCount()) * Truncate(copies), 0.f));
  });
  On_(Effect::TransferSelfCursedToOppo, {this, &GetBuffMethod::TransferCurses_});
  On_(Effect::IfCursedParalyzeRandomHero, [this](float value) {
    // The condition looks at the enemy's row, as the enemy is the one who cast this and whose
    // curse makes it work. For the same reason the working curse is marked on the enemy.
    if (!helper_.EnemyRow().RowHasCurse) return;
    helper_.Enemy.WorkBuff.CurseBuff = true;
    GetNegativeBuff_(value, BuffType::Paralysis);
  });
}

// The count of transferred curses is left alone here: it has to last over all rows of a round, and
// StartRound clears it.
void GetBuffMethod::ResetRowData() {
  buffRecorder_.Clear();
  isNeedCleansePositiveBuff_ = isNeedCleanseNegativeBuff_ = isDeBuffWardWork_ = false;
}

// The records are taken out before the first report, so a buff recorded while a sink runs stays
// for the next call instead of being cleared with the old ones.
void GetBuffMethod::StartTriggerGetBuffs() {
  const auto records = buffRecorder_.GetAllBuffRecords();
  buffRecorder_.Clear();
  for (const BuffRecordData& record : records) helper_.Sinks.OnGetBuff(helper_.SelfType, record.BuffType, record.Value);
}

// The flags stay set afterwards, so a second call before ResetRowData would cleanse again.
void GetBuffMethod::StartCleanBuff() {
  if (isNeedCleansePositiveBuff_) OnCleanseBuff(helper_.SelfType, true);
  if (isNeedCleanseNegativeBuff_) OnCleanseBuff(helper_.SelfType, false);
}

void GetBuffMethod::StartCheckDeBuffWardWork() {
  if (isDeBuffWardWork_) helper_.Sinks.OnDeBuffWardWork(helper_.SelfType);
}

void GetBuffMethod::CleanNegativeBuffValue() {
  helper_.Self.LockArcaneCount.AllReset();
  helper_.Self.LockSwitchPoker.AllReset();
}

// A count of 0 is dropped here, so callers may pass a product that came to nothing without a curse
// being reported.
void GetBuffMethod::CurseHero(float curseCount) {
  if (curseCount != 0) GetNegativeBuff_(curseCount, BuffType::CurseHero);
}

// The hurt is a share of the maximum life for each curse, not of the life that is left. With a
// share of 0.125, 2 curses, a maximum of 1000 and no team buff, it is 250. The two team factors
// are multiplied together, and truncation comes last.
void GetBuffMethod::StartGetHurtByCurse(float curseCount) {
  const float factor =
      CurseFactor_(TeamBuffType::TeamBuffWeakenCurse) * CurseFactor_(TeamBuffType::TeamBuffEnhanceCurse);
  const float share = helper_.Setting.CurseHurtPercentageValue * curseCount;
  const float amount = Truncate((share * helper_.Self.Hp.GetCurrentMax()) * factor);
  // Blood mutation turns the same amount into healing.
  if (helper_.Self.HasBloodMutation) {
    helper_.BasicAddHp(amount);
    helper_.PlayIncreaseSound();
  } else {
    // A curse passes through the shield but can't kill: at least one point of life must remain.
    helper_.GetDamageWithHurtEffect(amount, /*ignoreShield=*/true, /*canBeDead=*/false, HurtEffectType::Basic,
                                    BuffNumberType::Curse);
  }
}

void GetBuffMethod::GetPositiveBuff_(float value, BuffType type) {
  helper_.SilenceIncreaseSound();
  buffRecorder_.RecordGetBuff(type, value);
}

void GetBuffMethod::GetNegativeBuff_(float value, BuffType type) {
  // The ward stops the buff before it is recorded. The flag remembers this, so
  // StartCheckDeBuffWardWork can report the ward once, however many debuffs it stopped.
  if (HasTeamBuff_(TeamBuffType::TeamBuffDeBuffWard)) {
    isDeBuffWardWork_ = true;
    return;
  }
  helper_.SilenceIncreaseSound();
  buffRecorder_.RecordGetBuff(type, value);
}

// A lock is both a counter and a buff. The ward is asked here as well, because GetNegativeBuff_
// guards only the record and the counter would otherwise rise in spite of the ward.
// GetNegativeBuff_ is still called for a warded player, since that call notes that the ward
// worked.
void GetBuffMethod::Lock_(float rounds, BattleResultInfoType counter, BuffType type) {
  if (!HasTeamBuff_(TeamBuffType::TeamBuffDeBuffWard)) {
    helper_.AddValue(counter, rounds);
    helper_.Self.GetTweenType(counter).SetValueToTarget();
  }
  GetNegativeBuff_(rounds, type);
}

// Moves at most `most` curses from what the enemy's bench still has to give this round. With 5 on
// the bench, 3 already moved and a limit of 4, 2 are moved and the count becomes 5. The next
// transfer in the same round then finds none left.
void GetBuffMethod::TransferCurses_(float most) {
  const float left = static_cast<float>(helper_.EnemyRow().BenchHasCurseAmount) - alreadyTransTeamCurse_;
  const float amount = std::min(std::max(left, 0.f), most);
  alreadyTransTeamCurse_ += Truncate(amount);
  helper_.ShowNumber(BuffNumberType::TransCurseToEnemy, -amount);
  if (amount > 0) CurseHero(amount);
}

bool GetBuffMethod::HasTeamBuff_(TeamBuffType type) const {
  return TeamBuffParseTool::CheckTeamBuffActiveByType(helper_.SelfRow().TeamBuffs, type);
}

// Without the buff the factor is 1, which leaves the product in StartGetHurtByCurse unchanged.
float GetBuffMethod::CurseFactor_(TeamBuffType type) const {
  return HasTeamBuff_(type) ? TeamBuffParseTool::GetTotalTeamBuffValue(helper_.SelfRow().TeamBuffs, type) : 1;
}

PosBuffType PosBuffTypeOf(EffectType type) {
  const PosBuffRule* rule = FindBy(kPosBuffs, &PosBuffRule::Source, type);
  return rule ? rule->Buff : PosBuffType::NoEffect;
}

// Effects that lay no buff on a row are passed over in silence. The whole effect goes to the sink
// along with the type, as nothing is recorded here for later.
void GetPosBuffMethod::DealSkill(const SkillEffect& effect) {
  const PosBuffType type = PosBuffTypeOf(effect.EffectType);
  if (type == PosBuffType::NoEffect) return;
  helper_.SilenceIncreaseSound();
  helper_.Sinks.OnGetPosBuff(helper_.SelfType, effect, type);
}

// Burning is measured by the burnt player's own general attack: an attack of 250 and a value of
// 0.5 give 125. Other types give 0. Like a curse, it ignores the shield and can't kill.
void GetPosBuffMethod::StartGetHurtByPosBuff(float posBuffValue, PosBuffType posBuffType) {
  const float amount =
      posBuffType == PosBuffType::Burn ? Truncate(helper_.Self.GeneralAtk.GetCurrent() * posBuffValue) : 0;
  helper_.GetDamageWithHurtEffect(amount, /*ignoreShield=*/true, /*canBeDead=*/false, HurtEffectType::Basic,
                                  BuffNumberType::Burn);
}

void GetPosBuffMethod::PosBuffWeakenEnemyMagicAttack() {
  helper_.Self.RowActiveSkillRecord.IsWeakenAttackEffectActive = true;
}

}  // namespace zandrel
