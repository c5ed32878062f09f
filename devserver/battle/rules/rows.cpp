/*
 * Works out both sides' rows from the arranged cards and heroes, without changing the battle.
 * LayOutRows collects each side's bench, lets a RowPair lay out each row in order, and prepares
 * the strikes once all outcomes are known. Within a row, hands are read and compared before skills
 * fire, then seals, copies and effects follow. RowResult keeps the record, Castings keep the
 * effects that are still to be played, and bonuses pass to the next row through the relay fields
 * of the result before it.
 */
#include "devserver/battle/rules/rows.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/rules/skill_activation.h"

namespace zandrel::devserver {
namespace {

using Castings = std::vector<Casting>;
using Relay = std::pair<EffectType, EffectType>;

// Fixed effects carry no length of their own, so each casting made from one gets this number of
// rounds.
constexpr int kFixedEffectRounds = 2;

// What a skill passes on, and what the next row receives.
constexpr Relay kRelays[] = {
    {EffectType::NextRowAppendComeBack, EffectType::ComeBackNextRound},
    {EffectType::NextRowAppendPierceAttack, EffectType::PierceAttack},
    {EffectType::NextRowSwapHand, EffectType::SwapPokerHand},
    {EffectType::NextRowEnhanceMagicAttack, EffectType::EnhanceMagicAttack},
    {EffectType::NextRowEnhanceLifeSteal, EffectType::EnhanceLifeSteal},
    {EffectType::NextRowReduceMagicAttack, EffectType::ReduceMagicAttack},
    {EffectType::NextRowPokerSumEnhance, EffectType::PokerSumEnhance},
    {EffectType::NextRowBarrier, EffectType::PhysicalDamageResistance},
    {EffectType::NextRowAddSuitCount, EffectType::AddSuitCount},
};

bool Has(const Castings& castings, EffectType type) {
  return std::ranges::any_of(castings, [type](const Casting& casting) { return casting.Effect.EffectType == type; });
}

// The fallback has to be neutral for its use: 1 where the result is multiplied, 0 where it is
// added. A row holds one received skill, so at most one type matches.
float Received(const RowResult& row, EffectType type, float otherwise) {
  return row.AppendSkill.EffectType == type ? row.AppendSkill.EffectValue : otherwise;
}

// The first suit that the skill's condition names.
SkillSuitCountType CountedSuit(const Skill& skill) {
  // The rule is read digit by digit from the right, and the position of the first digit that is
  // not 0 gives the suit. For 100 the digits are 0, 0, 1, so suit 3 is returned; for 0 the loop
  // does not run and the answer is None.
  int suit = 1;
  for (int digits = skill.PokerSuitRule; digits != 0; digits /= 10, ++suit) {
    if (digits % 10 != 0) return static_cast<SkillSuitCountType>(suit);
  }
  return SkillSuitCountType::None;
}

// The formula by which the client shows a hero's attack while the player arranges.
int AttackOnRow(const Side& side, const HeroSlot& slot, RowType row, std::span<const HeroSlot> bench) {
  // Only the heroes left on the bench lend their aura.
  const float aura = AuraParseTool::CalculateAllHeroesAuraValue(bench, AuraType::AuraRiseBattleHeroAtk);
  // The limit caps the whole product of rises; the falls are multiplied in afterwards and can
  // still pull a capped attack down.
  const float rise =
      std::min(kLimits.IncAtkMultiLimit, HeroSlotParseTool::GetHeroIncAtk(slot) * (side.Round.AttackRise * aura));
  const float fall = HeroSlotParseTool::GetHeroDecAtk(slot) * side.Round.AttackFall;
  // Rounded here, before talent and row factors: attack 101 with a rise of 1.25 is 126.25 and
  // counts as 126, so a talent of 0.1 then yields 138.6 and not 138.875.
  const auto inHand = static_cast<float>(RoundToInt(rise * fall * static_cast<float>(slot.Hero.Attack)));
  const float talent = 1 + At(side.Info.MasteryEffect.IncRowAtk, row);
  return ToInt(PosBuffParser::GetFinalAtkMulti(side.State.PosBuffInfo.RowState(row)) * (talent * inHand));
}

SkillEnhance EnhancementsOf(const RowResult& row, std::span<const PositionBuff> buffs) {
  const auto factor = [&](PosBuffType type) { return PosBuffParser::GetPositionBuffTotalValueByType(buffs, type); };
  // Buffs on the row, weakening ones and the relayed bonus share one product: 1.5 * 0.8 * 1 = 1.2.
  // Fields without a relayed effect take only the buffs.
  return {.MagicAtkMulti = factor(PosBuffType::MagicAttackEnhance) * factor(PosBuffType::WeakenMagicAttack) *
                           Received(row, EffectType::EnhanceMagicAttack, 1),
          .LifeStealMulti = factor(PosBuffType::LifeStealEnhance) * Received(row, EffectType::EnhanceLifeSteal, 1),
          .ReflectMulti = factor(PosBuffType::ReflectEnhance),
          .DamageReduction = factor(PosBuffType::ReduceMagicDamage) * Received(row, EffectType::ReduceMagicAttack, 1),
          .HealMulti = factor(PosBuffType::HealEnhance),
          .ShieldMulti = factor(PosBuffType::ShieldEnhance),
          .BurnDamageMulti = factor(PosBuffType::BurnEnhance),
          .SearingMulti = factor(PosBuffType::SearingEnhance),
          .HealReduction = factor(PosBuffType::HealReduce),
          .ShieldReduction = factor(PosBuffType::ShieldReduce)};
}

// The branch of the skill that goes with this outcome of its row, if any does.
std::optional<SkillGroup> BranchFor(const HeroCard& hero, BattleResult outcome) {
  const RowBattleResultRule rule = hero.Skill.RowBattleResultRule;
  if (rule == RowBattleResultRule::IgnoreBattleResult) return hero.ActiveSkillGroup;
  // Skills that depend on the outcome do not fire on a draw; those that ignore it have already
  // returned.
  if (outcome == BattleResult::Draw) return std::nullopt;
  const bool hasWon = outcome == BattleResult::Win;
  if (rule == RowBattleResultRule::WinAndLose) return hasWon ? SkillGroup::AGroup : SkillGroup::BGroup;
  // By now the rule asks for one outcome. With the rule Win a lost row gives true != false turned
  // round, so no branch; with a rule other than Win, a won row gives none and a lost one passes.
  if (hasWon != (rule == RowBattleResultRule::Win)) return std::nullopt;
  return hero.ActiveSkillGroup;
}

bool IsSumComparisonMet(PokerSumRule rule, int own, int facing) {
  // Equal sums meet neither comparison: 15 against 15 fails both ways. Rules that compare nothing
  // pass.
  if (rule == PokerSumRule::GreaterThanOpponent) return own > facing;
  return rule != PokerSumRule::LessThanOpponent || own < facing;
}

// Both sides' row of one number. It builds on the row before, so the three are made in order.
class RowPair {
 public:
  RowPair(const Battle& battle, Lineups& lineups, RowType row) : battle_(battle), lineups_(lineups), row_(row) {}

  void LayOut() {
    // Each step is finished for both sides before the next begins, because later steps read the
    // facing row as well.
    for (const int index : kPlayerIndexes) Place_(index);
    // Cards change sides only if exactly one row received the swap; two swaps cancel out. This has
    // to precede ReadHand_, which scores the cards as they then lie.
    if (IsSwapped_(0) != IsSwapped_(1)) std::swap(Row_(0).Cards, Row_(1).Cards);
    for (const int index : kPlayerIndexes) ReadHand_(index);
    Compare_();
    for (const int index : kPlayerIndexes) FireSkill_(index);
    // Sealing comes before copying, so a sealed row cannot copy. The second pass is needed because
    // a copied skill may itself imprison.
    Seal_(SkillImprisonedType::ByNormalSkill);
    for (const int index : kPlayerIndexes) CopySkill_(index);
    Seal_(SkillImprisonedType::ByCopySkill);
    // Publishing empties the castings of sealed rows, so the loop below finds nothing there to
    // apply.
    for (const int index : kPlayerIndexes) Publish_(index);
    for (const int index : kPlayerIndexes) {
      for (const Casting& casting : Castings_(index)) TakeEffect_(index, casting.Effect);
    }
  }

 private:
  RowResult& Row_(int index) { return At(At(lineups_, index).Result.RowResults, row_); }
  Castings& Castings_(int index) { return At(At(lineups_, index).Castings, row_); }
  const PosBuffInfo& Buffs_(int index) const { return battle_[index].State.PosBuffInfo; }
  bool IsSwapped_(int index) { return Row_(index).AppendSkill.EffectType == EffectType::SwapPokerHand; }

  void Place_(int index) {
    const Side& side = battle_[index];
    Lineup& lineup = At(lineups_, index);
    RowResult row;
    const std::span<const PokerCard> cards = PokerCardTool::GetRowCards(side.Round.Cards, row_);
    row.Cards.assign(cards.begin(), cards.end());
    // The slot is copied, so later changes to the hero, such as its branch, touch the record and
    // not the hand.
    row.HeroSlot = At(side.State.HeroSlots, At(side.Round.Heroes, row_));
    // Only the card is replaced; the buffs of the slot it stands in stay. Set before the attack is
    // worked out, so the fixed hero's attack counts.
    if (const std::optional<HeroCard>& fixed = At(side.Fixed.Heroes, row_)) row.HeroSlot.Hero = *fixed;
    row.HeroAttack = {
        .HeroAtk = AttackOnRow(side, row.HeroSlot, row_, lineup.Bench), .SkillMulti = 1, .RowRelayMulti = 1};
    // Starts again at 1 in each row, so a relayed attack bonus reaches the next row and no
    // further.
    row.RowRelayAtkMulti = 1;
    row.RowWinStarState.StartWinStar = side.State.WinStar;
    if (row_ != RowType::FirstRow) {
      // This row is not added yet, so the last result is still the row before. The side's own
      // stars count only for the first row; later rows go on from the previous final number.
      const RowResult& before = lineup.Result.RowResults.back();
      row.HeroAttack.RowRelayMulti = before.RowRelayAtkMulti;
      row.AppendSkill = before.RowRelaySkill;
      row.RowWinStarState.StartWinStar = before.RowWinStarState.FinalWinStar;
    }
    row.HeroReturnNextRound = row.AppendSkill.EffectType == EffectType::ComeBackNextRound;
    row.SkillEnhance = EnhancementsOf(row, Buffs_(index).RowState(row_));
    lineup.Result.SelectedHeroes.push_back(row.HeroSlot.Hero);
    // Added last. Row_ looks the result up by row number, so it may be used for this row only from
    // here on.
    lineup.Result.RowResults.push_back(std::move(row));
  }

  // With 3 from buffs on the row and 2 relayed, the bonus is 5.
  int Bonus_(int index, PosBuffType buff, EffectType relay) {
    return ToInt(PosBuffParser::GetRowPositionBuffTotalValueByType(Buffs_(index), row_, buff)) +
           ToInt(Received(Row_(index), relay, 0));
  }

  void ReadHand_(int index) {
    RowResult& row = Row_(index);
    const PokerHand hand = PokerCardTool::GetPokerHand(row.Cards);
    // These points alone decide the row in Compare_. The bonus on PokerSum below matters for skill
    // conditions, not for the outcome.
    row.CardPoints = static_cast<int>(hand.Score);
    row.RankClass = hand.HandRankClass;
    row.HeroAttack.RankClassMulti = battle_.Rules.RankClassMulti(row_, row.RankClass);
    row.PokerSum = hand.PokerSum + Bonus_(index, PosBuffType::PokerSumEnhance, EffectType::PokerSumEnhance);
    CountSuit_(index, row.HeroSlot.Hero.Skill);
  }

  // Called a second time when a skill is copied, and then replaces the count made for the hero's
  // own skill.
  void CountSuit_(int index, const Skill& skill) {
    RowResult& row = Row_(index);
    row.SkillSuitCountType = CountedSuit(skill);
    row.SuitCount = SuitCardParseTool::GetSuitCardNum(row.Cards, row.SkillSuitCountType) +
                    Bonus_(index, PosBuffType::AdditionalSuitCount, EffectType::AddSuitCount);
  }

  void Compare_() {
    const int lead = Row_(0).CardPoints - Row_(1).CardPoints;
    BattleResult first = lead > 0 ? BattleResult::Win : lead < 0 ? BattleResult::Lose : BattleResult::Draw;
    if (const auto fixed = At(battle_[0].Fixed.Outcomes, row_)) first = *fixed;
    // A fixed outcome is given from its own side's view, so the second side's is reversed. Being
    // read last, it prevails if both are set.
    if (const auto fixed = At(battle_[1].Fixed.Outcomes, row_)) first = Reversed(*fixed);
    for (const int index : kPlayerIndexes) {
      RowResult& row = Row_(index);
      row.BattleResult = index == 0 ? first : Reversed(first);
      // A draw gives neither side a win or a star.
      const int wins = row.BattleResult == BattleResult::Win ? 1 : 0;
      At(lineups_, index).Result.WinCount += wins;
      row.RowWinStarState.FinalWinStar = std::min(row.RowWinStarState.StartWinStar + wins, kLimits.WinStarLimit);
    }
  }

  // Auras and draw effects belong to the hand, not to a row.
  Castings CastingsOf_(const HeroCard& hero, SkillGroup branch) const {
    Castings castings;
    for (const SkillEffectRule& effect : battle_.Rules.EffectsOf(hero, branch)) {
      const EffectType type = effect.EffectType;
      if (type == EffectType::NoEffect || HeroSkillEffectTypeParseTool::CheckIsAura(type) ||
          HeroSkillEffectTypeParseTool::CheckIsDrawEffect(type)) {
        continue;
      }
      castings.push_back({{type, Rulebook::ValueOf(effect, hero), effect.ApplySelf}, effect.Rounds});
    }
    return castings;
  }

  void FireSkill_(int index) {
    // Fixed effects stand in for the hero's skill: if there are any, the conditions are not tested
    // and the skill itself adds nothing.
    for (const SkillEffect& effect : At(battle_[index].Fixed.Effects, row_)) {
      Castings_(index).push_back({effect, kFixedEffectRounds});
    }
    if (!Castings_(index).empty()) return;

    RowResult& row = Row_(index);
    HeroCard& hero = row.HeroSlot.Hero;
    // The conditions count relayed bonuses like those that lie on the row.
    PosBuffInfo buffs = Buffs_(index);
    // Added to a local copy, so the bonus counts for this test only and the side's buffs stay as
    // they were.
    buffs.RowState(row_).push_back({1, PosBuffType::PokerSumEnhance, Received(row, EffectType::PokerSumEnhance, 0)});
    buffs.RowState(row_).push_back({1, PosBuffType::AdditionalSuitCount, Received(row, EffectType::AddSuitCount, 0)});
    const std::optional<SkillGroup> branch = BranchFor(hero, row.BattleResult);
    // The hand and the comparison of sums are tested apart, since DoesHandFireSkill sees only one
    // side. Both sums must have been read by now.
    if (branch && DoesHandFireSkill(row.HeroSlot, row_, PokerCardTool::GetPokerHand(row.Cards), buffs) &&
        IsSumComparisonMet(hero.Skill.PokerSumRule, row.PokerSum, Row_(OtherIndex(index)).PokerSum)) {
      // The record keeps the branch that fired: a WinAndLose skill on a lost row stores BGroup
      // here.
      hero.ActiveSkillGroup = *branch;
      Castings_(index) = CastingsOf_(hero, *branch);
    }
  }

  bool IsSealed_(int index) { return Row_(index).SkillImprisoned != SkillImprisonedType::None; }

  // Two seals that face each other both take hold.
  void Seal_(SkillImprisonedType how) {
    const auto seals = [this](int index) { return !IsSealed_(index) && Has(Castings_(index), EffectType::Imprison); };
    // Both answers are taken before either row is marked; otherwise the first mark would silence
    // the facing seal.
    const std::array isHit{seals(1), seals(0)};
    for (const int index : kPlayerIndexes) {
      // A row without castings has nothing to seal and stays unmarked. A row sealed in the first
      // pass keeps its first mark.
      if (At(isHit, index) && !IsSealed_(index) && !Castings_(index).empty()) Row_(index).SkillImprisoned = how;
    }
  }

  void CopySkill_(int index) {
    if (IsSealed_(index)) return;
    const auto& bench = At(lineups_, index).Bench;
    // The facing row takes precedence if a hero has both kinds of copying. The bench version takes
    // the first unplayed hero in hand order and does nothing on an empty bench.
    if (Has(Castings_(index), EffectType::CopySkillFromOppoRow)) {
      // What is copied is the hero's skill, not the castings of its row, so it can be taken even
      // if it did not fire there. Two rows that copy each other therefore do not loop.
      CopySkillOf_(index, CopyFrom::OppoRow, Row_(OtherIndex(index)).HeroSlot.Hero);
    } else if (Has(Castings_(index), EffectType::CopySkillFromSelfRemain) && !bench.empty()) {
      CopySkillOf_(index, CopyFrom::SelfRemain, bench.front().Hero);
    }
  }

  // The copy needs no particular hand, but its branch follows the copier's outcome.
  void CopySkillOf_(int index, CopyFrom source, const HeroCard& model) {
    const std::optional<SkillGroup> branch = BranchFor(model, Row_(index).BattleResult);
    // Recorded even when no branch fits the outcome, in which case AGroup is noted and no effect
    // is added.
    Row_(index).CopySkillInfo = {source, branch.value_or(SkillGroup::AGroup), model};
    if (!branch) return;
    CountSuit_(index, model.Skill);
    // The copied castings join the copier's own; they do not replace them.
    for (const Casting& casting : CastingsOf_(model, *branch)) Castings_(index).push_back(casting);
  }

  // A sealed skill is still shown.
  void Publish_(int index) {
    for (const Casting& casting : Castings_(index)) Row_(index).SkillEffects.push_back(casting.Effect);
    // Cleared only after the effects have been written to the record, so they remain visible but
    // are not played.
    if (IsSealed_(index)) Castings_(index).clear();
  }

  // The effects that the client reads from the row's record instead of working them out.
  void TakeEffect_(int index, const SkillEffect& effect) {
    RowResult& row = Row_(index);
    // ApplySelf chooses whose record changes, yet only some effects below use it; the rest write
    // to the caster's row.
    RowResult& target = Row_(effect.ApplySelf ? index : OtherIndex(index));
    const EffectType type = effect.EffectType;
    const float value = effect.EffectValue;
    // The final row has no next row to pass anything on to.
    if (row_ != RowType::FinalRow) {
      if (type == EffectType::AddRowRelayAtk) row.RowRelayAtkMulti *= value;
      // The next row has room for one received skill, so a later relay replaces an earlier one. A
      // NextRowBarrier of 50 arrives there as a PhysicalDamageResistance of 50.
      if (const Relay* relay = FindBy(kRelays, &Relay::first, type)) row.RowRelaySkill = {relay->second, value, true};
    }
    if (HeroSkillEffectTypeParseTool::CheckIsAppendHitEffect(type)) row.HitEffects.push_back(effect);
    if (type == EffectType::ComeBackNextRound) row.HeroReturnNextRound = true;
    if (type == EffectType::WeakenOppoMagicAttack) target.SkillEnhance.DamageReduction *= value;
    if (type == EffectType::DecWinStar) {
      // Stars do not drop below 0. The next row starts from this number, so the loss carries on.
      target.RowWinStarState.FinalWinStar = std::max(target.RowWinStarState.FinalWinStar - ToInt(value), 0);
    }
    // A multiplier is stored on a won row only; PrepareStrikes turns it into an attack later.
    if (type == EffectType::RowStrike && row.BattleResult == BattleResult::Win) row.RowStrike.StrikeMulti = value;
    if (type == EffectType::CloneHeroToSelfDeck)
      Clone_(row, {CloneFromType::FromSelf, row.HeroSlot.Hero.HeroID}, value);
    if (type == EffectType::CloneNoSkillHeroToOppoDeck) {
      Clone_(row, {CloneFromType::FromEnemy, HeroJudgeSetting::kCloneJudge}, value);
    }
  }

  static void Clone_(RowResult& row, CloneHero clone, float count) {
    // Insert takes an unsigned count, so a negative number has to be raised to 0 first.
    row.HeroesToDeck.insert(row.HeroesToDeck.end(), std::max(ToInt(count), 0), clone);
  }

  const Battle& battle_;
  Lineups& lineups_;
  const RowType row_;
};

// A strike is the three heroes' own attack, together.
void PrepareStrikes(Lineup& lineup) {
  RoundResult& result = lineup.Result;
  int attack = 0;
  // The heroes' plain Attack is summed, without rises, row buffs or talents.
  for (const HeroCard& hero : result.SelectedHeroes) attack += hero.Attack;
  // The full strike needs all three rows won.
  if (result.WinCount == kRowCount) result.StrikeAttack = attack;
  for (const RowType type : kRowTypes) {
    RowResult& row = At(result.RowResults, type);
    if (row.BattleResult == BattleResult::Win && Has(At(lineup.Castings, type), EffectType::RowStrike)) {
      // Attacks of 100, 120 and 80 make 300, so a multiplier of 0.5 strikes for 150. Sealed rows
      // have no castings left and get no strike.
      row.RowStrike.StrikeAttack = ToInt(row.RowStrike.StrikeMulti * static_cast<float>(attack));
    }
  }
}

}  // namespace

Lineups LayOutRows(const Battle& battle) {
  Lineups lineups;
  for (const int index : kPlayerIndexes) {
    const Side& side = battle[index];
    Lineup& lineup = At(lineups, index);
    lineup.Result.SelectedHeroIndexes.assign(side.Round.Heroes.begin(), side.Round.Heroes.end());
    lineup.Result.PosBuffInfo = side.State.PosBuffInfo;
    lineup.Result.ArcaneRecord = side.Round.Arcane;
    lineup.Result.RemainSeconds = side.Round.RemainSeconds;
    // The bench must be complete before any row is laid out, as auras and copied skills are taken
    // from it.
    for (int slot = 0; slot < kHandHeroCount; ++slot) {
      if (!Contains(side.Round.Heroes, slot)) lineup.Bench.push_back(At(side.State.HeroSlots, slot));
    }
  }
  for (const RowType row : kRowTypes) RowPair(battle, lineups, row).LayOut();
  for (Lineup& lineup : lineups) PrepareStrikes(lineup);
  return lineups;
}

bool DoesHandFireSkill(const HeroSlot& slot, RowType row, const PokerHand& hand, const PosBuffInfo& buffs) {
  // A locked skill stays silent even on a row whose buff would trigger it.
  if (SkillRules::IsPosBuffLockedSkill(buffs, row, hand)) return false;
  // A trigger buff skips every condition below, blindness included, if the skill can be triggered
  // at all.
  if (PosBuffParser::CheckRowHasPositionBuffsByType(buffs, row, PosBuffType::TriggerSkill) &&
      SkillRules::CanBeTriggered(slot.Hero.SkillID)) {
    return true;
  }
  const Skill& skill = slot.Hero.Skill;
  const SkillConditions conditions{skill.RowPositionRule, skill.PokerSumRule, skill.PokerSumNum,
                                   skill.PokerRankClassRule, skill.PokerSuitRule};
  // A blinded hero fails whatever the hand. The row's outcome and the comparison with the facing
  // sum are left to the caller.
  return !HeroSlotParseTool::IsHeroHasBuff(slot, SlotBuffType::BuffBlinded) &&
         SkillRules::AreConditionsMet(conditions, row, hand, buffs.RowState(row));
}

}  // namespace zandrel::devserver
