// Whether a hero's skill would fire on a row. The client only lights heroes up by it; the server decides.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "battle/model/records/battle_state.h"
#include "framework/inject/inject.h"

namespace zandrel {

class HeroParser;
class PlayerInfoProtocolModel;

// The conditions of a skill that a player can see to while arranging.
struct SkillConditions {
  zandrel::RowPositionRule RowPositionRule{};
  zandrel::PokerSumRule PokerSumRule{};
  int PokerSum = 0;
  int RankClassRuleMask = 0;  // A bit for each class: HighCard 1 to StraightFlush 256.
  int SuitRuleMask = 0;       // A digit for each suit, spades last: 3003 is three clubs or three spades.
};

struct SkillRules {
  // A comparison with the opponent's sum counts as met. `rowBuffs` may raise the sum and the suit counts.
  static bool AreConditionsMet(const SkillConditions& skill, RowType row, const PokerHand& hand,
                               std::span<const PositionBuff> rowBuffs);
  static bool IsMatchPokerRankClass(int ruleMask, RankClass rankClass);
  static bool IsMatchPokerSuitRule(int ruleMask, std::span<const PokerCard> cards, int additionSuitCount);
  static bool IsPosBuffLockedSkill(const PosBuffInfo& info, RowType row, const PokerHand& hand);
  // Whether a TriggerSkill buff fires the skill whatever its conditions.
  static bool CanBeTriggered(int skillId);
};

struct SingleHeroActivateSkillData {
  std::array<bool, kRowCount> CanBeActivated{};
};

class HeroActivateSkillDetector : public SkillRules {
 public:
  std::vector<SingleHeroActivateSkillData> GetSkillActivateData(std::span<const PokerCard> deck,
                                                                std::span<const HeroSlot> slots,
                                                                const PosBuffInfo& posBuffInfo) const;
  SingleHeroActivateSkillData GetSingleHeroActivateSkillData(std::span<const PokerCard> deck, const HeroSlot& slot,
                                                             const PosBuffInfo& posBuffInfo) const;
  // Only a trigger is taken from `positionBuffs`; locks and bonuses come from the player's recorded buffs.
  bool IsSkillCanBeActivated(const HeroSlot& slot, RowType row, const PokerHand& hand,
                             std::span<const PositionBuff> positionBuffs) const;

 private:
  SkillConditions ConditionsOf_(const HeroCard& hero) const;

  Inject<HeroParser> heroParser_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
};

}  // namespace zandrel
