// The client's real replay, played on the server's results, must end on the server's numbers from either seat.
#include "devserver/battle/rules/clash.h"
#include "devserver/battle/rules/computer.h"
#include "devserver/battle/rules/round_opening.h"
#include "devserver/boosts/arcanes.h"
#include "tests/battle/result/replay_test.h"

namespace zandrel::devserver {
namespace {

// Plays battles on the server's rules and feeds each round's packet to the client's replay, then
// compares the numbers that both arrive at. MakeBattle builds two random decks from a seed, so a
// failing battle can be repeated. ExpectAgreement expects an opened round; it deploys both sides,
// resolves and replays. The kernel's models carry over from round to round, so an early difference
// can also show up in later rounds.
class ReplayAgreementTest : public ReplayTest {
 protected:
  Battle MakeBattle(uint32_t seed) {
    Dice dice(seed);
    BattleSetup setup{.MaxRound = 99};  // The last round's duel drains both lives after the result.
    for (Loadout& loadout : setup.Loadouts) {
      std::vector<int> ids;
      for (const HeroInformationData& hero : catalog_.Heroes.Rows()) {
        if (HeroJudgeSetting::CheckIsHuman(hero.HeroId)) ids.push_back(hero.HeroId);
      }
      dice.Shuffle(ids);
      // A deck has 13 heroes. The ids are shuffled first, so the cut leaves a random choice
      // without duplicates.
      ids.resize(13);
      for (const int id : ids) {
        loadout.Deck.Heroes.push_back(
            catalog_.MakeBattleHero(id, 1 + dice.Below(10), dice.Below(3), HeroTransState::Evolve));
      }
      loadout.Deck.Arcane = boosts_.ArcaneEffect(ArcaneIDType{dice.Below(15)}, 10);
    }
    return Battle(rules_, setup, seed);
  }

  void ExpectAgreement(Battle& battle, int seat) {
    for (const int index : kPlayerIndexes) Computer{.Care = 0.5f}.Deploy(battle, index);
    const RoundBattleResultPacket packet = ResolveRound(battle);
    // Has to come before Play: it tells the client which seat is its own, and the comparison below
    // maps Self to the same seat.
    kernel_.Get<PlayerInfoProtocolModel>().RecordStartBattlePacket(battle.StartPacket(seat));
    Play(packet);
    EXPECT_EQ(isGameOver_, battle.IsOver());
    for (const PlayerType side : kPlayerTypes) {
      const PlayerBattleResultInfoData& shown = kernel_.Get<PlayerBattleResultInfoModel>().GetPlayerInfo(side);
      const RoundResult& sent = At(packet.RoundBattleResults, side == PlayerType::Self ? seat : OtherIndex(seat));
      // The animated values are compared by their targets, the numbers they are heading for, and
      // not by what is displayed at the moment.
      const std::vector<int> shownValues{
          ToInt(shown.Hp.GetTarget()),         ToInt(shown.Hp.GetCurrentMax()),
          ToInt(shown.Shield.GetTarget()),     ToInt(shown.Shield.GetCurrentMax()),
          ToInt(shown.PokerMana.GetTarget()),  ToInt(shown.SwitchPokerAmount.GetTarget()),
          ToInt(shown.TotalDamage.GetTarget())};
      EXPECT_THAT(shownValues,
                  testing::ElementsAre(sent.CurrentHP, sent.CurrentMaxHP, sent.CurrentShield, sent.CurrentMaxShield,
                                       sent.CurrentMana, sent.CurrentSwitchPokerCount, sent.TotalDamage))
          << EnumName(side) << " in round " << battle.Round;
    }
  }

  HeroCatalog catalog_;
  BoostCatalog boosts_;
  // Built from catalog_, which therefore has to be declared above it.
  Rulebook rules_{catalog_};
};

TEST_F(ReplayAgreementTest, WholeBattlesOfRandomDecks) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(seed);
    for (Battle battle = MakeBattle(seed); !battle.IsOver();) {
      OpenRound(battle);
      // Odd seeds are replayed from seat 1 and even ones from seat 0.
      ExpectAgreement(battle, seed % kPlayerCount);
    }
  }
}

TEST_F(ReplayAgreementTest, EveryEffectForAWinnerAndALoser) {
  const std::vector<EffectType> types = EnumValues<EffectType>();
  for (int first = 0; first < Count(types); first += kRowCount) {
    SCOPED_TRACE(EnumName(At(types, first)));
    Battle battle = MakeBattle(first);
    OpenRound(battle);
    // Both sides get the same effects, so in a decided row each effect is tried for the winner and
    // for the loser.
    for (Side& side : battle.Sides) {
      // Leaves room for healing to show, while the shield, the stars and the mana give other
      // effects something to work on.
      side.State.CurrentHP -= 500;
      side.State.CurrentShield = 150;
      side.State.WinStar = 2;
      side.State.CurrentPokerMana = 9;
      for (int row = 0; row < kRowCount; ++row) {
        // The remainder fills the last battle from the start of the list: with 10 types, first = 9
        // gives the rows types 9, 0 and 1.
        At(side.Fixed.Effects, row) = {{At(types, (first + row) % Count(types)), 1.5f, true}};
      }
    }
    ExpectAgreement(battle, first % kPlayerCount);
  }
}

}  // namespace
}  // namespace zandrel::devserver
