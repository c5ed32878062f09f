// What every phase of a round's replay is built on: the round's data, and the ways in which a phase can end.
#pragma once

#include "battle/model/records/round_result.h"
#include "engine/base/callback.h"

namespace zandrel {

// The sequencer sets these right before each start, and the phase calls one of them, at once if it has nothing to do.
// Only the first call counts, and none after a forced quit.
struct PhaseCallbacks {
  Callback<> OnOver;
  Callback<> OnAnyPlayerDead;
  Callback<bool /*isDraw*/> OnSkipToEndRowAttack;  // Leaves out the rest of the row's attacks.
  Callback<float> OnStartAbsorb;                   // The general attack ends so when the loser absorbs it.
};

// One instance serves every round of a scene. A handler with delays is ticked from the list in replay_phases.cpp.
class SkillHandlerBase {
 public:
  virtual ~SkillHandlerBase() = default;

  // Before a battle: hides the phase's views.
  virtual void Initialize() = 0;
  // Cancels every delay and hides the phase's views.
  virtual void ForceQuit() = 0;
  virtual void ReleaseAllAssets() {}

  void SetRoundBattleResultData(const RoundResult& selfResult, const RoundResult& oppoResult);
  void InitializeRowData(RowType rowType);
  void RegisterPhaseCallbacks(PhaseCallbacks callbacks) { phase_ = std::move(callbacks); }

 protected:
  virtual void ExtraSetRoundResultData_() {}
  virtual void ExtraInitializeRowData_() {}

  const RoundResult& GetRoundResult_(PlayerType player) const;
  const RowResult& GetRowResult_(PlayerType player) const;

  PhaseCallbacks phase_;
  // Copies, since the next result may arrive while this one plays.
  RoundResult selfResult_;
  RoundResult oppoResult_;
  RowResult selfRowResult_;
  RowResult oppoRowResult_;
  RowType rowType_ = RowType::FirstRow;
  // On a draw the opponent stands in the winner's place.
  PlayerType winner_ = PlayerType::Self;
  PlayerType loser_ = PlayerType::Opponent1;
};

}  // namespace zandrel
