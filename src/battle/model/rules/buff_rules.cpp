/*
 * Answers questions about lists of buffs and effects: whether a type is present, what its values
 * come to, and which entries belong to a row. Most functions filter a list by type and combine the
 * values by that type's rule, which is adding, multiplying or taking the first. Position buffs
 * take the rule and their sign from one table, and team buffs take theirs from a switch. The
 * parsers keep no state; the two recorders change their own lists, and cleaning a row relies on
 * the table's sign.
 */
#include "battle/model/rules/buff_rules.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace zandrel {
namespace {

using enum CalculateValueType;

// Returns copies in their old order, so changing the result leaves the source alone. T is deduced
// from a span, so a vector has to be converted to one before the call.
template <class T, class Keep>
std::vector<T> Filtered(std::span<const T> items, Keep keep) {
  std::vector<T> kept;
  std::ranges::copy_if(items, std::back_inserter(kept), keep);
  return kept;
}

// `valueOf` gives what an item adds; fractions are cut off first.
template <class Items, class ValueOf>
int WholeSum(const Items& items, ValueOf valueOf) {
  // Summed as a double so that many large ints cannot overflow midway. Values of 1.6 and 1.6 give
  // 2, not 3, because each is cut before it is added. An empty list gives 0.
  double sum = 0;
  for (const auto& item : items) sum += ToInt(valueOf(item));
  return ToInt(sum);
}

// Losses count as 0 instead of lowering the sum: mana effects of 2, -1 and 3 give 5 here, and the
// -1 is left to GetSubMana.
int SumOfGains(std::span<const ActivatedEffect> effects, Category category) {
  return WholeSum(effects, [&](auto& effect) { return effect.Category == category ? std::max(effect.Value, 0.f) : 0; });
}

struct PosBuffKind {
  PosBuffType Type;
  // Decides which of the two cleanings removes the buff, see PosBuffRecorder::Clean_.
  bool IsPositive;
  CalculateValueType CombinedBy;
};

// The NoEffect row must stay first, because KindOf falls back on it. The other rows are found by
// type, so their order is free. The cleansing types have signs too: CleanseDeBuff is negative and
// CleanseOppoBuff positive.
constexpr PosBuffKind kPosBuffKinds[] = {
    {PosBuffType::NoEffect, false, UseAdd},
    {PosBuffType::TriggerSkill, true, TakeFirstValue},
    {PosBuffType::ImprisonSkill, false, TakeFirstValue},
    {PosBuffType::IncAtk, true, UseMulti},
    {PosBuffType::DecAtk, false, UseMulti},
    {PosBuffType::Healing, true, UseAdd},
    {PosBuffType::Burn, false, UseAdd},
    {PosBuffType::MagicAttackEnhance, true, UseMulti},
    {PosBuffType::ReflectEnhance, true, UseMulti},
    {PosBuffType::LifeStealEnhance, true, UseMulti},
    {PosBuffType::PokerSumEnhance, true, UseAdd},
    {PosBuffType::HealEnhance, true, UseMulti},
    {PosBuffType::ShieldEnhance, true, UseMulti},
    {PosBuffType::BurnEnhance, false, UseMulti},
    {PosBuffType::SearingEnhance, true, UseMulti},
    {PosBuffType::Paralysis, false, TakeFirstValue},
    {PosBuffType::Barrier, true, TakeFirstValue},
    {PosBuffType::WeakenMagicAttack, false, UseMulti},
    {PosBuffType::ReduceMagicDamage, true, UseMulti},
    {PosBuffType::HealReduce, false, UseMulti},
    {PosBuffType::ShieldReduce, false, UseMulti},
    {PosBuffType::ImprisonSkillWhenCardPointHigher, false, TakeFirstValue},
    {PosBuffType::ImprisonSkillWhenRankClassHigher, false, TakeFirstValue},
    {PosBuffType::CleanseDeBuff, false, TakeFirstValue},
    {PosBuffType::CleanseOppoBuff, true, TakeFirstValue},
    {PosBuffType::AdditionalSuitCount, true, UseAdd},
};

// A type missing from the table is treated as NoEffect: negative and added up. It would therefore
// be erased by a cleaning of negative buffs, so a new type needs a row.
const PosBuffKind& KindOf(PosBuffType type) {
  const PosBuffKind* kind = FindBy(kPosBuffKinds, &PosBuffKind::Type, type);
  return kind ? *kind : kPosBuffKinds[0];
}

// Types whose values are factors. RecordGetBuff multiplies these and adds up the others, so a
// factor left out would grow as 1.2 + 1.2 = 2.4 instead of 1.44.
constexpr BuffType kFactorBuffs[] = {
    BuffType::IncAtk,
    BuffType::DecAtk,
    BuffType::WeakenCurse,
    BuffType::EnhanceCurse,
    BuffType::AuraRiseBattleHeroAtk,
    BuffType::AuraWeakenCurseDamage,
    BuffType::AuraAddHealEnhancePosBuff,
    BuffType::AuraAddShieldEnhancePosBuff,
    BuffType::AuraAddHealReducePosBuff,
    BuffType::AuraAddShieldReducePosBuff,
};

}  // namespace

// For 1.5 and 2 the rules give 3.5, 3 and 1.5. Without values, multiplying gives the neutral 1 and
// the others 0. The float starting values matter, as accumulate would cut each partial sum to an
// int if started from 0.
float BasicCalculateTool::GetTotalValue(CalculateValueType type, std::span<const float> values) {
  if (type == UseAdd) return std::accumulate(values.begin(), values.end(), 0.f);
  if (type == UseMulti) return std::accumulate(values.begin(), values.end(), 1.f, std::multiplies<>());
  return type == TakeFirstValue && !values.empty() ? values.front() : 0;
}

// Presence alone counts; a buff with value 0 or no rounds left still makes this true.
bool TeamBuffParseTool::CheckTeamBuffActiveByType(Buffs buffs, TeamBuffType type) {
  return FindBy(buffs, &TeamBuff::BuffType, type) != nullptr;
}

float TeamBuffParseTool::GetTotalTeamBuffValue(Buffs buffs, TeamBuffType type) {
  return BasicCalculateTool::GetTotalValueOfKind(GetCalculateValueType(type), buffs, &TeamBuff::BuffType, type);
}

// Takes buffs with exactly this many rounds left, not at least as many. The filtered copy is a
// temporary that lives until the outer call returns, so viewing it through a span is fine.
float TeamBuffParseTool::GetSpecificRoundTeamBuffValue(Buffs buffs, int remainRound, TeamBuffType type) {
  return GetTotalTeamBuffValue(Filtered(buffs, [&](auto& buff) { return buff.RemainRound == remainRound; }), type);
}

// A type not named here is added up, so a new team buff that holds a factor needs its own case.
CalculateValueType TeamBuffParseTool::GetCalculateValueType(TeamBuffType type) {
  switch (type) {
    case TeamBuffType::TeamBuffBloodMutation:
    case TeamBuffType::TeamBuffDeBuffWard:
    case TeamBuffType::TeamBuffFortifiedShield:
      return TakeFirstValue;
    case TeamBuffType::TeamBuffWeakenCurse:
    case TeamBuffType::TeamBuffEnhanceCurse:
      return UseMulti;
    default:
      return UseAdd;
  }
}

// Adds the rounds of all buffs of the type: 2 and 3 left give 5, not the longer 3.
int TeamBuffParseTool::GetRemainRound(Buffs buffs, TeamBuffType type) {
  return WholeSum(buffs, [&](auto& buff) { return buff.BuffType == type ? buff.RemainRound : 0; });
}

int TeamBuffParseTool::GetTotalBlessHealHp(Buffs buffs) {
  return WholeSum(buffs, [](auto& buff) { return buff.BuffType == TeamBuffType::TeamBuffBless ? buff.Value : 0; });
}

// The counterpart of GetIncMana: gains count as 0 and the result is zero or negative, so it is to
// be added to the mana, not subtracted.
int ActivatedEffectParseTool::GetSubMana(Effects effects) {
  return WholeSum(effects, [](auto& effect) {
    return effect.Category == Category::CategoryMana ? std::min(effect.Value, 0.f) : 0;
  });
}

int ActivatedEffectParseTool::GetIncMana(Effects effects) { return SumOfGains(effects, Category::CategoryMana); }

int ActivatedEffectParseTool::GetMasteryIncHp(Effects effects) { return SumOfGains(effects, Category::CategoryHP); }

int ActivatedEffectParseTool::GetMasteryIncShield(Effects effects) {
  return SumOfGains(effects, Category::CategoryShield);
}

int SuitCardParseTool::GetSuitCardNum(std::span<const PokerCard> cards, SkillSuitCountType suitType) {
  if (suitType == SkillSuitCountType::None) return 0;
  // None takes the value 0, so the suits start at 1 and are shifted down: HeartsCount is 2 and
  // becomes Suit 1. Suit must therefore list the suits in the same order from 0. An undefined
  // value counts spades.
  const Suit suit = IsDefined(suitType) ? static_cast<Suit>(static_cast<int>(suitType) - 1) : Suit::Spades;
  return static_cast<int>(std::ranges::count(cards, suit, &PokerCard::Suit));
}

bool PosBuffConverter::IsPositiveBuff(PosBuffType type) { return KindOf(type).IsPositive; }

bool PosBuffConverter::IsCleanBuff(PosBuffType type) {
  return type == PosBuffType::CleanseDeBuff || type == PosBuffType::CleanseOppoBuff;
}

CalculateValueType PosBuffConverter::GetCalculateValueType(PosBuffType type) { return KindOf(type).CombinedBy; }

// True when the list mixes types; several buffs of one type give false. On an empty list the
// predicate never runs, so front() is not reached.
bool PosBuffParser::CheckIsMultiple(Buffs buffs) {
  return std::ranges::any_of(buffs, [&](auto& buff) { return buff.EffectType != buffs.front().EffectType; });
}

bool PosBuffParser::CheckHasPosBuffByType(Buffs buffs, PosBuffType type) {
  return FindBy(buffs, &PositionBuff::EffectType, type) != nullptr;
}

// Raising and lowering buffs both hold factors, so 1.5 and 0.8 give 1.2. With neither present the
// attack keeps its factor of 1.
float PosBuffParser::GetFinalAtkMulti(Buffs buffs) {
  float factor = 1;
  for (const PositionBuff& buff : buffs) {
    if (buff.EffectType == PosBuffType::IncAtk || buff.EffectType == PosBuffType::DecAtk) factor *= buff.Value;
  }
  return factor;
}

std::vector<PositionBuff> PosBuffParser::GetPositionBuffsByType(Buffs buffs, PosBuffType type) {
  return Filtered(buffs, [&](auto& buff) { return buff.EffectType == type; });
}

float PosBuffParser::GetPositionBuffTotalValueByType(Buffs buffs, PosBuffType type) {
  return BasicCalculateTool::GetTotalValueOfKind(KindOf(type).CombinedBy, buffs, &PositionBuff::EffectType, type);
}

float PosBuffParser::GetPositionBuffMinValueByType(Buffs buffs, PosBuffType type) {
  const std::vector<PositionBuff> ofType = GetPositionBuffsByType(buffs, type);
  // The empty check is required, since ranges::min needs at least one element. The 0 it returns
  // can also be a real value, so presence has to be asked for separately.
  return ofType.empty() ? 0 : std::ranges::min(ofType, {}, &PositionBuff::Value).Value;
}

// Returns a reference into `info`, unlike the filtering functions, so it must not outlive `info`.
const std::vector<PositionBuff>& PosBuffParser::GetRowPositionBuffs(const PosBuffInfo& info, RowType row) {
  return info.RowState(row);
}

bool PosBuffParser::CheckRowHasPositionBuffsByType(const PosBuffInfo& info, RowType row, PosBuffType type) {
  return CheckHasPosBuffByType(info.RowState(row), type);
}

std::vector<PositionBuff> PosBuffParser::GetRowPositionBuffsByType(const PosBuffInfo& info, RowType row,
                                                                   PosBuffType type) {
  return GetPositionBuffsByType(info.RowState(row), type);
}

float PosBuffParser::GetRowPositionBuffTotalValueByType(const PosBuffInfo& info, RowType row, PosBuffType type) {
  return GetPositionBuffTotalValueByType(info.RowState(row), type);
}

float PosBuffParser::GetRowPositionBuffMinValueByType(const PosBuffInfo& info, RowType row, PosBuffType type) {
  return GetPositionBuffMinValueByType(info.RowState(row), type);
}

std::vector<PendingBuff> PosBuffParser::GetRowPendingBuff(std::span<const PendingBuff> pending, RowType row) {
  // `Row` is a plain int in a pending buff, hence the cast of the enum before comparing.
  return Filtered(pending, [&](auto& buff) { return buff.Row == static_cast<int>(row); });
}

std::vector<PendingBuff> PosBuffParser::GetRowPendingBuffByType(std::span<const PendingBuff> pending, RowType row,
                                                                PosBuffType type) {
  return Filtered(pending, [&](auto& buff) { return buff.Row == static_cast<int>(row) && buff.EffectType == type; });
}

// Reads the cleansing markers and removes nothing. CleanseOppoBuff on a row flags its positive
// buffs, CleanseDeBuff its negative ones. Each row gets an entry, even with both flags false, and
// the two totals tell whether any row needs cleaning.
CleanPosBuffInfo PosBuffRecorder::GetCleanBuffInfo() const {
  CleanPosBuffInfo info;
  for (RowType row : kRowTypes) {
    const bool positive = PosBuffParser::CheckRowHasPositionBuffsByType(rows_, row, PosBuffType::CleanseOppoBuff);
    const bool negative = PosBuffParser::CheckRowHasPositionBuffsByType(rows_, row, PosBuffType::CleanseDeBuff);
    info.RowCleanPosBuffInfos.push_back({row, positive, negative});
    info.NeedCleanPositive |= positive;
    info.NeedCleanNegative |= negative;
  }
  return info;
}

// Erases the row's buffs of one sign, markers included: cleaning the negatives also takes
// CleanseDeBuff away, after which GetCleanBuffInfo no longer flags that row. Read the flags before
// cleaning.
void PosBuffRecorder::Clean_(RowType row, bool positive) {
  std::erase_if(rows_.RowState(row), [&](auto& buff) { return KindOf(buff.EffectType).IsPositive == positive; });
}

// Keeps one running record per type. The first value is stored as it is, which suits both rules:
// factors 1.2 and then 1.5 leave 1.8, while added values 2 and then 3 leave 5.
void BuffRecorder::RecordGetBuff(BuffType type, float value) {
  if (BuffRecordData* record = FindBy(records_, &BuffRecordData::BuffType, type)) {
    record->Value = Contains(kFactorBuffs, type) ? record->Value * value : record->Value + value;
  } else {
    records_.push_back({type, value});
  }
}

}  // namespace zandrel
