// Every effect type, cast in a won, a lost and a drawn row: the local server fights the round, and the real replay
// must play it to its end.
#include "devserver/battle/rules/clash.h"
#include "devserver/battle/rules/deployment.h"
#include "devserver/battle/rules/round_opening.h"
#include "tests/battle/replay/staged_replay_test.h"

namespace zandrel {
namespace {

using devserver::Battle;

// One case of the sweep: the index of the player who casts, and whether the effect is aimed at the
// caster, which also picks its value in Fight.
struct Sweep {
  int Caster;
  bool ApplySelf;
};

class EffectSweep : public StagedReplayTest, public testing::WithParamInterface<Sweep> {
 protected:
  Battle MakeBattle() const {
    devserver::BattleSetup setup;
    for (devserver::Loadout& loadout : setup.Loadouts) {
      loadout.Deck.Heroes.assign(13, catalog_.MakeBattleHero(10013, 1, 1, HeroTransState::Normal));
    }
    return Battle(rules_, setup, 1);
  }

  // With some of everything, so that each effect has something to work on.
  static RoundBattleResultPacket Fight(Battle& battle, EffectType type) {
    OpenRound(battle);
    for (const int index : devserver::kPlayerIndexes) {
      PlayerBattleState& state = battle[index].State;
      // Taken from both players, so that a heal has lost health to give back whichever side it
      // lands on.
      state.CurrentHP -= 300;
      state.CurrentShield = 100;
      state.WinStar = 2;
      for (HeroSlot& slot : state.HeroSlots) slot.Buffs.push_back({SlotBuffType::BuffCurse, 1});
      ForceArrangement(battle, index);
    }
    devserver::Fixes& fixes = battle[GetParam().Caster].Fixed;
    fixes.Outcomes = {BattleResult::Win, BattleResult::Lose, BattleResult::Draw};
    // Every element gets the same single effect, so no row goes without it: Sweep{1, false} gives
    // player 1 {type, 0.5f, false} throughout.
    fixes.Effects.fill({{type, GetParam().ApplySelf ? 1.5f : 0.5f, GetParam().ApplySelf}});
    return ResolveRound(battle);
  }

  devserver::Rulebook rules_{catalog_};
};

TEST_P(EffectSweep, EveryEffectPlaysToTheServersValues) {
  // A type added or removed stops the test here until the number is changed with it.
  ASSERT_EQ(Count(EnumValues<EffectType>()), 260);
  for (const EffectType type : EnumValues<EffectType>()) {
    SCOPED_TRACE(EnumName(type));
    // A new battle for each type, since Fight changes health, shields and buffs; the kernel and
    // the replay are shared by all of them.
    Battle battle = MakeBattle();
    // Recorded before Fight touches the state, and for player 0 whoever casts.
    kernel_.Get<PlayerInfoProtocolModel>().RecordStartBattlePacket(battle.StartPacket(0));
    const RoundBattleResultPacket result = Fight(battle, type);
    Store(result);
    Replay().StartRoundBattleResultProcess();
    // At most 1000 steps, so a replay that never ends fails below instead of hanging.
    for (int frame = 0; frame < 1000 && !isGameOver_; ++frame) Step(0.5f);

    // A failed ASSERT ends this case with its remaining types untried, while the EXPECTs below let
    // the sweep go on.
    ASSERT_TRUE(isGameOver_.has_value()) << "Stuck in " << EnumName(Replay().GetPhase());
    ASSERT_THAT(errors_.Lines(), testing::IsEmpty());
    for (const PlayerType player : kPlayerTypes) {
      const auto& shown = kernel_.Get<PlayerBattleResultInfoModel>().GetPlayerInfo(player);
      const RoundResult& end = At(result.RoundBattleResults, player);
      EXPECT_EQ(ToInt(shown.Hp.GetCurrent()), end.CurrentHP) << EnumName(player);
      EXPECT_EQ(ToInt(shown.Shield.GetCurrent()), end.CurrentShield) << EnumName(player);
    }
    Replay().ForceQuit();
  }
}

INSTANTIATE_TEST_SUITE_P(Replay, EffectSweep,
                         testing::Values(Sweep{0, true}, Sweep{0, false}, Sweep{1, true}, Sweep{1, false}),
                         [](const auto& sweep) {
                           // Sweep{1, false} is named "OpponentOnEnemy"; the four names must
                           // differ.
                           return Format("{0}On{1}", sweep.param.Caster == 0 ? "Player" : "Opponent",
                                         sweep.param.ApplySelf ? "Self" : "Enemy");
                         });

}  // namespace
}  // namespace zandrel
