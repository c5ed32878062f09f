// The combat rules of rows and skills, with the numbers worked by hand.
#include "tests/match/match_rules_test.h"

namespace zandrel::devserver {
namespace {

using enum BattleResult;
using testing::ElementsAre;

// Fixes hands, heroes and row outcomes, resolves a round and compares the result with sums that
// can be followed on paper. Start builds a new battle and opens its first round, Fight resolves it
// and stores the packet in result_, and Open begins the next. Changes to a side's state therefore
// belong between opening and fighting. The heroes left on the bench move up to the first slots, so
// a skill in slot 3 reaches row 0 in the second round.
TEST_F(MatchRulesTest, TheStrongerHandWinsEachRowAndEveryUnusedFactorIsOne) {
  Start({});
  Fight({});
  EXPECT_THAT((std::array{Row(0, 0).BattleResult, Row(0, 1).BattleResult, Row(0, 2).BattleResult}),
              ElementsAre(Lose, Win, Lose));
  // Each side starts with 13 x 200 = 2600 life and no shield. The own side loses two rows and so
  // 400 life, the enemy one row and 200.
  EXPECT_EQ(Now(), (Numbers{2200, 0, 2400, 0}));
  const RowResult& row = Row(1, 2);
  for (const float factor : {row.RowRelayAtkMulti, row.HeroAttack.RowRelayMulti, row.HeroAttack.RankClassMulti,
                             row.SkillEnhance.DamageReduction, row.SkillEnhance.HealMulti, row.RowStrike.StrikeMulti}) {
    EXPECT_EQ(factor, 1);
  }
  // The states in the packet are those before the round, so no damage shows in them yet.
  EXPECT_EQ(result_.RoundBattleStates[0].CurrentHP, 2600);

  Open();
  // 3 at the start, 3 for the new round and one for each lost row: two for the own side, one for
  // the enemy.
  EXPECT_EQ(Own().State.CurrentPokerMana, 3 + 3 + 2);
  EXPECT_EQ(Enemy().State.CurrentPokerMana, 3 + 3 + 1);
  EXPECT_EQ(Enemy().State.WinStar, 2);
  EXPECT_EQ(Own().State.SwitchPokerCount, 3);
}

TEST_F(MatchRulesTest, AGreatHandMultipliesTheAttack) {
  Start({});
  // Replaces the dealt cards after Start, which would deal the usual ones again. Three aces in
  // front triple the attack of 200.
  Own().Round.Cards = PokerCardTool::ParseCards("as ah ad 2s 3s 4d 5d 6h 9s 9d 9c 8s 8h");
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - 3 * 200);
}

// Both sides have 2000 of 2600 life and 100 shield; the own side has 5 mana and 2 win stars, the enemy 4 mana.
TEST_F(MatchRulesTest, EachSkillMovesTheNumbersAsItsTextSays) {
  // Expected is own life and shield, then the enemy's. A plain win takes 200: 100 from the shield
  // and 100 from life, which gives 1900 and 0. The skills change that sum: x1.3 makes 260, so 160
  // reach life and 1840 are left. In the +350 x 600/2600 case, 600 is the missing life and the
  // bonus is cut to 80, leaving 1820. Row is the back one unless a last value says otherwise.
  const struct {
    int Hero;
    BattleResult Outcome;
    Numbers Expected;
    int Row = 2;
  } cases[] = {
      {kPlain, Win, {2000, 100, 1900, 0}},     {10011, Win, {2000, 100, 1840, 0}},  // x1.3
      {10011, Win, {2000, 100, 1900, 0}, 0},                                        // Needs a pair.
      {10012, Lose, {1980, 0, 2000, 100}},                                          // 80 shield first
      {10013, Draw, {2100, 100, 2000, 100}},                                        // heals 100
      {10014, Lose, {1900, 0, 1970, 0}},                                            // 130 back
      {10014, Win, {2000, 100, 1900, 0}},                                           // Only on a loss.
      {10021, Win, {2000, 100, 1820, 0}},                                           // +350 x 600/2600
      {10022, Win, {2000, 100, 1760, 100}, 0},                                      // x1.2, past the shield
      {10022, Win, {2000, 100, 1900, 0}},                                           // Only in front.
      {10024, Win, {2090, 100, 1900, 0}},                                           // 45 x 2 hearts
      {10031, Win, {2000, 100, 1820, 0}},                                           // +2 x 40
      {10032, Win, {2070, 100, 1830, 0}},                                           // steals 35% of 200
      {10033, Win, {2000, 100, 1730, 0}, 0},                                        // 170 magic
      {10033, Win, {2000, 100, 1900, 0}},                                           // The sum is over 32.
      {10041, Win, {2000, 100, 1720, 0}},                                           // +3 x 60 s
      {10043, Win, {2000, 100, 1850, 0}},                                           // 50 magic; nothing burns
      {20011, Win, {2000, 100, 1860, 0}},                                           // +40% of the own shield
      {20022, Win, {2000, 100, 1840, 0}},                                           // takes 1 mana, then 20 x 3
      {20032, Win, {2000, 100, 1820, 0}},                                           // 40 off shield and life, then 200
      {20042, Lose, {2000, 180, 2000, 100}},                                        // absorbs, 40% as shield
      {20052, Win, {2100, 100, 1800, 0}},                                           // steals 100
      {30011, Win, {2000, 100, 1750, 0}},                                           // 30 x 5 mana
      {30012, Lose, {1930, 0, 2000, 100}},                                          // the enemy's attack x0.85
      {30021, Draw, {2160, 100, 2000, 100}},                                        // an odd round: heals 4 x 40
      {30031, Win, {2000, 100, 1718, 0}},                                           // 7% of 2600 team attack
      {30032, Win, {2000, 100, 1900, 0}},                                           // Not cursed.
      {30041, Lose, {1900, 0, 2000, 20}},                                           // 40% of 200 back
      {30052, Win, {2000, 100, 1700, 0}},                                           // 4 x 50 s
      {42001, Win, {2000, 140, 1860, 0}},                                           // +10% and 20 shield for each star
      {43001, Win, {2000, 100, 1800, 0}},                                           // 100 x round 1
      {44001, Win, {2000, 100, 1700, 0}},                                           // +10% of the enemy's life
  };
  for (const auto& [hero, outcome, expected, row] : cases) {
    std::vector<int> hand(kRowCount, kPlain);
    hand[row] = hero;
    Start(hand);
    // Start creates a new battle, so the wounds, mana and stars have to be set again for each
    // case.
    Wound();
    Own().State.CurrentPokerMana = 5;
    Enemy().State.CurrentPokerMana = 4;
    Own().State.WinStar = 2;
    Outcomes outcomes{Draw, Draw, Draw};
    // The other two rows stay drawn, so the numbers move through the tested hero alone.
    outcomes[row] = outcome;
    Fight(outcomes);
    EXPECT_EQ(Now(), expected) << hero << " on row " << row;
  }
}

TEST_F(MatchRulesTest, SkillsChangeMaximaManaAndSwitches) {
  // Has to be set before Start, which makes the heroes in this form.
  form_ = HeroTransState::Evolve;
  Start({30041, 30011, 20041});
  Fight({Win, Win, Draw});
  EXPECT_EQ(Enemy().State.CurrentMaxHP, 2470);
  EXPECT_EQ(Own().State.CurrentPokerMana, 3 + 1);
  EXPECT_EQ(Own().State.SwitchPokerCount, 3);
  EXPECT_EQ(Enemy().State.SwitchPokerCount, 1);

  Start({44001});
  // The lost row takes 200 of the 390 shield first. Half of the remaining 190 is 95, and 2600 - 95
  // = 2505.
  Own().State.CurrentShield = 390;
  Fight({Lose, Draw, Draw});
  EXPECT_EQ(Now(), (Numbers{2600, 190, 2505, 0}));  // Half of the shield that is left.
}

TEST_F(MatchRulesTest, ARelayRaisesTheNextRowOnly) {
  Start({20021});
  Fight({Lose, Win, Win});
  // The first value is what row 0 hands on although it lost, the second is what row 1 received.
  // Row 2 is back at a plain 200.
  EXPECT_FLOAT_EQ(Row(0, 0).RowRelayAtkMulti, 1.3f);
  EXPECT_FLOAT_EQ(Row(0, 1).HeroAttack.RowRelayMulti, 1.3f);
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - 260 - 200);
}

TEST_F(MatchRulesTest, ASealStopsASkillAndACopyTakesOne) {
  Start({20051, 30012}, {20052, 20052});
  Wound();
  Fight({Win, Lose, Draw});
  EXPECT_EQ(Row(0, 0).CopySkillInfo.CopyFrom, CopyFrom::OppoRow);
  EXPECT_EQ(Row(1, 1).SkillImprisoned, SkillImprisonedType::ByNormalSkill);
  // The copied skill steals 100 on row 0. On row 1 the enemy's 200 is cut to 170, of which the
  // shield takes 100 and life 70. The enemy's own theft there is sealed, or the own life would be
  // lower still.
  EXPECT_EQ(Now(), (Numbers{2000 + 100 - 70, 0, 1800, 0}));
}

TEST_F(MatchRulesTest, PositionBuffsActInTheNextTwoRounds) {
  Start({10034, 41001, 30022, 10043});
  Fight({Draw, Draw, Draw});
  // The buffs are recorded in the round that lays them but don't act in it, so the row's state is
  // empty and nobody is hurt.
  EXPECT_THAT(result_.RoundBattleResults[1].PosBuffInfo.RowState0, testing::IsEmpty());
  EXPECT_EQ(Count(result_.RoundBattleResults[1].PosBuffInfo.Record), 2);
  EXPECT_EQ(Enemy().State.CurrentHP, 2600);

  Open();
  Fight({Win, Draw, Draw});
  // The attack of 200 is raised by 20% on the own middle row and lowered by 15% on the enemy's
  // back row.
  EXPECT_EQ(Row(0, 1).HeroAttack.HeroAtk, 240);
  EXPECT_EQ(Row(1, 2).HeroAttack.HeroAtk, 170);
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - 50 - 200 - 200 - 50);  // Burn, attack, searing, magic.
  // The burn lasts for rounds 2 and 3 and is gone in round 4. Life is read after the opening, so
  // the loss must come from the fight itself.
  for (const int burn : {50, 0}) {
    Open();
    const int life = Enemy().State.CurrentHP;
    Fight({Draw, Draw, Draw});
    EXPECT_EQ(Enemy().State.CurrentHP, life - burn);
  }
}

TEST_F(MatchRulesTest, AParalysedHeroWinsItsRowWithoutAttacking) {
  Start({kPlain, kPlain, 30022});
  // One point more makes this hero the strongest on the bench and so the one that is paralysed.
  // From slot 4 it moves up to slot 1, the middle row.
  Enemy().State.HeroSlots[4].Hero.Attack = 201;
  Fight({Draw, Draw, Draw});
  Open();
  Fight({Lose, Lose, Draw});
  EXPECT_TRUE(HeroSlotParseTool::IsHeroHasBuff(Row(1, 1).HeroSlot, SlotBuffType::BuffParalysis));
  // Two lost rows cost 200 instead of 401, since the paralysed winner doesn't strike.
  EXPECT_EQ(Own().State.CurrentHP, 2400);
}

TEST_F(MatchRulesTest, BlessingProtectionAndBleedingTickAtTheOpenings) {
  form_ = HeroTransState::Evolve;
  Start({30051, 20012, 20011});
  Wound();
  Fight({Win, Draw, Win});
  const Numbers before = Now();
  // The own blessings add 45 life and 40 shield at three openings, so the fourth repeats the
  // third's numbers. The bleeding takes 70 at all four, counted by the round.
  for (const int ticks : {1, 2, 3, 3}) {
    Open();
    EXPECT_EQ(Now(), (Numbers{2000 + 45 * ticks, 100 + 40 * ticks, before[2] - 70 * (battle_->Round - 1), 0}));
    // Fills the own hand with copies of a plain enemy hero, so no skill of a drawn hero disturbs
    // the sums of the later rounds.
    Own().State.HeroSlots.assign(kHandHeroCount, Enemy().State.HeroSlots[0]);
    Fight({Draw, Draw, Draw});
  }
}

TEST_F(MatchRulesTest, ACurseHurtsOnTheBenchAndMarksItsHeroOnARow) {
  Start({20031, kPlain, kPlain, 20031});
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Total(Enemy(), SlotBuffType::BuffCurse), 1);

  Open();
  // Removes the curse of the first round, so that the counts set below are the whole story.
  for (HeroSlot& slot : Enemy().State.HeroSlots) slot.Buffs.clear();
  Enemy().State.HeroSlots[0].Buffs = {{SlotBuffType::BuffCurse, 2}};
  Enemy().State.HeroSlots[5].Buffs = {{SlotBuffType::BuffCurse, 1}};
  Fight({Win, Draw, Draw});
  // 2400 is what the first win left. The one curse on the bench costs 78, the attack 200, and the
  // two curses on the hero in row 0 add 40 each.
  EXPECT_EQ(Enemy().State.CurrentHP, 2400 - 78 - 200 - 2 * 40);
}

TEST_F(MatchRulesTest, AWardKeepsDebuffsOff) {
  Start({20031});
  // The same fight without this ward leaves one curse, as the test above shows.
  Enemy().State.TeamBuffs = {{TeamBuffType::TeamBuffDeBuffWard, 1, 1}};
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Total(Enemy(), SlotBuffType::BuffCurse), 0);
}

TEST_F(MatchRulesTest, AurasWorkFromTheBench) {
  Start({kPlain, kPlain, kPlain, 41001, 30042, 30032});
  Fight({Lose, Lose, Draw});
  // All three skilled heroes sit on the bench, yet the plain hero in front already strikes with
  // 200 x 1.08.
  EXPECT_EQ(Row(0, 0).HeroAttack.HeroAtk, 216);
  EXPECT_EQ(Total(Own(), SlotBuffType::BuffRevenge), 100 + 400);
  EXPECT_EQ(Total(Own(), SlotBuffType::BuffCurse), 1);

  Open();
  // The curse is what unlocks the 420 of the hero now on row 2. Without one it strikes with a
  // plain 200, as in the table of skills.
  Own().State.HeroSlots[2].Buffs = {{SlotBuffType::BuffCurse, 1}};
  Fight({Draw, Win, Win});
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - (200 + 75) - (200 + 420));
}

TEST_F(MatchRulesTest, HeroesAreDrawnComeBackAlternateAndAreCloned) {
  Start({30052, kPlain, 43001, 10042, 20051, 30021});
  // Nothing has been fought yet: the shield and the extra mana come from the opening that draws
  // the hand.
  EXPECT_EQ(Own().State.CurrentShield, 70);
  EXPECT_EQ(Own().State.CurrentPokerMana, 3 + 1);
  Fight({Win, Draw, Win});
  EXPECT_EQ(std::ranges::count(Enemy().Pile, CloneState::Clone, &HeroCard::Clone), 1);

  Open();
  // The three from the bench move up in order. 43001 was played in the first round and is back at
  // once, ahead of two plain heroes, which carry the id 10013.
  EXPECT_THAT(HeroSlotParseTool::GetHeroId(Own().State.HeroSlots),
              ElementsAre(10042, 20051, 30021, 43001, 10013, 10013));
  EXPECT_THAT(Own().State.DrawEffects, testing::IsEmpty());
  Fight({Draw, Draw, Draw});
  // The first round cost the own side nothing, so the 70 are still there. In an odd round the same
  // 4 x 40 would heal instead.
  EXPECT_EQ(Own().State.CurrentShield, 70 + 4 * 40);  // The even round's branch.
}

}  // namespace
}  // namespace zandrel::devserver
