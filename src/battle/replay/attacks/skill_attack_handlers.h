// The phases that play the skill panels: shield breaking, the absorb, the secondary attacks and the reflections.
#pragma once

#include "battle/replay/attacks/attack_kinds.h"
#include "battle/result/skill_handler_base.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerBattleInfoParser;
class PlayerBattleResultInfoTweenGroup;
class SkillAttackPresenter;
class SkillPanelGroup;

// The panels and their delays are SkillEnableHandler's to stop.
class SkillPanelHandlerBase : public SkillHandlerBase {
 public:
  void Initialize() override {}
  void ForceQuit() override {}

 protected:
  Inject<PlayerBattleInfoParser> parser_;
  Inject<PlayerBattleResultInfoTweenGroup> tweens_;
  Inject<SkillPanelGroup> panels_;
};

// Runs one attack from its define, so the kinds differ in data and not in code. A derived class
// supplies the kind.
class SkillAttackHandlerBase : public SkillPanelHandlerBase {
 protected:
  explicit SkillAttackHandlerBase(SkillPanelKind kind) : define_(GetSkillAttackDefine(kind)) {}
  // Finishes through OnOver, OnAnyPlayerDead or OnSkipToEndRowAttack, so the phase needs all three
  // set before this is called.
  void Start_();

 private:
  // A proactive kind strikes from the winner to the loser, and any other kind from the loser back
  // to the winner.
  PlayerType Attacker_() const { return IsProactive(define_.Kind) ? winner_ : loser_; }
  PlayerType Defender_() const { return IsProactive(define_.Kind) ? loser_ : winner_; }
  SkillAttackPresenter& Presenter_() const;
  void Hurt_(float total);
  void HurtOver_(float damage);
  void StealLife_(float heal);
  void Over_();

  // Held by reference, so the define has to outlive the handler.
  const SkillAttackDefine& define_;
};

// Makes each kind a type of its own, which lets the kernel bind and inject the handlers
// separately.
template <SkillPanelKind kKind>
class SkillAttackHandler : public SkillAttackHandlerBase {
 public:
  SkillAttackHandler() : SkillAttackHandlerBase(kKind) {}
  void StartAttack() { Start_(); }
};

using ShieldBreakingAttackHandler = SkillAttackHandler<SkillPanelKind::ShieldBreaking>;
using SearingAttackHandler = SkillAttackHandler<SkillPanelKind::Searing>;
using CurseMarkAttackHandler = SkillAttackHandler<SkillPanelKind::CurseMark>;
using MagicAttackHandler = SkillAttackHandler<SkillPanelKind::Magic>;
using LifeStealAttackHandler = SkillAttackHandler<SkillPanelKind::LifeSteal>;
using SearingReflectAttackHandler = SkillAttackHandler<SkillPanelKind::SearingReflect>;
using CurseMarkReflectAttackHandler = SkillAttackHandler<SkillPanelKind::CurseMarkReflect>;
using ReflectAttackHandler = SkillAttackHandler<SkillPanelKind::Reflect>;
using MagicReflectAttackHandler = SkillAttackHandler<SkillPanelKind::MagicReflect>;
using LifeStealReflectAttackHandler = SkillAttackHandler<SkillPanelKind::LifeStealReflect>;

// Uses no define: the value of the blow is passed in, and piercing decides between absorbing it
// and breaking the absorb.
class AbsorbAttackHandler : public SkillPanelHandlerBase {
 public:
  void LoserStartAbsorbAttack(float attackValue);

 private:
  // Follows an absorb that held. A broken one skips it.
  void Transform_();
};

}  // namespace zandrel
