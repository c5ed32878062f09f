// The combat rules of strikes, the end of a battle, talents, arcanes and arrangements, with the numbers worked by
// hand.
#include "tests/match/match_rules_test.h"

namespace zandrel::devserver {
namespace {

using enum BattleResult;
using testing::ElementsAre;

// A won row costs the loser the 200 of its hero's attack, and winning all three adds a strike of
// 600: 2600 - 3 * 200 - 600 = 1400.
TEST_F(MatchRulesTest, WinningEveryRowStrikesAndTheStrikeArcaneWorksForEitherSide) {
  Start({});
  Fight({Win, Win, Win});
  EXPECT_EQ(Now(), (Numbers{2600, 0, 1400, 0}));

  for (const int index : kPlayerIndexes) Carry(index, ArcaneIDType::EnhanceStrikeAttack);
  Start({});
  // Mana is set after Start, which sets up a new battle. Nobody launches this arcane: it acts
  // within the fight and takes 10 of the 11 from each side, the loser too.
  for (Side& side : battle_->Sides) side.State.CurrentPokerMana = 11;
  Fight({Win, Win, Win});
  // The rows leave 2000, and the strike grows from 600 to 780, by three tenths. The winner loses
  // 234 in turn, three tenths of 780, checked to within 1 for the fractions.
  EXPECT_EQ(Enemy().State.CurrentHP, 2000 - 780);
  EXPECT_NEAR(Own().State.CurrentHP, 2600 - 234, 1);
  for (Side& side : battle_->Sides) EXPECT_EQ(side.State.CurrentPokerMana, 1);
}

TEST_F(MatchRulesTest, ABattleEndsAtTheFirstDeathOrByLifeAfterTheLastRound) {
  Start({10014});
  // Exactly one row's attack: the lost first row brings the life to 0 and ends the battle, so the
  // two rows won after it take nothing from the enemy's 2600.
  Own().State.CurrentHP = 200;
  Fight({Lose, Win, Win});
  EXPECT_EQ(battle_->Outcome, Lose);
  EXPECT_EQ(Now(), (Numbers{0, 0, 2600, 0}));  // The dead don't strike back.

  // With a single round nobody dies, and the life left decides: one won row makes it 2600 against
  // 2400, and three drawn rows leave both level.
  setup_.MaxRound = 1;
  for (const BattleResult outcome : {Win, Lose, Draw}) {
    Start({});
    Fight({outcome, Draw, Draw});
    EXPECT_EQ(battle_->ResultOf(0), outcome);
    EXPECT_EQ(battle_->ResultOf(1), Reversed(outcome));
  }
}

TEST_F(MatchRulesTest, AMonsterKeepsItsLifeAndFallsWithItsStronghold) {
  // The damage goes to the stronghold's 400 in place of the monster's life. One won row a round
  // takes 200, so the first round leaves 200 and the second brings the fall.
  setup_.Stronghold = {.Mode = BattleStrongholdState::kImmortalMonsterMode, .StrongholdRemainOccupancy = 400};
  Start({});
  Fight({Win, Draw, Draw});
  EXPECT_FALSE(battle_->IsOver());
  // Start already stands in the first round; each later one has to be opened before it is fought.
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
  // Values below 1 are shares and the others are plain amounts. They go into the setup of side 0
  // before Start, which builds the battle from it.
  for (const auto& [type, value] : talents) At(setup_.Loadouts[0].Deck.Mastery.Values, type) = value;
  Start({});
  // Two reports for one switch: without the talent a switch gives one, as
  // ASwitchLendsCardsUntilAsManyComeBack shows.
  EXPECT_EQ(Count(SwitchCards(*battle_, 0, 1)), 2);
  AbandonSwitch(Own());
  // Life is 2600 * 1.5 = 3900. The shield is the initial 120 and 15 for the switch, which stays
  // although the switch was abandoned.
  EXPECT_EQ(Now(), (Numbers{3900, 135, 2600, 0}));
  Fight({Win, Win, Win});
  // The attack is 200 * 1.1 = 220, and the second row's is 220 * 1.25 = 275. The strike is 3 * 220
  // = 660, so the row's talent doesn't raise it.
  EXPECT_EQ(Enemy().State.CurrentHP, 2600 - (220 + 220 + 275) - 660);
  Open();
  EXPECT_EQ(Enemy().State.CurrentPokerMana, 3 - 2 + 3 + 3);
}

TEST_F(MatchRulesTest, RunesOfTheRoundsActInTheirRoundsForTheirSideOrOnTheOther) {
  // Own: mana and attack in the first round, life every round, a switch card in even ones, magic on a row every round.
  // The enemy's: a lower attack on one of the own rows every round, and a paralysed own hero in even rounds.
  setup_.Loadouts[0].Info.Runes = {{4}, {24}, {5}, {7}, {18}};
  setup_.Loadouts[1].Info.Runes = {{16}, {8}};
  // What the current round's opening gave the own side, in order. The list starts afresh each
  // round: the first round's mana is gone from it in the second. Attack and row magic don't appear
  // in it, so they are read from the heroes and rows instead.
  const auto gains = [this] {
    std::vector<std::pair<Category, float>> gains;
    for (const ActivatedEffect& effect : Own().State.ActivatedMasteryEffects)
      gains.emplace_back(effect.Category, effect.Value);
    return gains;
  };
  const auto heroesWith = [](const Side& side, SlotBuffType type) {
    return std::ranges::count_if(side.State.HeroSlots,
                                 [&](const HeroSlot& slot) { return HeroSlotParseTool::IsHeroHasBuff(slot, type); });
  };
  // Counts rows rather than buffs, and only those whose buff of this type has exactly the value
  // given.
  const auto rowsWith = [](const Side& side, PosBuffType type, float value) {
    return std::ranges::count_if(kRowTypes, [&](RowType row) {
      const PositionBuff* buff = FindBy(side.State.PosBuffInfo.RowState(row), &PositionBuff::EffectType, type);
      return buff && buff->Value == value;
    });
  };
  Start({});
  using enum Category;
  EXPECT_THAT(gains(), ElementsAre(std::pair{CategoryMana, 5.0f}, std::pair{CategoryHP, 80.0f}));
  EXPECT_EQ(Own().State.CurrentPokerMana, 5 + 3);
  EXPECT_EQ(heroesWith(Own(), SlotBuffType::BuffIncAtk), kHandHeroCount);
  EXPECT_EQ(rowsWith(Own(), PosBuffType::MagicAttackEnhance, 1.2f), 1);
  EXPECT_EQ(rowsWith(Own(), PosBuffType::DecAtk, 0.85f), 1);
  EXPECT_EQ(heroesWith(Own(), SlotBuffType::BuffParalysis), 0);
  // Neither count can be negative, so a sum of 0 means that no enemy row has either buff: the
  // enemy's own rune weakens the other side only.
  EXPECT_EQ(rowsWith(Enemy(), PosBuffType::MagicAttackEnhance, 1.2f) + rowsWith(Enemy(), PosBuffType::DecAtk, 0.85f),
            0);
  EXPECT_EQ(heroesWith(Enemy(), SlotBuffType::BuffIncAtk), 0);
  Fight({Draw, Draw, Draw});
  Open();
  EXPECT_THAT(gains(), ElementsAre(std::pair{CategoryHP, 80.0f}, std::pair{CategorySwitchCard, 1.0f}));
  EXPECT_EQ(heroesWith(Own(), SlotBuffType::BuffParalysis), 1);
  EXPECT_EQ(heroesWith(Enemy(), SlotBuffType::BuffParalysis), 0);
}

TEST_F(MatchRulesTest, EachArcaneIsPaidForAndDoesItsWorkOnceInARound) {
  using enum ArcaneIDType;
  // The cards that an arcane adds lie behind the 13 dealt, so extra(0) is the first of them.
  const auto extra = [this](int index) { return At(Own().Round.Cards, kDeckCardCount + index); };
  const auto rowsWith = [this](PosBuffType type) {
    return std::ranges::count_if(kRowTypes, [&](RowType row) {
      return FindBy(Own().State.PosBuffInfo.RowState(row), &PositionBuff::EffectType, type) != nullptr;
    });
  };
  const struct {
    ArcaneIDType Id;
    // Arcanes of a kind share a header, as the three that add cards do with 30, so the header
    // alone doesn't tell which one was launched.
    int Header;
    // Called last, on the state after the launch. Where the effect shows only in a fight, it
    // fights the round first and then reads the result.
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
         // Three cards come and two go back, 13 + 3 - 2 = 14, so the player keeps one of the
         // three.
         return ReturnCards(Own(), std::array{extra(0), extra(2)}) && Count(Own().Round.Cards) == 14;
       }},
      {AppreciateMana, 38, [&] { return Own().State.CurrentPokerMana == 50 - 7 + 10; }},
      {AddTriggerSkillPositionBuff, 39, [&] { return rowsWith(PosBuffType::TriggerSkill) == 1; }},
      {AddBarrierPositionBuff, 39,
       [&] {
         // From the wounded 2100, the barrier spares one of the three lost rows: 400 for the other
         // two and 600 for the strike leave 1100.
         return Fight({Lose, Lose, Lose}), Own().State.CurrentHP == 2100 - 400 - 600;
       }},
  };
  for (const auto& [id, header, hasWorked] : cases) {
    SCOPED_TRACE(EnumName(id));
    Carry(0, id);
    Start({});
    Wound();
    // Refused, as the mana of the opening round doesn't cover the cost; the 50 set next does.
    EXPECT_THAT(LaunchArcane(*battle_, 0), testing::IsEmpty());
    Own().State.CurrentPokerMana = 50;
    const Reports reports = LaunchArcane(*battle_, 0);
    ASSERT_EQ(Count(reports), 1);
    EXPECT_EQ(reports[0].ForMover.Header, header);
    // The opponent may learn that an arcane was launched, but not which cards it brought.
    EXPECT_THAT(reports[0].ForOpponent.Json, testing::Not(testing::HasSubstr("Suit")));
    EXPECT_EQ(Own().State.CurrentPokerMana, 50 - Own().Arcane.CostPower + (id == AppreciateMana ? 10 : 0));
    // There is mana enough left, so it is the round's one launch that refuses this. The check
    // after it also shows that the refused launch changed nothing.
    EXPECT_THAT(LaunchArcane(*battle_, 0), testing::IsEmpty());
    EXPECT_TRUE(hasWorked());
  }

  Carry(0, AddCurseToOppo);
  Start({});
  Own().State.CurrentPokerMana = 12;
  // Refused even with its cost of 12 at hand: this arcane is paid for and lays its curse within
  // the fight.
  EXPECT_THAT(LaunchArcane(*battle_, 0), testing::IsEmpty());
  Fight({});
  EXPECT_EQ(Own().State.CurrentPokerMana, 0);
  EXPECT_EQ(Total(Enemy(), SlotBuffType::BuffCurse), 1);
}

TEST_F(MatchRulesTest, OnlyALegalArrangementOfHeldCardsAndFreeHeroesIsTaken) {
  Start({});
  Own().State.HeroSlots[5].Buffs = {{SlotBuffType::BuffLockSlot, 1}};
  // The buff's value names the row that the hero must take: 2 is the third, counted from 0. That
  // is why {2, 1, 0} is refused below, and {5, 1, 2} because hero 5 is locked.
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

  // A note is taken even with an illegal order of cards and an empty place, -1. Forcing mends it:
  // hero 2 moves to its third row, hero 4 keeps the second, and hero 0 fills the first.
  EXPECT_TRUE(NoteArrangement(Own(), PokerCardTool::ParseCards(refused[0].first), std::array{2, 4, -1}));
  ForceArrangement(*battle_, 0);
  EXPECT_TRUE(PokerCardTool::CheckDeckIsLegal(Own().Round.Cards));
  EXPECT_THAT(Own().Round.Heroes, ElementsAre(0, 4, 2));
}

TEST_F(MatchRulesTest, ASwitchLendsCardsUntilAsManyComeBack) {
  Start({});
  // The side has two switches, so asking for three lends nothing and uses none up.
  EXPECT_THAT(SwitchCards(*battle_, 0, 3), testing::IsEmpty());
  Own().Fixed.Draws = PokerCardTool::ParseCards("as ah");
  EXPECT_EQ(Count(SwitchCards(*battle_, 0, 2)), 1);
  // Two cards are lent, so one is too few, and qs isn't held. A refused return leaves the switch
  // open for the right one.
  EXPECT_FALSE(ReturnCards(Own(), PokerCardTool::ParseCards("2s")));
  EXPECT_FALSE(ReturnCards(Own(), PokerCardTool::ParseCards("2s qs")));
  EXPECT_TRUE(ReturnCards(Own(), PokerCardTool::ParseCards("5d 2s")));
  // The drawn cards take the places of those returned, in the order of the return: as goes where
  // 5d was and ah where 2s was.
  EXPECT_EQ(PokerCardTool::CreateHandString(Own().Round.Cards), "ah 3s 4d ks kd as 2d 3h 6h 7h 8c 9c ts");
  EXPECT_EQ(Own().State.SwitchPokerCount, 0);
}

}  // namespace
}  // namespace zandrel::devserver
