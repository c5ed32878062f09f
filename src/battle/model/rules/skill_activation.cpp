/*
 * Works out a yes or no for each hero and row in a fixed order: a locking position buff refuses,
 * then a trigger buff accepts, then blindness or an unmet condition refuses. SkillRules holds the
 * tests, which keep no state, and the detector feeds them with skill data from the hero parser and
 * buffs from the player's own record. Position buffs also bend the tests themselves, by raising
 * the card sum and the suit counts.
 */
#include "battle/model/rules/skill_activation.h"

#include <algorithm>
#include <stdexcept>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "heroes/model/hero_parser.h"

namespace zandrel {
namespace {

// A TriggerSkill buff can't force these skills, but they can still fire when their conditions are
// met.
constexpr int kUntriggerableSkills[] = {80000, 30034};

int WholeTotal(std::span<const PositionBuff> buffs, PosBuffType type) {
  return ToInt(PosBuffParser::GetPositionBuffTotalValueByType(buffs, type));
}

// The sum is widened to 64 bits before the bonus is added, so the addition can't overflow an int.
int64_t EnhancedSum(const PokerHand& hand, std::span<const PositionBuff> buffs) {
  return int64_t{hand.PokerSum} + WholeTotal(buffs, PosBuffType::PokerSumEnhance);
}

bool IsMatchRow(RowPositionRule rule, RowType row) {
  constexpr RowPositionRule kRuleOfRow[] = {RowPositionRule::FrontRow, RowPositionRule::MiddleRow,
                                            RowPositionRule::BackRow};
  return rule == RowPositionRule::AnyRow || rule == At(kRuleOfRow, row);
}

// Both comparisons include the limit: with PokerSum 20, a sum of 20 meets GreaterThanNum and
// LessThanNum alike. Other defined rules pass, and an undefined one throws.
bool IsMatchSum(const SkillConditions& skill, int64_t sum) {
  if (!IsDefined(skill.PokerSumRule)) throw std::out_of_range("pokerSumRule");
  if (skill.PokerSumRule == PokerSumRule::GreaterThanNum) return sum >= skill.PokerSum;
  return skill.PokerSumRule != PokerSumRule::LessThanNum || sum <= skill.PokerSum;
}

}  // namespace

bool SkillRules::AreConditionsMet(const SkillConditions& skill, RowType row, const PokerHand& hand,
                                  std::span<const PositionBuff> rowBuffs) {
  return IsMatchRow(skill.RowPositionRule, row) && IsMatchSum(skill, EnhancedSum(hand, rowBuffs)) &&
         IsMatchPokerRankClass(skill.RankClassRuleMask, hand.HandRankClass) &&
         IsMatchPokerSuitRule(skill.SuitRuleMask, hand.Cards, WholeTotal(rowBuffs, PosBuffType::AdditionalSuitCount));
}

// The bit is the distance down from HighCard: HighCard tests bit 0, and a class numbered two lower
// tests bit 2, worth 4. The check before it keeps an undefined class from producing a bad shift.
// Unlike a suit mask, a mask of 0 matches no class.
bool SkillRules::IsMatchPokerRankClass(int ruleMask, RankClass rankClass) {
  if (!IsDefined(rankClass)) throw std::out_of_range("rankClass");
  return ruleMask >> (static_cast<int>(RankClass::HighCard) - static_cast<int>(rankClass)) & 1;
}

// One suit that reaches its digit is enough. Mask 3003 asks for 3 spades, then becomes 300 and 30,
// whose last digits skip hearts and diamonds, then 3 for clubs. With an addition of 1, two spades
// already pass. A digit of 0 has to be skipped, since any count would satisfy it.
bool SkillRules::IsMatchPokerSuitRule(int ruleMask, std::span<const PokerCard> cards, int additionSuitCount) {
  if (ruleMask == 0) return true;
  for (Suit suit : {Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs}) {
    const int needed = ruleMask % 10;
    if (needed != 0 && std::ranges::count(cards, suit, &PokerCard::Suit) + additionSuitCount >= needed) return true;
    ruleMask /= 10;
  }
  return false;
}

bool SkillRules::IsPosBuffLockedSkill(const PosBuffInfo& info, RowType row, const PokerHand& hand) {
  constexpr PosBuffType kBySum = PosBuffType::ImprisonSkillWhenCardPointHigher;
  constexpr PosBuffType kByClass = PosBuffType::ImprisonSkillWhenRankClassHigher;
  const std::vector<PositionBuff>& buffs = info.RowState(row);
  const auto has = [&](PosBuffType type) { return PosBuffParser::CheckHasPosBuffByType(buffs, type); };

  // The has() checks matter because a missing buff reads as 0, and a sum of 0 or more would then
  // count as locked. Of several sum limits the lowest decides: 20 and 25 lock from 20. Stronger
  // classes have lower numbers, so a class total of 5 locks hands numbered 5 or less.
  return has(PosBuffType::ImprisonSkill) ||
         (has(kBySum) &&
          EnhancedSum(hand, buffs) >= ToInt(PosBuffParser::GetPositionBuffMinValueByType(buffs, kBySum))) ||
         (has(kByClass) && WholeTotal(buffs, kByClass) >= static_cast<int>(hand.HandRankClass));
}

bool SkillRules::CanBeTriggered(int skillId) { return !Contains(kUntriggerableSkills, skillId); }

// The results keep the order of `slots`, one for each, so they can be matched by index.
std::vector<SingleHeroActivateSkillData> HeroActivateSkillDetector::GetSkillActivateData(
    std::span<const PokerCard> deck, std::span<const HeroSlot> slots, const PosBuffInfo& posBuffInfo) const {
  std::vector<SingleHeroActivateSkillData> data;
  for (const HeroSlot& slot : slots) data.push_back(GetSingleHeroActivateSkillData(deck, slot, posBuffInfo));
  return data;
}

SingleHeroActivateSkillData HeroActivateSkillDetector::GetSingleHeroActivateSkillData(
    std::span<const PokerCard> deck, const HeroSlot& slot, const PosBuffInfo& posBuffInfo) const {
  SingleHeroActivateSkillData data;
  // A slot with HeroID 0 keeps false for every row, and no skill is looked up for it.
  if (slot.Hero.HeroID == 0) return data;
  const auto hands = PokerCardTool::GetPokerHands(deck);
  for (RowType row : kRowTypes) {
    At(data.CanBeActivated, row) = IsSkillCanBeActivated(slot, row, At(hands, row), posBuffInfo.RowState(row));
  }
  return data;
}

bool HeroActivateSkillDetector::IsSkillCanBeActivated(const HeroSlot& slot, RowType row, const PokerHand& hand,
                                                      std::span<const PositionBuff> positionBuffs) const {
  const PosBuffInfo& own = playerInfo_->GetSelfInfo().PosBuffInfo;
  // The lock comes first so that it also beats a trigger buff.
  if (IsPosBuffLockedSkill(own, row, hand)) return false;
  const bool isTriggered = PosBuffParser::CheckHasPosBuffByType(positionBuffs, PosBuffType::TriggerSkill);
  // Returning here lets a trigger work for a blinded hero and without looking at the conditions.
  if (isTriggered && CanBeTriggered(slot.Hero.SkillID)) return true;
  return !HeroSlotParseTool::IsHeroHasBuff(slot, SlotBuffType::BuffBlinded) &&
         AreConditionsMet(ConditionsOf_(slot.Hero), row, hand, own.RowState(row));
}

// The braces fill SkillConditions by position, so the order must follow its fields. The last three
// are all ints there, and a swap could go unnoticed.
SkillConditions HeroActivateSkillDetector::ConditionsOf_(const HeroCard& hero) const {
  const HeroSkillData skill = heroParser_->GetHeroSkillDataBySkillId(hero.Lv, hero.SkillID);
  return {skill.RowPositionRule, skill.PokerSumRule, skill.PokerSum, skill.RankClassRuleMask, skill.SuitRuleMask};
}

}  // namespace zandrel
