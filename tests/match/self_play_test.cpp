// Whole battles of computers against each other: nothing may go out of bounds, and the balance has to hold.
#include <bit>
#include <cstdio>

#include "devserver/battle/loadouts.h"
#include "devserver/battle/rules/clash.h"
#include "devserver/battle/rules/round_opening.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/modes/arena.h"
#include "net/protocols/heroes/achievements.h"
#include "tests/support/server_test.h"

namespace zandrel::devserver {
namespace {

constexpr int kBattles = 60;  // For each figure. Raise it when tuning.

// One tally gathers the results of many Play calls, and the loops of the tests run on its battle
// count. The wins and deeds in it are those of the first side alone.
struct Tally {
  int Battles = 0;
  int FirstSideWins = 0;
  int Knockouts = 0;
  int Rounds = 0;
  int ShortBattles = 0;  // Of fewer than three rounds.
  decltype(Side::Deeds) Deeds;

  // Whole-number division cuts the fraction off: 7 of 60 gives 11, not 11.67. At least one battle
  // must have been counted, or this divides by zero.
  int Percent(int count) const { return 100 * count / Battles; }
  void Print(const std::string& title) const {
    std::printf("%s: %d battles, %.2f rounds, %d%% under three, %d%% knockouts, the first side wins %d%%\n",
                title.c_str(), Battles, 1.0 * Rounds / Battles, Percent(ShortBattles), Percent(Knockouts),
                Percent(FirstSideWins));
  }
};

class SelfPlayTest : public ServerTest {
 protected:
  // The setup comes by value because each battle puts its own two loadouts into it. A failed
  // ASSERT leaves only this function, so the caller's loop goes on with the next battle.
  void Play(const Contender& first, const Contender& second, Tally& tally, BattleSetup setup = {}) {
    setup.Loadouts = {first.Loadout, second.Loadout};
    for (Loadout& loadout : setup.Loadouts) FitToMode(realm_, loadout, setup.RoomMode);
    // The battle is counted before it is fought, so a loop on the count still ends when an
    // assertion below returns early.
    Battle battle(RulebookOf(realm_), setup, ++tally.Battles);
    while (!battle.IsOver()) {
      OpenRound(battle);
      // A card dealt twice, in one hand or across both, sets the same bit and leaves the count
      // short of two full hands.
      const CardMask dealt =
          PokerCardTool::ToMask(battle[0].Round.Cards) | PokerCardTool::ToMask(battle[1].Round.Cards);
      ASSERT_EQ(std::popcount(dealt), 2 * kDeckCardCount);
      first.Computer.Deploy(battle, 0);
      second.Computer.Deploy(battle, 1);
      for (const Side& side : battle.Sides) ASSERT_TRUE(side.State.ReadyForRound);
      ResolveRound(battle);
      for (const Side& side : battle.Sides) ExpectWithinBounds(side.State);
    }
    ASSERT_LE(battle.Round, setup.MaxRound);
    tally.Rounds += battle.Round;
    // Only the deeds of side 0 are kept, so a test that looks for a hero's deed must put that hero
    // on the first side.
    for (const auto& [deed, amount] : battle[0].Deeds) tally.Deeds[deed] += amount;
    tally.ShortBattles += battle.Round < 3;
    tally.Knockouts += battle[0].State.CurrentHP == 0 || battle[1].State.CurrentHP == 0;
    // A draw is no win here, so draws pull the first side's share below half even when the seats
    // are equal.
    tally.FirstSideWins += battle.ResultOf(0) == BattleResult::Win;
  }

  static void ExpectWithinBounds(const PlayerBattleState& state) {
    EXPECT_TRUE(0 <= state.CurrentHP && state.CurrentHP <= state.CurrentMaxHP);
    EXPECT_TRUE(0 <= state.CurrentShield && state.CurrentShield <= state.CurrentMaxShield);
    EXPECT_TRUE(state.CurrentPokerMana >= 0 && state.SwitchPokerCount >= 0);
  }

  Contender AtRank(int rank) {
    return MakeComputer(realm_, realm_.Memory<ArenaCatalog>().Ranks.GetRankTrophiesRequired(rank));
  }

  Realm& realm_ = server_.GetRealm();
};

TEST_F(SelfPlayTest, EvenBattlesLastThreeToFiveRoundsAndFavourNoSeat) {
  for (const int rank : {1, 6, 12}) {
    Tally tally;
    while (tally.Battles < kBattles) Play(AtRank(rank), AtRank(rank), tally);
    tally.Print(Format("Rank {0}", rank));
    // Of 60 battles, at most 15 may be short, at least 18 must end in a knockout, and the first
    // side may win 18 to 42.
    EXPECT_LE(tally.Percent(tally.ShortBattles), 25);
    EXPECT_GE(tally.Percent(tally.Knockouts), 30);
    EXPECT_NEAR(tally.Percent(tally.FirstSideWins), 50, 20);
  }
}

// The novice takes the strongest hands from the back and any three heroes, and never switches a card.
TEST_F(SelfPlayTest, ANewPlayerUsuallyBeatsTheFirstRankButNotTheLaterOnes) {
  Contender novice = MakePlayer(player_);
  novice.Computer = {.Care = 0, .UsesTricks = false};
  std::map<int, int> wins;
  for (const int rank : {1, 3, 6}) {
    Tally tally;
    while (tally.Battles < kBattles) Play(novice, AtRank(rank), tally);
    tally.Print(Format("Novice against rank {0}", rank));
    wins[rank] = tally.Percent(tally.FirstSideWins);
  }
  EXPECT_GE(wins[1], 60);
  EXPECT_LT(wins[3], wins[1]);
  EXPECT_LE(wins[6], 30);
}

TEST_F(SelfPlayTest, CarePays) {
  // Both sides hold the same loadout and differ only in Care, so the seat is the only other thing
  // that can tilt the result. 65 % of 60 is 39 wins.
  Contender careless = MakePlayer(player_);
  Contender careful = careless;
  careful.Computer.Care = 1;
  Tally tally;
  while (tally.Battles < kBattles) Play(careful, careless, tally);
  tally.Print("Care against none");
  EXPECT_GE(tally.Percent(tally.FirstSideWins), 65);
}

TEST_F(SelfPlayTest, EveryHeroFiresItsSkillAndCanEarnItsAchievements) {
  constexpr int kMostBattles = 30;
  const Contender other = MakePlayer(player_);
  for (const HeroAchievementDefine& hero : Call<GetHeroAchievementDefineCommand>().HeroAchievementDefine) {
    Contender own = other;
    own.Loadout.Deck.Heroes.back() = RulebookOf(realm_).Heroes.MakeBattleHero(hero.HeroID, 1);
    Tally tally;
    // Both achievements share one tally: a deed seen while waiting for the first counts for the
    // second at once, and the 30 battles are the limit for the two together.
    for (const auto& line : {hero.Achievement2, hero.Achievement3}) {
      const std::pair deed(hero.HeroID, line.front().AchievementType);
      while (!tally.Deeds.contains(deed) && tally.Battles < kMostBattles) Play(own, other, tally);
      EXPECT_TRUE(tally.Deeds.contains(deed)) << hero.HeroID << " " << EnumName(deed.second);
    }
  }
}

TEST_F(SelfPlayTest, EveryModeArcaneFormAndTalentCanBePlayedToTheEnd) {
  // Nothing is expected of this tally. The checks are those inside Play, which each combination
  // must pass for one whole battle.
  Tally tally;
  for (const BattleRoomMode mode : PlaygroundModes()) {
    for (const ArcaneIDType arcane : EnumValues<ArcaneIDType>()) {
      if (arcane == ArcaneIDType::None) continue;
      Contender side = AtRank(12);
      // The deck is a reference into the side, so the changes below reach both seats, which are
      // given the same contender.
      BattleDeck& deck = side.Loadout.Deck;
      deck.Arcane = realm_.Memory<BoostCatalog>().ArcaneEffect(arcane, 10);
      deck.Mastery = TotalMastery(realm_, "11-111-111-111-111-1111-111-1111-1111-1111-1111-1111");
      for (BattleHero& hero : deck.Heroes) {
        hero = RulebookOf(realm_).Heroes.MakeBattleHero(hero.HeroID, 10, 5, HeroTransState::Evolve);
      }
      Play(side, side, tally, {.GameMode = GameMode::GuildWarMode, .RoomMode = mode});
    }
  }
}

}  // namespace
}  // namespace zandrel::devserver
