// The combat rules, with the numbers worked by hand. Every hero has 200 attack, 200 life and 30 shield.
#include <gmock/gmock.h>

#include "battle/model/records/server_packets.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "devserver/battle/rules/arcanes.h"
#include "devserver/battle/rules/clash.h"
#include "devserver/battle/rules/lasting_effects.h"
#include "devserver/battle/rules/round_opening.h"
#include "devserver/decks/arcanes.h"

namespace zandrel::devserver {
namespace {

using enum BattleResult;
using testing::ElementsAre;
using Outcomes = std::array<std::optional<BattleResult>, kRowCount>;
using Numbers = std::array<int, 4>;  // Own life and shield, then the enemy's.

constexpr int kPlain = 0;  // A hero without a skill.
// The back row is a straight with a sum of 40, two hearts and two clubs; the front row's sum is 9.
constexpr const char* kOwnDeal = "2s 3s 4d ks kd 5d 2d 3h 6h 7h 8c 9c ts";
constexpr const char* kEnemyDeal = "2c 3c 5h qs qd 4s 6s 7s 7d 8d 9h tc jc";

class MatchRulesTest : public testing::Test {
 protected:
  // The heroes are the hand's first slots; the rest of each deck is plain.
  void Start(std::vector<int> own, std::vector<int> enemy = {}) {
    for (const int index : kPlayerIndexes) {
      std::vector<int>& ids = index == 0 ? own : enemy;
      ids.resize(13, kPlain);
      Loadout& loadout = At(setup_.Loadouts, index);
      loadout.IsDrawnInOrder = true;
      loadout.Deck.Heroes.clear();
      for (const int id : ids) loadout.Deck.Heroes.push_back(Hero(id));
    }
    battle_.emplace(rules_, setup_, 1);
    Open();
  }

  BattleHero Hero(int id) const {
    BattleHero hero = catalog_.MakeBattleHero(id == kPlain ? 10013 : id, 1, 1, form_);
    if (id == kPlain) hero.Skill = catalog_.Skill(80001);
    hero.Attack = hero.Hp = 200;
    hero.Shield = 30;
    return hero;
  }

  void Open() {
    Own().Fixed.Deal = PokerCardTool::ParseCards(kOwnDeal);
    Enemy().Fixed.Deal = PokerCardTool::ParseCards(kEnemyDeal);
    OpenRound(*battle_);
  }

  void Wound() {
    for (Side& side : battle_->Sides) {
      side.State.CurrentHP = 2000;
      side.State.CurrentShield = 100;
    }
  }

  // Both put their first three heroes on the rows. The own side has 60 s left, the enemy 40.
  void Fight(Outcomes outcomes, std::array<int, kRowCount> ownHeroes = {0, 1, 2}) {
    Own().Fixed.Outcomes = outcomes;
    ASSERT_TRUE(FinishArrangement(Own(), std::vector(Own().Round.Cards), ownHeroes, 60));
    ASSERT_TRUE(FinishArrangement(Enemy(), std::vector(Enemy().Round.Cards), std::array{0, 1, 2}, 40));
    result_ = ResolveRound(*battle_);
  }

  void Carry(int index, ArcaneIDType id) { At(setup_.Loadouts, index).Deck.Arcane = boosts_.ArcaneEffect(id, 1); }
  Side& Own() { return (*battle_)[0]; }
  Side& Enemy() { return (*battle_)[1]; }
  const RowResult& Row(int index, int row) const { return At(At(result_.RoundBattleResults, index).RowResults, row); }
  Numbers Now() {
    return {Own().State.CurrentHP, Own().State.CurrentShield, Enemy().State.CurrentHP, Enemy().State.CurrentShield};
  }
  static int Total(const Side& side, SlotBuffType type) {
    int total = 0;
    for (const HeroSlot& slot : side.State.HeroSlots)
      total += HeroSlotParseTool::GetHeroBuffValueByAddMethod(slot, type);
    return total;
  }

  HeroCatalog catalog_;
  BoostCatalog boosts_;
  Rulebook rules_{catalog_};
  BattleSetup setup_;
  HeroTransState form_ = HeroTransState::Normal;
  std::optional<Battle> battle_;
  RoundBattleResultPacket result_;
};

TEST_F(MatchRulesTest, TheStrongerHandWinsEachRowAndEveryUnusedFactorIsOne) {
  Start({});
  Fight({});
  EXPECT_THAT((std::array{Row(0, 0).BattleResult, Row(0, 1).BattleResult, Row(0, 2).BattleResult}),
              ElementsAre(Lose, Win, Lose));
  EXPECT_EQ(Now(), (Numbers{2200, 0, 2400, 0}));
  const RowResult& row = Row(1, 2);
  for (const float factor : {row.RowRelayAtkMulti, row.HeroAttack.RowRelayMulti, row.HeroAttack.RankClassMulti,
                             row.SkillEnhance.DamageReduction, row.SkillEnhance.HealMulti, row.RowStrike.StrikeMulti}) {
    EXPECT_EQ(factor, 1);
  }
  EXPECT_EQ(result_.RoundBattleStates[0].CurrentHP, 2600);

  Open();
  EXPECT_EQ(Own().State.CurrentPokerMana, 3 + 3 + 2);
  EXPECT_EQ(Enemy().State.CurrentPokerMana, 3 + 3 + 1);
  EXPECT_EQ(Enemy().State.WinStar, 2);
  EXPECT_EQ(Own().State.SwitchPokerCount, 3);
}

TEST_F(MatchRulesTest, AGreatHandMultipliesTheAttack) {
  Start({});
  Own().Round.Cards = PokerCardTool::ParseCards("as ah ad 2s 3s 4d 5d 6h 9s 9d 9c 8s 8h");
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - 3 * 200);
}

// Both sides have 2000 of 2600 life and 100 shield; the own side has 5 mana and 2 win stars, the enemy 4 mana.
TEST_F(MatchRulesTest, EachSkillMovesTheNumbersAsItsTextSays) {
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
    Wound();
    Own().State.CurrentPokerMana = 5;
    Enemy().State.CurrentPokerMana = 4;
    Own().State.WinStar = 2;
    Outcomes outcomes{Draw, Draw, Draw};
    outcomes[row] = outcome;
    Fight(outcomes);
    EXPECT_EQ(Now(), expected) << hero << " on row " << row;
  }
}

TEST_F(MatchRulesTest, SkillsChangeMaximaManaAndSwitches) {
  form_ = HeroTransState::Evolve;
  Start({30041, 30011, 20041});
  Fight({Win, Win, Draw});
  EXPECT_EQ(Enemy().State.CurrentMaxHP, 2470);
  EXPECT_EQ(Own().State.CurrentPokerMana, 3 + 1);
  EXPECT_EQ(Own().State.SwitchPokerCount, 3);
  EXPECT_EQ(Enemy().State.SwitchPokerCount, 1);

  Start({44001});
  Own().State.CurrentShield = 390;
  Fight({Lose, Draw, Draw});
  EXPECT_EQ(Now(), (Numbers{2600, 190, 2505, 0}));  // Half of the shield that is left.
}

TEST_F(MatchRulesTest, ARelayRaisesTheNextRowOnly) {
  Start({20021});
  Fight({Lose, Win, Win});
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
  EXPECT_EQ(Now(), (Numbers{2000 + 100 - 70, 0, 1800, 0}));
}

TEST_F(MatchRulesTest, PositionBuffsActInTheNextTwoRounds) {
  Start({10034, 41001, 30022, 10043});
  Fight({Draw, Draw, Draw});
  EXPECT_THAT(result_.RoundBattleResults[1].PosBuffInfo.RowState0, testing::IsEmpty());
  EXPECT_EQ(Count(result_.RoundBattleResults[1].PosBuffInfo.Record), 2);
  EXPECT_EQ(Enemy().State.CurrentHP, 2600);

  Open();
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Row(0, 1).HeroAttack.HeroAtk, 240);
  EXPECT_EQ(Row(1, 2).HeroAttack.HeroAtk, 170);
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - 50 - 200 - 200 - 50);  // Burn, attack, searing, magic.
  for (const int burn : {50, 0}) {
    Open();
    const int life = Enemy().State.CurrentHP;
    Fight({Draw, Draw, Draw});
    EXPECT_EQ(Enemy().State.CurrentHP, life - burn);
  }
}

TEST_F(MatchRulesTest, AParalysedHeroWinsItsRowWithoutAttacking) {
  Start({kPlain, kPlain, 30022});
  Enemy().State.HeroSlots[4].Hero.Attack = 201;
  Fight({Draw, Draw, Draw});
  Open();
  Fight({Lose, Lose, Draw});
  EXPECT_TRUE(HeroSlotParseTool::IsHeroHasBuff(Row(1, 1).HeroSlot, SlotBuffType::BuffParalysis));
  EXPECT_EQ(Own().State.CurrentHP, 2400);
}

TEST_F(MatchRulesTest, BlessingProtectionAndBleedingTickAtTheOpenings) {
  form_ = HeroTransState::Evolve;
  Start({30051, 20012, 20011});
  Wound();
  Fight({Win, Draw, Win});
  const Numbers before = Now();
  for (const int ticks : {1, 2, 3, 3}) {
    Open();
    EXPECT_EQ(Now(), (Numbers{2000 + 45 * ticks, 100 + 40 * ticks, before[2] - 70 * (battle_->Round - 1), 0}));
    Own().State.HeroSlots.assign(kHandHeroCount, Enemy().State.HeroSlots[0]);
    Fight({Draw, Draw, Draw});
  }
}

TEST_F(MatchRulesTest, ACurseHurtsOnTheBenchAndMarksItsHeroOnARow) {
  Start({20031, kPlain, kPlain, 20031});
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Total(Enemy(), SlotBuffType::BuffCurse), 1);

  Open();
  for (HeroSlot& slot : Enemy().State.HeroSlots) slot.Buffs.clear();
  Enemy().State.HeroSlots[0].Buffs = {{SlotBuffType::BuffCurse, 2}};
  Enemy().State.HeroSlots[5].Buffs = {{SlotBuffType::BuffCurse, 1}};
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Enemy().State.CurrentHP, 2400 - 78 - 200 - 2 * 40);
}

TEST_F(MatchRulesTest, AWardKeepsDebuffsOff) {
  Start({20031});
  Enemy().State.TeamBuffs = {{TeamBuffType::TeamBuffDeBuffWard, 1, 1}};
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Total(Enemy(), SlotBuffType::BuffCurse), 0);
}

TEST_F(MatchRulesTest, AurasWorkFromTheBench) {
  Start({kPlain, kPlain, kPlain, 41001, 30042, 30032});
  Fight({Lose, Lose, Draw});
  EXPECT_EQ(Row(0, 0).HeroAttack.HeroAtk, 216);
  EXPECT_EQ(Total(Own(), SlotBuffType::BuffRevenge), 100 + 400);
  EXPECT_EQ(Total(Own(), SlotBuffType::BuffCurse), 1);

  Open();
  Own().State.HeroSlots[2].Buffs = {{SlotBuffType::BuffCurse, 1}};
  Fight({Draw, Win, Win});
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - (200 + 75) - (200 + 420));
}

TEST_F(MatchRulesTest, HeroesAreDrawnComeBackAlternateAndAreCloned) {
  Start({30052, kPlain, 43001, 10042, 20051, 30021});
  EXPECT_EQ(Own().State.CurrentShield, 70);
  EXPECT_EQ(Own().State.CurrentPokerMana, 3 + 1);
  Fight({Win, Draw, Win});
  EXPECT_EQ(std::ranges::count(Enemy().Pile, CloneState::Clone, &HeroCard::Clone), 1);

  Open();
  EXPECT_THAT(HeroSlotParseTool::GetHeroId(Own().State.HeroSlots),
              ElementsAre(10042, 20051, 30021, 43001, 10013, 10013));
  EXPECT_THAT(Own().State.DrawEffects, testing::IsEmpty());
  Fight({Draw, Draw, Draw});
  EXPECT_EQ(Own().State.CurrentShield, 70 + 4 * 40);  // The even round's branch.
}

TEST_F(MatchRulesTest, WinningEveryRowStrikesAndTheStrikeArcaneWorksForEitherSide) {
  Start({});
  Fight({Win, Win, Win});
  EXPECT_EQ(Now(), (Numbers{2600, 0, 1400, 0}));

  for (const int index : kPlayerIndexes) Carry(index, ArcaneIDType::EnhanceStrikeAttack);
  Start({});
  for (Side& side : battle_->Sides) side.State.CurrentPokerMana = 11;
  Fight({Win, Win, Win});
  EXPECT_EQ(Enemy().State.CurrentHP, 2000 - 780);
  EXPECT_NEAR(Own().State.CurrentHP, 2600 - 234, 1);
  for (Side& side : battle_->Sides) EXPECT_EQ(side.State.CurrentPokerMana, 1);
}

TEST_F(MatchRulesTest, ABattleEndsAtTheFirstDeathOrByLifeAfterTheLastRound) {
  Start({10014});
  Own().State.CurrentHP = 200;
  Fight({Lose, Win, Win});
  EXPECT_EQ(battle_->Outcome, Lose);
  EXPECT_EQ(Now(), (Numbers{0, 0, 2600, 0}));  // The dead don't strike back.

  setup_.MaxRound = 1;
  for (const BattleResult outcome : {Win, Lose, Draw}) {
    Start({});
    Fight({outcome, Draw, Draw});
    EXPECT_EQ(battle_->ResultOf(0), outcome);
    EXPECT_EQ(battle_->ResultOf(1), Reversed(outcome));
  }
}

TEST_F(MatchRulesTest, AMonsterKeepsItsLifeAndFallsWithItsStronghold) {
  setup_.Stronghold = {.Mode = BattleStrongholdState::kImmortalMonsterMode, .StrongholdRemainOccupancy = 400};
  Start({});
  Fight({Win, Draw, Draw});
  EXPECT_FALSE(battle_->IsOver());
  Open();
  Fight({Win, Draw, Draw});
  EXPECT_EQ(Enemy().State.CurrentHP, 2600);
  EXPECT_EQ(battle_->Outcome, Win);
}

TEST_F(MatchRulesTest, TalentsRaiseTheTeamAndFireAtTheirMoments) {
  const std::pair<MasteryEffectType, float> talents[] = {{MasteryEffectType::IncHeroBaseAtk, 0.1f},
                                                         {MasteryEffectType::IncTeamHP, 0.5f},
                                                         {MasteryEffectType::IncRow2Atk, 0.25f},
                                                         {MasteryEffectType::InitialShield, 120},
                                                         {MasteryEffectType::SwitchCardToChargeShield, 15},
                                                         {MasteryEffectType::DecOppoPokerManaWhenStrike, 2}};
  for (const auto& [type, value] : talents) At(setup_.Loadouts[0].Deck.Mastery.Values, type) = value;
  Start({});
  EXPECT_EQ(Count(SwitchCards(*battle_, 0, 1)), 2);
  AbandonSwitch(Own());
  EXPECT_EQ(Now(), (Numbers{3900, 135, 2600, 0}));
  Fight({Win, Win, Win});
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - (220 + 220 + 275) - 660);
  Open();
  EXPECT_EQ(Enemy().State.CurrentPokerMana, 3 - 2 + 3 + 3);
}

TEST_F(MatchRulesTest, EachArcaneIsPaidForAndDoesItsWorkOnceInARound) {
  using enum ArcaneIDType;
  const auto extra = [this](int index) { return At(Own().Round.Cards, kDeckCardCount + index); };
  const auto rowsWith = [this](PosBuffType type) {
    return std::ranges::count_if(kRowTypes, [&](RowType row) {
      return FindBy(Own().State.PosBuffInfo.RowState(row), &PositionBuff::EffectType, type) != nullptr;
    });
  };
  const struct {
    ArcaneIDType Id;
    int Header;
    std::function<bool()> HasWorked;
  } cases[] = {
      {AdditionalPoker, 30, [&] { return Count(Own().Round.Cards) == 14; }},
      {AdditionalPair, 30, [&] { return extra(0).Rank == extra(1).Rank; }},
      {AdditionalHighPoker, 30, [&] { return extra(0).Points() >= 11; }},
      {IncAllHeroAtk, 31, [&] { return Fight({}), Row(0, 0).HeroAttack.HeroAtk == 240; }},
      {DecAllHeroAtk, 32, [&] { return Fight({}), Row(1, 0).HeroAttack.HeroAtk == 160; }},
      {Heal, 33, [&] { return Own().State.CurrentHP == 2260; }},
      {AddShield, 34, [&] { return Own().State.CurrentShield == 300; }},
      {AddSwitchCard, 35, [&] { return Own().State.SwitchPokerCount == 4; }},
      {SwitchPokerHand, 36, [&] { return !Contains(Own().Round.Cards, PokerCard::Parse("2s")); }},
      {PickPokerCard, 37,
       [&] {
         return ReturnCards(Own(), std::array{extra(0), extra(2)}) && Count(Own().Round.Cards) == 14;
       }},
      {AppreciateMana, 38, [&] { return Own().State.CurrentPokerMana == 50 - 7 + 10; }},
      {AddTriggerSkillPositionBuff, 39, [&] { return rowsWith(PosBuffType::TriggerSkill) == 1; }},
      {AddBarrierPositionBuff, 39,
       [&] {
         return Fight({Lose, Lose, Lose}), Own().State.CurrentHP == 2100 - 400 - 600;
       }},
  };
  for (const auto& [id, header, hasWorked] : cases) {
    SCOPED_TRACE(EnumName(id));
    Carry(0, id);
    Start({});
    Wound();
    EXPECT_THAT(LaunchArcane(*battle_, 0), testing::IsEmpty());
    Own().State.CurrentPokerMana = 50;
    const Reports reports = LaunchArcane(*battle_, 0);
    ASSERT_EQ(Count(reports), 1);
    EXPECT_EQ(reports[0].ForMover.Header, header);
    EXPECT_THAT(reports[0].ForOpponent.Json, testing::Not(testing::HasSubstr("Suit")));
    EXPECT_EQ(Own().State.CurrentPokerMana, 50 - Own().Arcane.CostPower + (id == AppreciateMana ? 10 : 0));
    EXPECT_THAT(LaunchArcane(*battle_, 0), testing::IsEmpty());
    EXPECT_TRUE(hasWorked());
  }

  Carry(0, AddCurseToOppo);
  Start({});
  Own().State.CurrentPokerMana = 12;
  EXPECT_THAT(LaunchArcane(*battle_, 0), testing::IsEmpty());
  Fight({});
  EXPECT_EQ(Own().State.CurrentPokerMana, 0);
  EXPECT_EQ(Total(Enemy(), SlotBuffType::BuffCurse), 1);
}

TEST_F(MatchRulesTest, OnlyALegalArrangementOfHeldCardsAndFreeHeroesIsTaken) {
  Start({});
  Own().State.HeroSlots[5].Buffs = {{SlotBuffType::BuffLockSlot, 1}};
  Own().State.HeroSlots[2].Buffs = {{SlotBuffType::BuffMad, 2}};
  const std::pair<const char*, std::vector<int>> refused[] = {
      {"2s 3s 4d 6h 7h 8c 9c ts ks kd 5d 2d 3h", {0, 1, 2}},  // The middle beats the back.
      {"2s 3s 4d ks kh 5d 2d 3h 6h 7h 8c 9c ts", {0, 1, 2}},  // Never dealt.
      {"2s 2s 4d ks kd 5d 2d 3h 6h 7h 8c 9c ts", {0, 1, 2}},
      {"2s 3s 4d", {0, 1, 2}},
      {kOwnDeal, {0, 0, 2}},
      {kOwnDeal, {0, 6, 2}},
      {kOwnDeal, {0, 1}},
      {kOwnDeal, {5, 1, 2}},
      {kOwnDeal, {2, 1, 0}}};
  for (const auto& [cards, heroes] : refused) {
    EXPECT_FALSE(FinishArrangement(Own(), PokerCardTool::ParseCards(cards), heroes, 0)) << cards;
  }

  EXPECT_TRUE(NoteArrangement(Own(), PokerCardTool::ParseCards(refused[0].first), std::array{2, 4, -1}));
  ForceArrangement(*battle_, 0);
  EXPECT_TRUE(PokerCardTool::CheckDeckIsLegal(Own().Round.Cards));
  EXPECT_THAT(Own().Round.Heroes, ElementsAre(0, 4, 2));
}

TEST_F(MatchRulesTest, ASwitchLendsCardsUntilAsManyComeBack) {
  Start({});
  EXPECT_THAT(SwitchCards(*battle_, 0, 3), testing::IsEmpty());
  Own().Fixed.Draws = PokerCardTool::ParseCards("as ah");
  EXPECT_EQ(Count(SwitchCards(*battle_, 0, 2)), 1);
  EXPECT_FALSE(ReturnCards(Own(), PokerCardTool::ParseCards("2s")));
  EXPECT_FALSE(ReturnCards(Own(), PokerCardTool::ParseCards("2s qs")));
  EXPECT_TRUE(ReturnCards(Own(), PokerCardTool::ParseCards("5d 2s")));
  EXPECT_EQ(PokerCardTool::CreateHandString(Own().Round.Cards), "ah 3s 4d ks kd as 2d 3h 6h 7h 8c 9c ts");
  EXPECT_EQ(Own().State.SwitchPokerCount, 0);
}

}  // namespace
}  // namespace zandrel::devserver
