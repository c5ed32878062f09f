/*
 * Answers questions about the heroes in a span of slots, in two halves: the buffs on the slots
 * first, then the auras that the heroes give. Both halves mostly gather the matching values and
 * leave the combining to BasicCalculateTool. The aura half reads one constant table, which ties an
 * aura to the buff it is shown as, the way its values combine and the position buff it lays on
 * rows. No call changes the slots it is given or depends on an earlier call, so the order of calls
 * is free.
 */
#include "battle/model/rules/hero_slot_rules.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/state/player_info.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

using enum CalculateValueType;

// One row of the aura table. A PosBuff left at NoEffect marks an aura that lays nothing on the
// rows, and CreateAuraPosBuffs skips it.
struct AuraKind {
  AuraType Type;
  BuffType ShownAs;
  CalculateValueType CombinedBy;
  bool AppliesToSelf;
  PosBuffType PosBuff = PosBuffType::NoEffect;
};

// Stands in for a type that the table lacks. Its NoBuff makes IsAura answer false, and UseAdd
// makes an empty total 0.
constexpr AuraKind kUnknownAura{AuraType::NoAura, BuffType::NoBuff, UseAdd, false};
// An aura needs a row here to count: without one IsAura denies it, AuraStates drops it and
// CreateAuraPosBuffs passes over it.
constexpr AuraKind kAuraKinds[] = {
    {AuraType::NoAura, BuffType::NoBuff, UseAdd, true},
    {AuraType::AuraRiseBattleHeroAtk, BuffType::AuraRiseBattleHeroAtk, UseMulti, true},
    {AuraType::AuraWeakenCurseDamage, BuffType::AuraWeakenCurseDamage, UseMulti, true},
    {AuraType::AuraAddSwitchCard, BuffType::AuraAddSwitchPokerCard, UseAdd, true},
    {AuraType::AuraAddMana, BuffType::AuraIncMana, UseAdd, true},
    {AuraType::AuraAddHealEnhancePosBuff, BuffType::AuraAddHealEnhancePosBuff, UseMulti, true,
     PosBuffType::HealEnhance},
    {AuraType::AuraAddShieldEnhancePosBuff, BuffType::AuraAddShieldEnhancePosBuff, UseMulti, true,
     PosBuffType::ShieldEnhance},
    {AuraType::AuraAddHealReducePosBuff, BuffType::AuraAddHealReducePosBuff, UseMulti, false, PosBuffType::HealReduce},
    {AuraType::AuraAddShieldReducePosBuff, BuffType::AuraAddShieldReducePosBuff, UseMulti, false,
     PosBuffType::ShieldReduce},
    {AuraType::AuraAddRevenge, BuffType::AuraAddRevenge, UseAdd, true},
    {AuraType::AuraAddOppoCurseMaxAtkHero, BuffType::AuraAddOppoCurseMaxAtkHero, UseAdd, false},
    {AuraType::AuraAddOppoCurseMinAtkHero, BuffType::AuraAddOppoCurseMinAtkHero, UseAdd, false},
    {AuraType::AuraAddOppoCurseRandomHero, BuffType::AuraAddOppoCurseRandomHero, UseAdd, false},
    {AuraType::AuraAddSelfCurseMaxAtkHero, BuffType::AuraAddSelfCurseMaxAtkHero, UseAdd, true},
    {AuraType::AuraAddSelfCurseMinAtkHero, BuffType::AuraAddSelfCurseMinAtkHero, UseAdd, true},
    {AuraType::AuraAddSelfCurseRandomHero, BuffType::AuraAddSelfCurseRandomHero, UseAdd, true},
};

const AuraKind& KindOf(AuraType type) {
  const AuraKind* kind = FindBy(kAuraKinds, &AuraKind::Type, type);
  return kind ? *kind : kUnknownAura;
}

bool IsAura(AuraType type) { return KindOf(type).ShownAs != BuffType::NoBuff; }

// Values start at level 1, so level 3 reads Values[2]. With three values, levels 0 and 4 both give
// null, which the caller has to check. The pointer leads into `aura` and lives no longer than that
// does.
const float* FindAuraValue(const AuraSet& aura, const HeroCard& hero) {
  const int level = hero.ActiveLv();
  return level >= 1 && level <= Count(aura.Values) ? &aura.Values[level - 1] : nullptr;
}

// The array is looked up by row, so its order must follow that of RowType.
bool Reaches(RowPositionType position, RowType row) {
  constexpr RowPositionType kPositionOfRow[] = {RowPositionType::Front, RowPositionType::Middle, RowPositionType::Back};
  return position == RowPositionType::All || position == At(kPositionOfRow, row);
}

float TotalOf(const HeroSlot& slot, SlotBuffType type, CalculateValueType combinedBy) {
  return BasicCalculateTool::GetTotalValueOfKind(combinedBy, slot.Buffs, &HeroSlotBuff::BuffType, type);
}

// Returns the result as well as logging it, so that checks can be chained with && and stop at the
// first mismatch.
bool IsSameOrLog(std::string_view title, int resumed, int local) {
  if (resumed != local) LogWarn(Format("{0}   resumeData: {1}   localData: {2}", title, resumed, local));
  return resumed == local;
}

}  // namespace

// Views the row's single slot as a span of length one, which reuses the sum for a whole hand
// without copying the slot.
float RowResult::GetTotalHeroCurseCount() const { return HeroSlotParseTool::GetTotalHeroCurseCount({&HeroSlot, 1}); }

// Flags are only ever switched on here, so calls for several buffs add up. A type without a flag
// changes nothing.
void BuffStates::SetBuffStatesByType(SlotBuffType type) {
  IncAtk |= type == SlotBuffType::BuffIncAtk;
  DecAtk |= type == SlotBuffType::BuffDecAtk;
  LockSlot |= type == SlotBuffType::BuffLockSlot;
  Blinded |= type == SlotBuffType::BuffBlinded;
  Mad |= type == SlotBuffType::BuffMad;
  Curse |= type == SlotBuffType::BuffCurse;
  Paralysis |= type == SlotBuffType::BuffParalysis;
  Revenge |= type == SlotBuffType::BuffRevenge;
}

// NoAura or an unknown type lands in the else branch even when `active` is true. Erasing it there
// does nothing, because it can't have been inserted.
void AuraStates::Set(AuraType type, bool active) {
  if (active && IsAura(type)) {
    active_.insert(type);
  } else {
    active_.erase(type);
  }
}

bool HeroSlotParseTool::IsHeroHasBuff(const HeroSlot& slot, SlotBuffType type) {
  return FindBy(slot.Buffs, &HeroSlotBuff::BuffType, type) != nullptr;
}

// Counts heroes, not buffs: a slot with two curses adds one.
int HeroSlotParseTool::GetHasBuffHeroAmount(Slots slots, SlotBuffType type) {
  return static_cast<int>(std::ranges::count_if(slots, [&](auto& slot) { return IsHeroHasBuff(slot, type); }));
}

bool HeroSlotParseTool::HasAnyBuff(Slots slots) {
  const BuffStates has = GetBuffStates(slots);
  return has.IncAtk || has.DecAtk || has.LockSlot || has.Blinded || has.Mad || has.Curse || has.Paralysis;
}

BuffStates HeroSlotParseTool::GetBuffStates(Slots slots) {
  BuffStates states;
  for (const HeroSlot& slot : slots) {
    for (const HeroSlotBuff& buff : slot.Buffs) states.SetBuffStatesByType(buff.BuffType);
  }
  return states;
}

// The fraction is dropped once, after the sum: values 0.6 and 0.6 make 1.2 and return 1.
int HeroSlotParseTool::GetHeroBuffValueByAddMethod(const HeroSlot& slot, SlotBuffType type) {
  return ToInt(TotalOf(slot, type, UseAdd));
}

// A hero without such a buff gets 1, the neutral factor, and not 0.
float HeroSlotParseTool::GetHeroIncAtk(const HeroSlot& slot) {
  return TotalOf(slot, SlotBuffType::BuffIncAtk, UseMulti);
}

float HeroSlotParseTool::GetHeroDecAtk(const HeroSlot& slot) {
  return TotalOf(slot, SlotBuffType::BuffDecAtk, UseMulti);
}

// The results are positions in `slots`, counted from 0 and ascending, not hero ids.
std::vector<int> HeroSlotParseTool::GetLockedHeroIndex(Slots slots) {
  std::vector<int> indexes;
  for (int index = 0; index < Count(slots); ++index) {
    if (IsHeroHasBuff(slots[index], SlotBuffType::BuffLockSlot)) indexes.push_back(index);
  }
  return indexes;
}

// The buff must be checked first: with no values TakeFirstValue gives 0, and a sane hero would
// seem to aim at row 0. Of several mad buffs the first one decides.
int HeroSlotParseTool::GetMadTargetRow(const HeroSlot& slot) {
  if (IsHeroHasBuff(slot, SlotBuffType::BuffMad)) return ToInt(TotalOf(slot, SlotBuffType::BuffMad, TakeFirstValue));
  Log(LogLevelEnum::Fatal, "Entered hero is not mad.");
  return -1;
}

// Testing for the buff before asking for the target keeps GetMadTargetRow from logging a fatal
// message for each hero that isn't mad.
bool HeroSlotParseTool::IsRowHeroMad(Slots slots, int row) {
  return std::ranges::any_of(
      slots, [&](auto& slot) { return IsHeroHasBuff(slot, SlotBuffType::BuffMad) && GetMadTargetRow(slot) == row; });
}

// Heroes are told apart by their index in the hand, so two copies of one hero are handled
// separately. The selected indexes must therefore refer to the present order of player.HeroSlots.
std::vector<HeroSlot> HeroSlotParseTool::GetRemainHandHeroes(const PlayerInfoData& player, const RoundResult& result) {
  std::vector<HeroSlot> remaining;
  for (int index = 0; index < Count(player.HeroSlots); ++index) {
    if (!Contains(result.SelectedHeroIndexes, index)) remaining.push_back(player.HeroSlots[index]);
  }
  return remaining;
}

// Each hero's sum is cut before it joins the total: two heroes with 1.5 each give 2, not 3.
float HeroSlotParseTool::GetTotalHeroCurseCount(Slots slots) {
  float total = 0;
  for (const HeroSlot& slot : slots) total += GetHeroBuffValueByAddMethod(slot, SlotBuffType::BuffCurse);
  return total;
}

float HeroSlotParseTool::GetPlayerCurseCount(const PlayerInfoData& player, const RoundResult& result,
                                             bool calculateAll) {
  if (calculateAll) return GetTotalHeroCurseCount(player.HeroSlots);
  // The temporary vector lives until the end of this statement, so the span made from it stays
  // valid during the call.
  return GetTotalHeroCurseCount(GetRemainHandHeroes(player, result));
}

// Gives one entry for each slot, zeros included, so the indexes match those of `slots`. Curses of
// 0.6 and 0.6 on one hero count 0 here, whereas GetHeroBuffValueByAddMethod gives 1.
std::vector<int> HeroSlotParseTool::GetHeroCurseCountArray(Slots slots) {
  std::vector<int> counts;
  for (const HeroSlot& slot : slots) {
    double count = 0;
    for (const HeroSlotBuff& buff : slot.Buffs) {
      if (buff.BuffType == SlotBuffType::BuffCurse) count += ToInt(buff.Value);
    }
    counts.push_back(ToInt(count));
  }
  return counts;
}

std::vector<int> HeroSlotParseTool::GetHeroId(Slots slots) {
  std::vector<int> ids;
  for (const HeroSlot& slot : slots) ids.push_back(slot.Hero.HeroID);
  return ids;
}

// Spans of different length are unequal before any pair is compared, so nothing is logged for
// them. Only the four hero fields below are compared; buffs and auras on the slots don't matter.
bool HeroSlotParseTool::CheckSlotsAreSame(Slots resumed, Slots local) {
  return std::ranges::equal(resumed, local, [](const HeroSlot& theirs, const HeroSlot& ours) {
    return IsSameOrLog("HeroID Error.", theirs.Hero.HeroID, ours.Hero.HeroID) &&
           IsSameOrLog("HeroLv Error.", theirs.Hero.Lv, ours.Hero.Lv) &&
           IsSameOrLog("HeroAttack Error.", theirs.Hero.Attack, ours.Hero.Attack) &&
           IsSameOrLog("HeroSkillID Error.", theirs.Hero.SkillID, ours.Hero.SkillID);
  });
}

// The list is built on the first call and kept, so the returned reference stays valid for later
// use.
const std::vector<AuraType>& AuraParseTool::NeedCheckAuras() {
  static const std::vector<AuraType> kAuras = [] {
    std::vector<AuraType> auras = EnumValues<AuraType>();
    std::erase(auras, AuraType::NoAura);
    return auras;
  }();
  return kAuras;
}

bool AuraParseTool::NeedApplyToSelf(AuraType type) { return KindOf(type).AppliesToSelf; }

BuffType AuraParseTool::AuraParseToBuffType(AuraType type) { return KindOf(type).ShownAs; }

// A test by range: it relies on the aura buffs lying between these two in the order of the enum.
bool AuraParseTool::BuffIsAura(BuffType type) {
  return type >= BuffType::AuraRiseBattleHeroAtk && type <= BuffType::AuraAddRevenge;
}

// Looks at the type alone, so an aura counts even if it has no value for the hero's level.
bool AuraParseTool::IsHeroHasAura(const HeroSlot& slot, AuraType type) {
  return FindBy(slot.Hero.ActiveAuraSets(), &AuraSet::AuraType, type) != nullptr;
}

bool AuraParseTool::HasAnyHeroGetAura(Slots slots, AuraType type) {
  return std::ranges::any_of(slots, [&](auto& slot) { return IsHeroHasAura(slot, type); });
}

// IsAura is applied to each set's type, so a hero whose sets are all NoAura has none.
bool AuraParseTool::HasAnyAura(const HeroSlot& slot) {
  return std::ranges::any_of(slot.Hero.ActiveAuraSets(), IsAura, &AuraSet::AuraType);
}

bool AuraParseTool::HasAnyAura(Slots slots) {
  return std::ranges::any_of(slots, [](auto& slot) { return HasAnyAura(slot); });
}

AuraStates AuraParseTool::GetAuraStates(Slots slots) {
  AuraStates states;
  for (const HeroSlot& slot : slots) {
    for (const AuraSet& aura : slot.Hero.ActiveAuraSets()) states.Set(aura.AuraType, true);
  }
  return states;
}

float AuraParseTool::CalculateSingleHeroAuraValue(const HeroSlot& slot, AuraType type) {
  return CalculateAllHeroesAuraValue({&slot, 1}, type);
}

// Values from all heroes are pooled and combined once. For AuraAddMana, values 1 and 2 from two
// heroes give 3. With no match the result is 0 for an added aura and 1 for a multiplied one.
float AuraParseTool::CalculateAllHeroesAuraValue(Slots slots, AuraType type) {
  std::vector<float> values;
  for (const HeroSlot& slot : slots) {
    for (const AuraSet& aura : slot.Hero.ActiveAuraSets()) {
      const float* value = FindAuraValue(aura, slot.Hero);
      if (aura.AuraType == type && value) values.push_back(*value);
    }
  }
  return BasicCalculateTool::GetTotalValue(KindOf(type).CombinedBy, values);
}

std::vector<PositionBuff> AuraParseTool::CreateAuraPosBuffs(Slots onHandHeroes, RowType row,
                                                            PlayerType receivedBuffPlayer) {
  std::vector<PositionBuff> buffs;
  for (const HeroSlot& slot : onHandHeroes) {
    for (const AuraSet& aura : slot.Hero.ActiveAuraSets()) {
      const PosBuffType type = KindOf(aura.AuraType).PosBuff;
      if (type == PosBuffType::NoEffect || !Reaches(aura.RowPositionType, row)) continue;
      // An aura meant for its own side passes only when that side receives, and one meant for the
      // opponent only when the opponent does. The aura set's own ApplySelf decides this, not
      // AppliesToSelf from the table.
      if (aura.ApplySelf != (receivedBuffPlayer == PlayerType::Self)) continue;
      // Runs after the filters, so a missing level is logged only for an aura that would have
      // reached this row and player.
      if (const float* value = FindAuraValue(aura, slot.Hero)) {
        buffs.push_back({.Round = 1, .EffectType = type, .Value = *value});
      } else {
        LogError(Format("The aura of hero {0} has no value for level {1}.", slot.Hero.HeroID, slot.Hero.ActiveLv()));
      }
    }
  }
  return buffs;
}

}  // namespace zandrel
