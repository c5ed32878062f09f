/*
 * Plays the attack of a skill panel and takes its total to the defender. Control runs from Start_
 * through Hurt_ and HurtOver_ to Over_, with StealLife_ in between for life steal, and each step
 * waits for the callback of the one before. The skill's define decides who strikes, what the
 * damage touches and how the attack ends. The absorb follows a path of its own.
 */
#include "battle/replay/attacks/skill_attack_handlers.h"

#include "battle/replay/attacks/skill_panels.h"
#include "battle/replay/both_players.h"
#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"

namespace zandrel {

void SkillAttackHandlerBase::Start_() {
  // A pointer to a method of the value engine, null for a kind with nothing to work out here. It
  // runs for both sides before the panel is asked whether its skill can be used.
  if (define_.CalculateTotal) {
    for (const PlayerType player : {winner_, loser_}) (tweens_->Engine(player).*define_.CalculateTotal)();
  }
  if (parser_->CheckAnyPlayerDead()) return phase_.OnAnyPlayerDead();
  if (!Presenter_().CanUseSkill()) return Over_();
  Presenter_().StartAttack(/*canEnhance=*/true, {this, &SkillAttackHandlerBase::Hurt_});
}

SkillAttackPresenter& SkillAttackHandlerBase::Presenter_() const { return panels_->Attack(define_.Kind, Attacker_()); }

void SkillAttackHandlerBase::Hurt_(float total) {
  const PlayerType defender = Defender_();
  const bool isMagical = define_.Damage == AttackDamage::Magical;
  // Only magical damage passes through the defender's weakening, and it then ignores the shield.
  const float damage = isMagical ? panels_->Weaken(defender).CalculateFinalAtk(total) : total;
  tweens_->RegisterOnTweenOver(defender, [this, damage] { HurtOver_(damage); });
  if (define_.Damage == AttackDamage::ShieldAndLife) {
    tweens_->StartDecreaseBothHpAndShieldAtSameTime(defender, damage);
  } else {
    tweens_->StartDecreaseHpAndShield(defender, damage, /*ignoreShield=*/isMagical);
  }
}

void SkillAttackHandlerBase::HurtOver_(float damage) {
  switch (define_.Ending) {
    case AttackEnding::HideAtHit:
      return Over_();
    case AttackEnding::Linger:
      return Presenter_().StartDelayToNextSkill({this, &SkillAttackHandlerBase::Over_});
    case AttackEnding::StealLife:
      // A death ends the phase before any life is stolen. The heal equals the damage after
      // weakening: a total of 100 weakened to 60 steals 60.
      if (parser_->CheckAnyPlayerDead()) return phase_.OnAnyPlayerDead();
      return Presenter_().StartLifeSteal([this, damage] { StealLife_(damage); });
  }
}

void SkillAttackHandlerBase::StealLife_(float heal) {
  tweens_->RegisterOnTweenOver(Attacker_(), {this, &SkillAttackHandlerBase::Over_});
  tweens_->StartStealHp(Attacker_(), heal);
}

// Start_ also comes here when the skill cannot be used, so a skipped life steal reflection still
// ends the row.
void SkillAttackHandlerBase::Over_() {
  // A paralysed winner has struck no blow that could be reflected.
  const bool endsRow =
      define_.Kind == SkillPanelKind::LifeStealReflect ||
      (define_.Kind == SkillPanelKind::LifeSteal && IsPlayerParalysis(GetRoundResult_(winner_), rowType_));
  if (!endsRow) return phase_.OnOver();
  parser_->CheckAnyPlayerDead() ? phase_.OnAnyPlayerDead() : phase_.OnSkipToEndRowAttack(/*isDraw=*/false);
}

void AbsorbAttackHandler::LoserStartAbsorbAttack(float attackValue) {
  AbsorbAttackPresenter& absorb = panels_->Absorb(loser_);
  // Without piercing, the attack value goes unused and the loser takes no damage here.
  if (!parser_->IsHasPierceEffect(winner_)) return absorb.StartAbsorb({this, &AbsorbAttackHandler::Transform_});

  // The phase lasts until both the breaking and the damage beside it have been shown.
  const Callback<> done = WhenBothAreDone(phase_.OnOver);
  absorb.AbsorbBroken(done);
  tweens_->RegisterOnTweenOver(loser_, done);
  tweens_->StartDecreaseHpAndShield(loser_, attackValue, /*ignoreShield=*/true);
}

void AbsorbAttackHandler::Transform_() {
  if (!parser_->NeedPlayAbsorbTransProcess(loser_)) return phase_.OnOver();
  tweens_->RegisterOnTweenOver(loser_, phase_.OnOver);
  tweens_->AbsorbTransformation(loser_);
}

}  // namespace zandrel
