/*
 * Checks the order in which a ReplaySequencer hands out the phases of a round. Play answers each
 * phase from inside OnStartPhase, so the whole round runs within Start and the collected names can
 * be compared as one string. The constants below hold stretches of that string, and each test
 * joins them to show which phases a special ending skips or adds. The last test keeps the
 * callbacks instead of answering, so that it can call them late or twice.
 */
#include "battle/result/replay_sequencer.h"

#include <gmock/gmock.h>

#include <map>

namespace zandrel {
namespace {

using Phase = ReplayPhase;
using Ending = Callback<const PhaseCallbacks&>;

// The names of the phases played. Those in `endings` end so in `row`; all others are simply over.
std::string Play(RoundEnding roundEnding, RowType row = {}, std::map<Phase, Ending> endings = {}) {
  std::string played;
  ReplaySequencer sequencer;
  sequencer.OnOver = [&] { played += "over"; };
  sequencer.OnStartPhase = [&](Phase phase, PhasePreparation, const PhaseCallbacks& callbacks) {
    played += std::string(EnumName(phase)) + " ";
    // Most phases come up in all three rows, so the special ending also needs the row to match;
    // without that check a skip would cut short all three.
    endings.contains(phase) && sequencer.GetRow() == row ? endings[phase](callbacks) : callbacks.OnOver();
  };
  sequencer.Start(roundEnding);
  return played;
}

const std::string kOpening = "Opening RowStart Curse AuraValues ";
const std::string kCompare =
    "RelaySkill Burn Barrier ReduceMagicDamage RowCompare ComparePause ActiveSkills ShieldBash ";
const std::string kAttacks =
    "ShieldBreaking GeneralAttack Searing CurseMark Magic LifeSteal SearingReflect CurseMarkReflect Reflect "
    "MagicReflect LifeStealReflect CleanPosBuffs RowEnd RowStrike ";
// Curse and AuraValues belong to the first row alone, so the later rows go from RowStart straight
// to RelaySkill.
const std::string kLaterRow = "RowStart " + kCompare + kAttacks;
const std::string kClosing = "ArcaneBuffs AllWinStrike LastRoundCheck ";

TEST(ReplaySequencer, PlaysThreeRowsAndTheRoundsEnding) {
  const std::string round = kOpening + kCompare + kAttacks + kLaterRow + kLaterRow + kClosing;
  EXPECT_EQ(Play(RoundEnding::NotLastRound), round + "End over");
  EXPECT_EQ(Play(RoundEnding::MonsterEscape), round + "MonsterEscape End over");
  EXPECT_EQ(Play(RoundEnding::DecreaseAllLife), round + "DecreaseAllLife End over");
}

TEST(ReplaySequencer, DrawsParalysisAndAbsorbingChangeOnlyTheirRow) {
  const std::string rest = kLaterRow + kLaterRow + kClosing + "End over";
  // With true the skip lands on CleanPosBuffs and leaves out RowStrike; with false, as in the next
  // case, RowStrike is still played. Absorb is put in after GeneralAttack, and the row then goes
  // on with Searing.
  EXPECT_EQ(Play({}, {}, {{Phase::ShieldBash, [](auto& end) { end.OnSkipToEndRowAttack(true); }}}),
            kOpening + kCompare + "CleanPosBuffs RowEnd " + rest);
  EXPECT_EQ(Play({}, {},
                 {{Phase::GeneralAttack, [](auto& end) { end.OnStartAbsorb(0); }},
                  {Phase::LifeSteal, [](auto& end) { end.OnSkipToEndRowAttack(false); }}}),
            kOpening + kCompare + "ShieldBreaking GeneralAttack Absorb Searing CurseMark Magic LifeSteal " +
                "CleanPosBuffs RowEnd RowStrike " + rest);
}

TEST(ReplaySequencer, ADeathEndsTheRound) {
  // Deaths during ShieldBash and LifeStealReflect pass through RowDeath, the others go straight to
  // End. DecreaseAllLife is requested but must not appear in any tail.
  const std::pair<Phase, const char*> cases[] = {
      {Phase::Burn, " Burn End over"},
      {Phase::ShieldBash, " ShieldBash RowDeath End over"},
      {Phase::LifeStealReflect, " LifeStealReflect RowDeath End over"},
      {Phase::RowStrike, " RowStrike End over"},
      {Phase::AllWinStrike, " AllWinStrike End over"},
  };
  for (const auto& [phase, tail] : cases) {
    EXPECT_THAT(
        Play(RoundEnding::DecreaseAllLife, RowType::FinalRow, {{phase, [](auto& end) { end.OnAnyPlayerDead(); }}}),
        testing::EndsWith(tail));
  }
}

TEST(ReplaySequencer, IgnoresRepeatedAndAbandonedCallbacks) {
  ReplaySequencer sequencer;
  std::vector<PhaseCallbacks> started;
  sequencer.OnStartPhase = [&](Phase, PhasePreparation, const PhaseCallbacks& end) { started.push_back(end); };
  sequencer.Start({});
  // Opening's callback moves on to RowStart once; a second move would show as Curse.
  started[0].OnOver();
  started[0].OnOver();
  EXPECT_EQ(sequencer.GetPhase(), Phase::RowStart);

  sequencer.Stop();
  started[1].OnOver();
  EXPECT_EQ(sequencer.GetPhase(), Phase::Idle);
  sequencer.Start({});
  // This callback belongs to the stopped run, so it must not end the new one, which stays at
  // Opening.
  started[1].OnAnyPlayerDead();
  EXPECT_EQ(sequencer.GetPhase(), Phase::Opening);
}

}  // namespace
}  // namespace zandrel
