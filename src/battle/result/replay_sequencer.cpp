/*
 * Walks a table of steps to decide which phase of a round's replay comes next. Play_ enters a
 * phase and hands out a set of callbacks, and the first one called chooses the following step. The
 * stretch from RowStart to RowStrike repeats until the final row, then the closing steps follow.
 * Entering a phase or stopping changes turn_, which makes callbacks handed out earlier do nothing.
 */
#include "battle/result/replay_sequencer.h"

namespace zandrel {
namespace {

using Phase = ReplayPhase;
using Prepare = PhasePreparation;

struct Step {
  ReplayPhase Id;
  PhasePreparation Preparation = Prepare::None;
};

// From RowStart to RowStrike it runs once for each row. IsDue_ says which steps are conditional.
constexpr Step kSteps[] = {
    {Phase::Opening},
    {Phase::RowStart},
    {Phase::Curse, Prepare::SkillAttackMode},
    {Phase::AuraValues, Prepare::SkillAttackMode},
    {Phase::RelaySkill, Prepare::ActiveSkillMode},
    {Phase::Burn, Prepare::ActiveSkillMode},
    {Phase::Barrier},
    {Phase::ReduceMagicDamage},
    {Phase::RowCompare},
    {Phase::ComparePause},
    {Phase::ActiveSkills, Prepare::ActiveSkillMode},
    {Phase::ShieldBash, Prepare::SkillAttackMode},
    {Phase::ShieldBreaking},
    {Phase::GeneralAttack},
    {Phase::Absorb},
    {Phase::Searing},
    {Phase::CurseMark},
    {Phase::Magic},
    {Phase::LifeSteal},
    {Phase::SearingReflect},
    {Phase::CurseMarkReflect},
    {Phase::Reflect},
    {Phase::MagicReflect},
    {Phase::LifeStealReflect},
    {Phase::CleanPosBuffs},
    {Phase::RowEnd},
    {Phase::RowStrike, Prepare::ResetRowData},
    {Phase::ArcaneBuffs, Prepare::ResetRowData},
    {Phase::AllWinStrike, Prepare::ResetRowData},
    {Phase::LastRoundCheck},
    {Phase::MonsterEscape},
    {Phase::DecreaseAllLife, Prepare::SkillAttackMode},
    {Phase::RowDeath},
    {Phase::End},
};

// Idle has no step in the table, so it must not be passed here.
const Step& StepOf(Phase phase) { return *FindBy(kSteps, &Step::Id, phase); }

// The compared cards lie on the table, and a death has to clear them away first.
bool IsRowAttack(Phase phase) { return phase >= Phase::ShieldBash && phase <= Phase::LifeStealReflect; }

}  // namespace

void ReplaySequencer::Start(RoundEnding ending) {
  ending_ = ending;
  row_ = RowType::FirstRow;
  Play_(Phase::Opening);
}

void ReplaySequencer::Stop() {
  phase_ = Phase::Idle;
  ++turn_;
}

void ReplaySequencer::Play_(ReplayPhase phase) {
  phase_ = phase;
  ++turn_;
  if (phase == Phase::RowStart) {
    isDraw_ = false;
    absorbedAttack_.reset();
  }
  // phase_ is already set, because PlayNext_ steps on from it. On a draw, for example, RowStrike
  // is skipped but still leads to the next row's RowStart, or to ArcaneBuffs after the final row.
  if (!IsDue_(phase)) return PlayNext_();
  OnStartPhase(phase, StepOf(phase).Preparation, MakeCallbacks_(IsRowAttack(phase) ? Phase::RowDeath : Phase::End));
}

void ReplaySequencer::PlayNext_() {
  if (phase_ == Phase::End) {
    // Stopping comes first, so OnOver already finds the phase Idle.
    Stop();
    OnOver();
  } else if (phase_ == Phase::RowStrike && row_ != RowType::FinalRow) {
    row_ = RowParser::GetRowType(RowParser::GetRowBattleIndex(row_) + 1);
    Play_(Phase::RowStart);
  } else {
    // The table's order decides what follows. RowDeath is entered only through a death, so the
    // normal walk passes over it, from DecreaseAllLife to End.
    const Phase next = (&StepOf(phase_) + 1)->Id;
    Play_(next == Phase::RowDeath ? Phase::End : next);
  }
}

bool ReplaySequencer::IsDue_(ReplayPhase phase) const {
  switch (phase) {
    case Phase::Curse:
    case Phase::AuraValues:
      return row_ == RowType::FirstRow;
    case Phase::Absorb:
      return absorbedAttack_.has_value();
    case Phase::RowStrike:
      return !isDraw_;
    case Phase::MonsterEscape:
      return ending_ == RoundEnding::MonsterEscape;
    case Phase::DecreaseAllLife:
      return ending_ == RoundEnding::DecreaseAllLife;
    default:
      return true;
  }
}

// The callbacks remember the turn in which they were made. If OnOver is called in turn 7, the next
// phase begins turn 8, and a late OnAnyPlayerDead from turn 7 is ignored.
PhaseCallbacks ReplaySequencer::MakeCallbacks_(ReplayPhase afterDeath) {
  const auto inThisTurn = [this](auto action) {
    return [this, action, turn = turn_](auto... args) {
      if (turn == turn_) action(args...);
    };
  };
  return {.OnOver = inThisTurn([this] { PlayNext_(); }),
          .OnAnyPlayerDead = inThisTurn([this, afterDeath] { Play_(afterDeath); }),
          .OnSkipToEndRowAttack = inThisTurn([this](bool isDraw) {
            // With false the rest of the attacks is left out but RowStrike still plays; with true
            // RowStrike is skipped too.
            isDraw_ = isDraw;
            Play_(Phase::CleanPosBuffs);
          }),
          .OnStartAbsorb = inThisTurn([this](float attack) {
            absorbedAttack_ = attack;
            Play_(Phase::Absorb);
          })};
}

}  // namespace zandrel
