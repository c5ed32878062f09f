// Every expected number here is worked out by hand: the local server shares the engine, so it can't check it.
// How the engine converts the cards, life, mana, rounds and seconds into values; the effects are in
// value_engine_effects_test.cpp.
#include "battle/result/engine/value_engine.h"

#include <gmock/gmock.h>

#include "tests/battle/result/value_engine_row.h"

namespace zandrel {
namespace {

using enum EffectType;
using Row = ValueEngineRow;

// Attack factors multiply the 120 at the start: 1.5 adds 60, while 0.25 keeps 30 and so takes 90.
// Magic attack and mana drop the fraction, 12.9 becoming 12, but the shield keeps its 30.5. Losing
// 20 mana and gaining 5 gives -8, because the two are netted before the floor at 0; stopping at 0
// in between would have left 5, a change of -3. Stealing 3 switches yields 1, which is all the
// enemy has. The last case holds effects that must leave no trace here, among them a type outside
// the enum.
TEST(ValueEngine, BasicEffects) {
  // Each case lists its effects as type and value, then the outcome. A formula in brackets ends in
  // "!" if it is shown even at 0, which the plain magic attack and life steal here are not.
  CheckValueEngine({
      {{{IncAtk, 1.5f}}, "GeneralAtk 60"},
      {{{DecAtk, 0.25f}}, "GeneralAtk -90, weakened"},
      {{{AddShield, 30.5f}}, "Shield 30.5"},
      {{{Healing, 900}}, "Hp 500"},
      {{{MagicAttack, 12.9f}}, "MagicAtk 12, [12]"},
      {{{LifeSteal, 7}, {LifeSteal, 5}}, "LifeStealAtk 12, [7 + 5]"},
      {{{IncPokerMana, 2.9f}}, "PokerMana 2"},
      {{{DecPokerMana, 2.9f}}, "PokerMana -2"},
      {{{DecPokerMana, 20}, {IncPokerMana, 5}}, "PokerMana -8"},
      {{{WeakenOppoMagicAttack, 1}}, "dampens"},
      {{{PierceAttack, 0}}, "pierces"},
      {{{SwitchPoker, 2}}, "SwitchPokerAmount 2"},
      {{{DecOppoSwitchPoker, 2}}, "SwitchPokerAmount -2"},
      {{{StealOppoSwitchPoker, 3}}, "SwitchPokerAmount 1, enemy SwitchPokerAmount -1"},
      // (120 + 10 + 5) x 1.5 x 2, whatever the order.
      {{{IncAtk, 1.5f}, {HandSumAttack, 0.5f}, {IncAtk, 2}, {HandSumAttack, 0.25f}}, "GeneralAtk 285"},
      {{{AddRowRelayAtk, 2}, {Imprison, 1}, {DrawEffectHeal, 50}, {EffectType{-7}, 1}}, ""},
  });
}

// The row has a card sum of 21 and 4 cards for the suit count. Attack drops the fraction, so 21 x
// 1.5 adds 31, while the shield gets the full 31.5. The multiplying suit effect works on the
// attack as well: 120 x 0.25 x 4 = 120. The mana loss counts the enemy's 3 instead, and takes them
// from the own mana, 8 to 5.
TEST(ValueEngine, ConvertsTheCards) {
  CheckValueEngine({
      {{{HandSumAttack, 1.5f}}, "GeneralAtk 31"},
      {{{HandSumShield, 1.5f}}, "Shield 31.5"},
      {{{HandSumHealing, 2}}, "Hp 42"},
      {{{HandSumMagicAttack, 2}, {HandSumMagicAttack, 0.5f}}, "MagicAtk 52, [21 x 2 + (21 x 0.50)!]"},
      {{{HandSumLifeSteal, 1}}, "LifeStealAtk 21, [21 x 1!]"},
      {{{SuitCountIncSelfAtk, 10}}, "GeneralAtk 40"},
      {{{SuitCountMulSelfAtk, 0.25f}}, "GeneralAtk 120"},
      {{{SuitCountMagicAtk, 10}}, "MagicAtk 40, [4 x 10!]"},
      {{{SuitCountLifeSteal, 1}}, "LifeStealAtk 4, [4 x 1!]"},
      {{{SuitCountSelfHP, 10}}, "Hp 40"},
      {{{SuitCountSelfShield, 10}}, "Shield 40"},
      {{{SuitCountMana, 1}}, "PokerMana 4"},
      {{{SuitCountDecMana, 1}}, "PokerMana -3"},
  });
}

// The own life counts by the share that is missing, 1 - 1500 / 2000 = 0.25, so 102 gives 25.5 and
// adds 25. The enemy's life counts by what is left: 3001 x 0.5 drops to 1500. A missing share that
// yields less than 1 is raised to 1, as with the shield, where 2 x 0.25 = 0.5.
TEST(ValueEngine, ConvertsLifeShieldAndAttack) {
  // Effects fed by the team's attack of 333 also raise the "team" flag, and drop the fraction for
  // the shield too: 166.5 becomes 166.
  CheckValueEngine({
      {{{SelfHPPercentIncAttack, 102}}, "GeneralAtk 25"},
      {{{SelfHPPercentMultiAttack, 2}}, "GeneralAtk 60"},
      {{{SelfHPPercentMagicAttack, 400}}, "MagicAtk 100, [0.25 x 400!]"},
      {{{SelfHPPercentHealing, 402}}, "Hp 100"},
      {{{SelfHPPercentAddShield, 2}}, "Shield 1"},
      {{{SelfHPPercentLifeSteal, 7}}, "LifeStealAtk 1, [1!]"},
      {{{OppoHPPercentIncAttack, 0.5f}}, "GeneralAtk 1500"},
      {{{OppoHPPercentMagicAttack, 0.25f}}, "MagicAtk 750, [3001 x 0.25!]"},
      {{{OppoHPPercentAddShield, 0.125f}}, "Shield 375"},
      {{{HeroAtkMulSelfHP, 0.5f}}, "Hp 60"},
      {{{HeroAtkMulSelfShield, 2}}, "Shield 240"},
      {{{HeroAtkMulMagicAtk, 0.5f}}, "MagicAtk 60, [0.50 x 120!]"},
      {{{HeroAtkMulLifeSteal, 1}}, "LifeStealAtk 120, [120!]"},
      {{{ShieldToMagicAttack, 1}}, "MagicAtk 400, [400 x 1!]"},
      {{{ShieldToLifeSteal, 0.5f}}, "LifeStealAtk 200, [400 x 0.50!]"},
      {{{ShieldToHeal, 0.25f}}, "Hp 100"},
      {{{ShieldToReflect, 2}}, "ReflectAtk 800, [400 x 2!]"},
      {{{TeamAtkToMagicAtk, 0.5f}}, "MagicAtk 166, [333 x 0.50], team"},
      {{{TeamAtkToLifeSteal, 1}}, "LifeStealAtk 333, [333 x 1], team"},
      {{{TeamAtkToReflect, 2}}, "ReflectAtk 666, [333 x 2], team"},
      {{{TeamAtkToSelfAppendAtk, 0.5f}}, "GeneralAtk 166, team"},
      {{{TeamAtkToSelfHP, 0.5f}}, "Hp 166, team"},
      {{{TeamAtkToSelfShield, 0.5f}}, "Shield 166, team"},
  });
  // At full life the missing share is 0. The added attack still comes to its minimum of 1, but the
  // multiplying effect has no such minimum and changes nothing.
  CheckValueEngine({{{{SelfHPPercentIncAttack, 100}}, "GeneralAtk 1"}, {{{SelfHPPercentMultiAttack, 2}}, ""}},
                   [](Row& row) { row.Self.Hp.SetAllValue(2000); });
  // In single precision 1 - 1200 / 2000 falls just short of 0.4.
  CheckValueEngine({{{{SelfHPPercentHealing, 500}}, "Hp 199"}}, [](Row& row) { row.Self.Hp.SetAllValue(1200); });
}

// Own mana is 8 and the enemy's 14; own stars are 2 and the enemy's 5. A star lost in the same row
// counts before the stars are converted, even if its effect is listed later: 2 - 1 = 1 star x 30
// gives 30, not 60. Losing mana by stars goes by the enemy's 5, and the flag is then raised on the
// enemy's side.
TEST(ValueEngine, ConvertsManaRevengeAndStars) {
  // The formula puts the factor 1 ahead of 0.5 although it is listed second. Whether a factor of 1
  // is written out depends on the effect: mana as magic attack shows a bare 8, but as a
  // counterattack "8 x 1".
  CheckValueEngine({
      {{{ManaToSelfAtk, 5}}, "GeneralAtk 40"},
      {{{ManaToMagicAtk, 0.5f}, {ManaToMagicAtk, 1}}, "MagicAtk 12, [8 + (8 x 0.50)!]"},
      {{{ManaToLifeSteal, 3}}, "LifeStealAtk 24, [8 x 3!]"},
      {{{ManaToSelfHP, 5}}, "Hp 40"},
      {{{ManaToShield, 5}}, "Shield 40"},
      {{{ManaToCounterAttack, 1}}, "ReflectAtk 8, [8 x 1!]"},
      {{{OppoManaToSelfAtk, 5}}, "GeneralAtk 70"},
      {{{OppoManaToMagicAtk, 1}}, "MagicAtk 14, [14!]"},
      {{{OppoManaToLifeSteal, 3}}, "LifeStealAtk 42, [14 x 3!]"},
      {{{OppoManaToSelfHP, 5}}, "Hp 70"},
      {{{OppoManaToShield, 5}}, "Shield 70"},
      {{{OppoManaToCounterAttack, 1}}, "ReflectAtk 14, [14 x 1!]"},
      {{{ConvertRevengeToMagicAttack, 1}}, "MagicAtk 50, [50 x 1!], revenge"},
      {{{ConvertRevengeToLifeSteal, 2}}, "LifeStealAtk 100, [50 x 2!], revenge"},
      {{{ConvertRevengeToAppendATK, 2}}, "GeneralAtk 100, revenge"},
      {{{ConvertRevengeToHeal, 3}}, "Hp 150, revenge"},
      {{{WinStarIncAtk, 10}}, "GeneralAtk 20, stars"},
      {{{WinStarMulAtk, 0.25f}}, "GeneralAtk 60, stars"},
      {{{WinStarMulMagicAtk, 1}}, "MagicAtk 2, [2!], stars"},
      {{{WinStarMulLifeSteal, 30}, {DecWinStar, 1}}, "LifeStealAtk 30, WinStar -1, [1 x 30!], stars"},
      {{{WinStarIncSelfHP, 10}}, "Hp 20, stars"},
      {{{WinStarIncSelfShield, 10}}, "Shield 20, stars"},
      {{{WinStarIncMana, 2}}, "PokerMana 4, stars"},
      {{{WinStarDecMana, 1}}, "PokerMana -5, enemy stars"},
      {{{WinStarAddSwitchCard, 1}}, "SwitchPokerAmount 2, stars"},
  });
}

// The round is 3 of 5. The multiplying effects use the 3: 120 x 0.25 x 3 = 90. The 60 from 100 and
// the 30 from 50 are three fifths of the effect's value. For seconds, the own side counts the 30
// that remain, but the enemy's side the 11 that have passed.
TEST(ValueEngine, ConvertsRoundsAndSeconds) {
  // Formulas with rounds put the effect's value first, "10 x 3", while those with seconds put the
  // seconds first, "30 x 1".
  CheckValueEngine({
      {{{RoundNumIncSelfAtk, 10}}, "GeneralAtk 30"},
      {{{RoundNumMulSelfAtk, 0.25f}}, "GeneralAtk 90"},
      {{{RoundNumMulMagicAtk, 10}}, "MagicAtk 30, [10 x 3!]"},
      {{{RoundNumMulLifeSteal, 1}}, "LifeStealAtk 3, [1 x 3!]"},
      {{{RoundNumMulSelfHP, 10}}, "Hp 30"},
      {{{RoundNumMulSelfShield, 10}}, "Shield 30"},
      {{{RoundNumIncMana, 2}}, "PokerMana 6"},
      {{{RoundNumDecMana, 2}}, "PokerMana -6"},
      {{{RoundNumDecSelfAtk, 100}}, "GeneralAtk 60"},
      {{{RoundNumDivSelfAtk, 100}}, ""},
      {{{RoundNumDivMagicAtk, 100}}, "MagicAtk 60, [60!]"},
      {{{RoundNumDivLifeSteal, 50}}, "LifeStealAtk 30, [30!]"},
      {{{RoundNumDivSelfHP, 50}}, "Hp 30"},
      {{{RoundNumDivSelfShield, 50}}, "Shield 30"},
      {{{SelfDeploySecondsIncAtk, 2}}, "GeneralAtk 60"},
      {{{SelfDeploySecondsMagicAtk, 1}}, "MagicAtk 30, [30 x 1!]"},
      {{{SelfDeploySecondsLifeSteal, 2}}, "LifeStealAtk 60, [30 x 2!]"},
      {{{SelfDeploySecondsIncSelfHP, 2}}, "Hp 60"},
      {{{SelfDeploySecondsIncSelfShield, 2}}, "Shield 60"},
      {{{SelfDeploySecondsReflect, 2}}, "ReflectAtk 60, [30 x 2!]"},
      {{{OppoDeploySecondsIncAtk, 2}}, "GeneralAtk 22"},
      {{{OppoDeploySecondsMagicAtk, 1}}, "MagicAtk 11, [11 x 1!]"},
      {{{OppoDeploySecondsLifeSteal, 2}}, "LifeStealAtk 22, [11 x 2!]"},
      {{{OppoDeploySecondsIncSelfHP, 2}}, "Hp 22"},
      {{{OppoDeploySecondsIncSelfShield, 2}}, "Shield 22"},
      {{{OppoDeploySecondsReflect, 2}}, "ReflectAtk 22, [11 x 2!]"},
  });
}

}  // namespace
}  // namespace zandrel
