/*
 * Carries a side from the end of one round into the next. CloseRound runs its steps in a fixed
 * order: played heroes leave the hand, old buffs age, new ones land, then cleansing, revenge, hits
 * and clones follow. ApplyGrant is the entry for a buff that lands on a side and sorts it by type
 * onto heroes, the team or a lock counter; round openings call it too. All of it changes the Side
 * in place, including the notes in Last that the next opening reads.
 */
#include "devserver/battle/rules/lasting_effects.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"

namespace zandrel::devserver {
namespace {

using enum SlotBuffType;

constexpr EffectType kAimedAtStrongest[] = {EffectType::RemainHeroLockMaxAtk, EffectType::ParalyzeMaxAtkHero,
                                            EffectType::CharmMaxAtkHero, EffectType::CurseMaxAtkHero,
                                            EffectType::SuitCountToCurseMaxAtkHero};
constexpr EffectType kAimedAtWeakest[] = {EffectType::RemainHeroLockMinAtk, EffectType::ParalyzeMinAtkHero,
                                          EffectType::CharmMinAtkHero, EffectType::CurseMinAtkHero,
                                          EffectType::SuitCountToCurseMinAtkHero};
constexpr SlotBuffType kOneRoundBuffs[] = {BuffBlinded, BuffMad, BuffParalysis};
constexpr SlotBuffType kHelpfulSlotBuffs[] = {BuffIncAtk, BuffRevenge};
constexpr TeamBuffType kHarmfulTeamBuffs[] = {TeamBuffType::TeamBuffBloodMutation, TeamBuffType::TeamBuffConfession,
                                              TeamBuffType::TeamBuffEnhanceCurse};

// Returns the whole hand in order of preference, so that callers take from the front and may pass
// some over. The pointers lead into HeroSlots and hold only until a slot is added or removed
// there.
std::vector<HeroSlot*> Targets(Battle& battle, Side& side, Aim aim) {
  std::vector<HeroSlot*> slots;
  for (HeroSlot& slot : side.State.HeroSlots) slots.push_back(&slot);
  if (aim == Aim::Random) {
    battle.Luck.Shuffle(slots);
  } else {
    // The sort is ascending, so a sign of -1 brings the highest attack forward: 30 and 50 sort as
    // -50, -30. Equal attacks keep their hand order.
    const int sign = aim == Aim::Strongest ? -1 : 1;
    std::ranges::stable_sort(slots, {}, [sign](const HeroSlot* slot) { return sign * slot->Hero.Attack; });
  }
  return slots;
}

void AddUp(HeroSlot& slot, SlotBuffType type, float amount) {
  // The entry must exist, if only at 0, before the lookup below can add to it.
  if (!HeroSlotParseTool::IsHeroHasBuff(slot, type)) slot.Buffs.push_back({type, 0});
  FindBy(slot.Buffs, &HeroSlotBuff::BuffType, type)->Value += amount;
}

void MarkHeroes(Battle& battle, Side& side, const Grant& grant, SlotBuffType type) {
  // A value of 2 marks the first two targets by one each; a value above the hand's size marks
  // every hero just once.
  int left = ToInt(grant.Value);
  for (HeroSlot* slot : Targets(battle, side, grant.Aim)) {
    if (left-- > 0) AddUp(*slot, type, 1);
  }
}

// Three heroes always stay free for the rows, and no two are bound to one row.
void BindHero(Battle& battle, Side& side, const Grant& grant, SlotBuffType type) {
  const std::vector<HeroSlot>& hand = side.State.HeroSlots;
  if (Count(HeroSlotParseTool::GetLockedHeroIndex(hand)) >= kHandHeroCount - kRowCount) return;
  for (HeroSlot* slot : Targets(battle, side, grant.Aim)) {
    if (HeroSlotParseTool::IsHeroHasBuff(*slot, BuffLockSlot) || HeroSlotParseTool::IsHeroHasBuff(*slot, BuffMad)) {
      continue;
    }
    // For a lock the value is the number of rounds it holds. The first hero that is neither locked
    // nor mad takes it, and the search ends.
    if (type == BuffLockSlot) return slot->Buffs.push_back({type, grant.Value});
    for (const RowType row : battle.RandomRows(kRowCount)) {
      const int index = static_cast<int>(row);
      // For madness the value is the index of the row the hero is bound to, so a row that already
      // has its mad hero is passed over.
      if (!HeroSlotParseTool::IsRowHeroMad(hand, index))
        return slot->Buffs.push_back({type, static_cast<float>(index)});
    }
  }
}

// A grant whose type matches no team buff adds nothing. CloseRound ages buffs before it grants, so
// a buff of one round laid there lives through the coming round and goes at its close.
void AddTeamBuff(Side& side, const Grant& grant) {
  for (const TeamBuffType type : EnumValues<TeamBuffType>()) {
    if (BuffTypeConvertTool::GetBuffTypeByTeamType(type) != grant.Type) continue;
    side.State.TeamBuffs.push_back({type, std::max(grant.Rounds, 1), grant.Value});
  }
}

void RetirePlayedHeroes(Side& side, const RoundResult& result) {
  std::vector<HeroSlot> bench;
  for (int index = 0; index < Count(side.State.HeroSlots); ++index) {
    if (!Contains(result.SelectedHeroIndexes, index)) bench.push_back(At(side.State.HeroSlots, index));
  }
  side.State.HeroSlots = std::move(bench);
  for (const RowResult& row : result.RowResults) {
    // The card comes from the row's record, not from the hand, so a fixed hero that stood on the
    // row is the one that moves on. The slot's buffs are not carried along.
    const HeroCard& hero = row.HeroSlot.Hero;
    // The return is checked first, so a clone can come back too; a clone that does not enters no
    // pile and is gone.
    if (row.HeroReturnNextRound) {
      side.Last.ComingBack.push_back(hero);
    } else if (hero.Clone == CloneState::Normal) {
      side.Discards.push_back(hero);
    }
  }
}

void AgeBuffs(PlayerBattleState& state) {
  for (TeamBuff& buff : state.TeamBuffs) --buff.RemainRound;
  std::erase_if(state.TeamBuffs, [](const TeamBuff& buff) { return buff.RemainRound <= 0; });
  for (const RowType row : kRowTypes) {
    std::vector<PositionBuff>& buffs = state.PosBuffInfo.RowState(row);
    for (PositionBuff& buff : buffs) --buff.Round;
    std::erase_if(buffs, [](const PositionBuff& buff) { return buff.Round <= 0; });
  }
  for (HeroSlot& slot : state.HeroSlots) {
    // A lock of 2 drops to 1 and stays, then to 0 and goes. BindHero skips locked heroes, so there
    // is one entry to look at.
    if (HeroSlotBuff* lock = FindBy(slot.Buffs, &HeroSlotBuff::BuffType, BuffLockSlot)) --lock->Value;
    std::erase_if(slot.Buffs, [](const HeroSlotBuff& buff) {
      return Contains(kOneRoundBuffs, buff.BuffType) || (buff.BuffType == BuffLockSlot && buff.Value <= 0);
    });
  }
  state.LockPokers = 0;
  state.LockArcane = std::max(state.LockArcane - 1, 0);
  state.LockSwitchPoker = std::max(state.LockSwitchPoker - 1, 0);
}

void LayPositionBuffs(PosBuffInfo& rows, const std::vector<PendingBuff>& granted) {
  for (const PendingBuff& pending : granted) {
    std::vector<PositionBuff>& buffs = rows.RowState(RowParser::GetRowType(pending.Row));
    // A cleansing entry is not stored. It clears one kind of buff from the row at once, also those
    // laid earlier from the same list, so the list's order matters.
    if (!PosBuffConverter::IsCleanBuff(pending.EffectType)) {
      buffs.push_back(PosBuffParser::TransToPositionBuff(pending));
      continue;
    }
    const bool positive = pending.EffectType == PosBuffType::CleanseOppoBuff;
    std::erase_if(buffs,
                  [=](const auto& buff) { return PosBuffConverter::IsPositiveBuff(buff.EffectType) == positive; });
  }
}

void Cleanse(Side& side, bool helpful) {
  PlayerBattleState& state = side.State;
  // With helpful true this drops the team buffs outside the harmful list, with false those inside
  // it.
  std::erase_if(state.TeamBuffs,
                [=](const auto& buff) { return Contains(kHarmfulTeamBuffs, buff.BuffType) != helpful; });
  for (HeroSlot& slot : state.HeroSlots) {
    std::erase_if(slot.Buffs, [=](const auto& buff) { return Contains(kHelpfulSlotBuffs, buff.BuffType) == helpful; });
  }
  if (!helpful) state.LockPokers = state.LockArcane = state.LockSwitchPoker = side.Last.BlindCards = 0;
}

void FeedRevenge(const Rulebook& rules, Side& side, int amount) {
  for (HeroSlot& slot : side.State.HeroSlots) {
    const bool isAvenger =
        std::ranges::any_of(rules.EffectsOf(slot.Hero, slot.Hero.ActiveSkillGroup), [](const SkillEffectRule& effect) {
          return HeroSkillEffectTypeParseTool::CheckIsRevengeSkill(effect.EffectType);
        });
    // Were the limit 10 and 8 already stored, room would be 2 and a feed of 5 would add only 2.
    const int room = kLimits.RevengeLimit - HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, BuffRevenge);
    if (isAvenger && amount > 0) AddUp(slot, BuffRevenge, static_cast<float>(std::min(amount, room)));
  }
}

}  // namespace

Aim AimOf(EffectType type) {
  if (Contains(kAimedAtStrongest, type)) return Aim::Strongest;
  return Contains(kAimedAtWeakest, type) ? Aim::Weakest : Aim::Random;
}

void ApplyGrant(Battle& battle, Side& side, const Grant& grant) {
  const int count = ToInt(grant.Value);
  switch (grant.Type) {
    case BuffType::IncAtk:
    case BuffType::DecAtk:
      for (HeroSlot& slot : side.State.HeroSlots) {
        // The value is a factor, so each grant stays an entry of its own; AddUp would turn 1.2 and
        // 1.5 into 2.7.
        slot.Buffs.push_back({grant.Type == BuffType::IncAtk ? BuffIncAtk : BuffDecAtk, grant.Value});
      }
      return;
    case BuffType::CurseHero:
      // Each point picks its target anew: three random curses may spread over the hand, while
      // three aimed at the strongest hit one hero, since a curse leaves Attack alone. The hand
      // must not be empty.
      for (int curse = 0; curse < count; ++curse) AddUp(*At(Targets(battle, side, grant.Aim), 0), BuffCurse, 1);
      return;
    case BuffType::BlindedHero:
      return MarkHeroes(battle, side, grant, BuffBlinded);
    case BuffType::Paralysis:
      return MarkHeroes(battle, side, grant, BuffParalysis);
    case BuffType::LockHero:
      return BindHero(battle, side, grant, BuffLockSlot);
    case BuffType::MadHero:
      return BindHero(battle, side, grant, BuffMad);
    case BuffType::BlindPoker:
      side.Last.BlindCards += count;
      return;
    case BuffType::LockPoker:
      side.State.LockPokers = std::min(side.State.LockPokers + count, kDeckCardCount);
      return;
    case BuffType::LockArcane:
      side.State.LockArcane += count;
      return;
    case BuffType::LockSwitchPoker:
      side.State.LockSwitchPoker += count;
      return;
    default:
      return AddTeamBuff(side, grant);
  }
}

void ApplyMasteryEffect(Side& side, const ActivatedEffect& effect) {
  const int amount = ToInt(effect.Value);
  if (effect.Category == Category::CategoryHP) side.Heal(amount);
  if (effect.Category == Category::CategoryShield) side.AddShield(amount);
  if (effect.Category == Category::CategoryMana) side.AddMana(amount);
  if (effect.Category == Category::CategorySwitchCard) side.AddSwitchCards(amount);
  // This factor stays unrounded and lies in side.Round, which the deal resets, so it counts only
  // when applied after the deal.
  if (effect.Category == Category::CategoryHeroAtk) side.Round.AttackRise *= effect.Value;
}

void ChooseBranch(HeroCard& hero, int round) {
  // A skill with the OddAndEven rule uses BGroup in round 4 and AGroup in round 5; other skills
  // get AGroup in both.
  const bool isSecond = hero.Skill.RoundCountRule == RoundCountRule::OddAndEven && round % 2 == 0;
  hero.ActiveSkillGroup = isSecond ? SkillGroup::BGroup : SkillGroup::AGroup;
}

void CloseRound(Battle& battle, Side& side, const RoundResult& result, const Aftermath& aftermath) {
  // Must come first: the grants below then pick only among heroes that stay in the hand.
  RetirePlayedHeroes(side, result);
  AgeBuffs(side.State);
  LayPositionBuffs(side.State.PosBuffInfo, result.PosBuffInfo.Record);
  for (const Grant& grant : aftermath.Grants) ApplyGrant(battle, side, grant);
  // Cleansing follows the grants, so it also takes buffs that have just landed. Revenge is fed
  // after it, or a loss of helpful buffs would wipe the new points.
  if (aftermath.LosesBuffs) Cleanse(side, true);
  if (aftermath.LosesDebuffs) Cleanse(side, false);
  FeedRevenge(battle.Rules, side, aftermath.Revenge);
  for (const HitEffectSet& hit : aftermath.Hits) side.State.HitEffects.push_back(hit);
  for (const int heroId : aftermath.Clones) {
    HeroCard clone = battle.Rules.MakeHeroCard(battle.Rules.Heroes.MakeBattleHero(heroId, 1));
    // The mark keeps the card out of the discards once it is played.
    clone.Clone = CloneState::Clone;
    // The bound is one above the pile's size, so the place behind the last card can come up and an
    // empty pile works.
    side.Pile.insert(side.Pile.begin() + battle.Luck.Below(Count(side.Pile) + 1), std::move(clone));
  }
}

}  // namespace zandrel::devserver
