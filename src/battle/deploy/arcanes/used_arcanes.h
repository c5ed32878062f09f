// Who has used their arcane in this round, as seen on screen or as reported after a reconnection.
#pragma once

#include "battle/model/records/battle_state.h"
#include "battle/model/state/rounds.h"

namespace zandrel {

// For each side, the last round in which its use was shown.
class ArcaneDisplayedUsingLocalModel {
 public:
  static constexpr bool kAutoBind = true;

  // Sets both notes back to 0, which no longer matches any round with another number.
  void Initialize() { rounds_ = {}; }
  int GetLastTimeDisplayUsingRound(PlayerType side) const { return rounds_[side]; }
  void SetLastTimeDisplayedUsingRound(PlayerType side, int round) { rounds_[side] = round; }

 private:
  PerPlayer<int> rounds_;
};

// The last record received for each side. It carries no round of its own here and stays until it
// is replaced.
class ResumeUsedArcaneProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetArcaneRecord(const ArcaneRecord& record, PlayerType side) { records_[side] = record; }
  const ArcaneRecord& GetArcaneRecord(PlayerType side) const { return records_[side]; }

 private:
  PerPlayer<ArcaneRecord> records_;
};

class UsedArcaneParser {
 public:
  static constexpr bool kAutoBind = true;

  bool CheckThisRoundIsDisplayedUsingArcane(PlayerType side) const {
    return displayed_->GetLastTimeDisplayUsingRound(side) == rounds_->GetRoundCounts();
  }
  // Looks at the record alone; whether it belongs to the current round is settled by
  // CheckThisRoundHasUsedArcane.
  bool CheckHasUsedArcaneThisRoundFromResume(PlayerType side) const {
    return resumed_->GetArcaneRecord(side).SkillType != ArcaneSkillType::NoSkill;
  }
  bool CheckThisRoundHasUsedArcane(PlayerType side) const {
    // The record counts only in the round of the resume. After a resume in round 3 it is heeded in
    // round 3 and ignored in round 4, where only a displayed use counts.
    const bool isResumedRound = rounds_->GetRoundCounts() == rounds_->GetLastTimeResumedRoundCount();
    return CheckThisRoundIsDisplayedUsingArcane(side) ||
           (isResumedRound && CheckHasUsedArcaneThisRoundFromResume(side));
  }

 private:
  Inject<ArcaneDisplayedUsingLocalModel> displayed_;
  Inject<ResumeUsedArcaneProtocolModel> resumed_;
  Inject<RoundCountsProtocolModel> rounds_;
};

}  // namespace zandrel
