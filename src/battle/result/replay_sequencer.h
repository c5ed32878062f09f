// The order of a round's replay: which phase follows which, and where a death or a draw leads. It shows nothing.
#pragma once

#include <optional>

#include "battle/result/skill_handler_base.h"

namespace zandrel {

enum class ReplayPhase {
  Idle,
  Opening,
  RowStart,
  Curse,
  AuraValues,
  RelaySkill,
  Burn,
  Barrier,
  ReduceMagicDamage,
  RowCompare,
  ComparePause,
  ActiveSkills,
  ShieldBash,
  ShieldBreaking,
  GeneralAttack,
  Absorb,
  Searing,
  CurseMark,
  Magic,
  LifeSteal,
  SearingReflect,
  CurseMarkReflect,
  Reflect,
  MagicReflect,
  LifeStealReflect,
  CleanPosBuffs,
  RowEnd,
  RowStrike,
  ArcaneBuffs,
  AllWinStrike,
  LastRoundCheck,
  MonsterEscape,
  DecreaseAllLife,
  RowDeath,
  End
};
ENUM_NAMES(ReplayPhase, Idle, Opening, RowStart, Curse, AuraValues, RelaySkill, Burn, Barrier, ReduceMagicDamage,
           RowCompare, ComparePause, ActiveSkills, ShieldBash, ShieldBreaking, GeneralAttack, Absorb, Searing,
           CurseMark, Magic, LifeSteal, SearingReflect, CurseMarkReflect, Reflect, MagicReflect, LifeStealReflect,
           CleanPosBuffs, RowEnd, RowStrike, ArcaneBuffs, AllWinStrike, LastRoundCheck, MonsterEscape, DecreaseAllLife,
           RowDeath, End)

// What the tween handler does before a phase starts.
enum class PhasePreparation { None, ActiveSkillMode, SkillAttackMode, ResetRowData };

// What decides the last round if both players outlive it.
enum class RoundEnding { NotLastRound, MonsterEscape, DecreaseAllLife };

class ReplaySequencer {
 public:
  void Start(RoundEnding ending);
  // The running phase's callbacks no longer count.
  void Stop();

  ReplayPhase GetPhase() const { return phase_; }
  RowType GetRow() const { return row_; }
  // The attack that the row's loser absorbs.
  float GetAbsorbedAttack() const { return absorbedAttack_.value_or(0); }

  Callback<ReplayPhase, PhasePreparation, const PhaseCallbacks&> OnStartPhase;
  Callback<> OnOver;

 private:
  void Play_(ReplayPhase phase);
  void PlayNext_();
  bool IsDue_(ReplayPhase phase) const;
  PhaseCallbacks MakeCallbacks_(ReplayPhase afterDeath);

  ReplayPhase phase_ = ReplayPhase::Idle;
  RowType row_ = RowType::FirstRow;
  RoundEnding ending_ = RoundEnding::NotLastRound;
  bool isDraw_ = false;
  std::optional<float> absorbedAttack_;
  unsigned turn_ = 0;  // Tells the running phase's callbacks from stale ones.
};

}  // namespace zandrel
