// The skills that a row's heroes use besides the general attack, and the table of what sets each apart.
#pragma once

#include <vector>

#include "battle/model/records/round_result.h"
#include "battle/model/values/replay_values.h"
#include "framework/audio/clips.h"

namespace zandrel {

class BattleResultSkillMethodPresenter;

// The template has a panel of each name. All before Absorb are skill attacks, and have a row in the table.
enum class SkillPanelKind {
  ShieldBreaking,
  Searing,
  CurseMark,
  Magic,
  LifeSteal,
  SearingReflect,
  CurseMarkReflect,
  Reflect,
  MagicReflect,
  LifeStealReflect,
  Absorb,
  Weaken
};
ENUM_NAMES(SkillPanelKind, ShieldBreaking, Searing, CurseMark, Magic, LifeSteal, SearingReflect, CurseMarkReflect,
           Reflect, MagicReflect, LifeStealReflect, Absorb, Weaken)

// The row's winner uses the proactive skills, and its loser the passive ones.
constexpr bool IsProactive(SkillPanelKind kind) { return kind <= SkillPanelKind::LifeSteal; }
constexpr bool IsPassive(SkillPanelKind kind) { return !IsProactive(kind) && kind != SkillPanelKind::Weaken; }

enum class AttackDamage {
  Magical,        // Passes the shield, but meets the defender's damage reduction.
  Physical,       // Meets the shield first.
  ShieldAndLife,  // Hits both at the same time.
};

enum class AttackEnding {
  HideAtHit,
  Linger,    // The panel stays until shortly after the damage has been shown.
  StealLife  // The damage then flows back as a heal.
};

struct AttackEnhancer {
  float SkillEnhance::*Multiplier;
  PosBuffType PosBuff;
};

struct SkillAttackDefine {
  SkillPanelKind Kind;
  const char* TitleKey;
  TweeningFloat RowTweenInfo::*Total;
  SkillDetail RowSkillDetailInfo::*Detail;
  // Adds the parts of the total that depend on the state of the battle as the phase starts.
  void (BattleResultSkillMethodPresenter::*CalculateTotal)() = nullptr;
  std::vector<AttackEnhancer> Enhancers = {};
  SoundClip LaunchSound;
  float FlightTime;
  AttackDamage Damage = AttackDamage::Magical;
  AttackEnding Ending = AttackEnding::HideAtHit;
};

const SkillAttackDefine& GetSkillAttackDefine(SkillPanelKind kind);

// By a buff on the hero's slot or on its row.
bool IsPlayerParalysis(const RoundResult& result, RowType row);

}  // namespace zandrel
