// What the attacks are shown with: each side's hero, its skill panels, and its strike banner.
#pragma once

#include <vector>

#include "battle/replay/attacks/attack_kinds.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The template has a widget of each name.
enum class HeroMarker {
  IncAtk,
  DecAtk,
  Blind,
  Mad,
  Curse,
  PierceAttack,
  ComeBack,
  EnhanceMagicAttack,
  EnhanceLifeSteal,
  Paralysis,
  Revenge,
  Weapon
};
ENUM_NAMES(HeroMarker, IncAtk, DecAtk, Blind, Mad, Curse, PierceAttack, ComeBack, EnhanceMagicAttack, EnhanceLifeSteal,
           Paralysis, Revenge, Weapon)

// A hero's face, frame and attack.
class FightingHeroView : public UIViewBase {
 public:
  void SetHero(Sprite image, Sprite frame);
  void SetHeroAttack(int attack, Color color);

 private:
  Child<Image> image_{this, "image"};
  Child<Image> frame_{this, "frame"};
  Child<UITextView> attack_{this, "attack"};
};

// The hero of the row that is being played.
class GeneralAttackView : public UIViewBase {
 public:
  // Show, AddBuffer, Attack, Hurt, Die or Paralysis.
  void Play(std::string_view trigger) { animator_->SetTrigger(trigger); }
  FightingHeroView& Hero() const { return *hero_; }
  void SetHeroLevel(std::string_view text) { heroLevel_->SetText(text); }
  void SetRankClass(std::string_view description, std::string_view factor);
  void SetEvolveState(const HeroCard& card, Sprite transStateFrame);
  // A marker that is switched on plays its entrance again.
  void EnableMarker(HeroMarker marker, bool isOn);
  void SetCurseCount(int count);
  void PlayPopCurseAnim() { curseAnimator_->SetTrigger("Pop"); }
  Object& HurtEffectParent() const { return *hurtEffectParent_; }
  void ClearAllHurtEffect();

 private:
  void SetUpHook_() override;

  Child<Animator> animator_{this, ""};
  Child<FightingHeroView> hero_{this, "hero"};
  Child<UITextView> heroLevel_{this, "level"};
  Child<UITextView> bufferDescripts_{this, "rank_class"};
  Child<UITextView> attackUpFactor_{this, "factor"};
  Child<Image> heroTransStateFrame_{this, "evolved_frame"};
  Child<Object> normalState_{this, "normal_state"};
  Child<Object> evolveState_{this, "evolve_state"};
  Children<Object> evoLevels_{this, "star"};
  Child<Animator> curseAnimator_{this, "Curse"};
  Child<UITextView> curseCount_{this, "Curse/count"};
  Child<Object> hurtEffectParent_{this, "hurt_effects"};
};

// What a skill does on the table: its announcement, its flight and its impact, which outlasts the panel.
class SkillPerformanceView : public UIViewBase {
 public:
  void SetTitle(std::string_view text) { title_->SetText(text); }
  void SetFormula(std::string_view text) { formula_->SetText(text); }
  void SetTotal(std::string_view text) { total_->SetText(text); }
  void Play(std::string_view trigger) { animator_->SetTrigger(trigger); }
  void Stop() { animator_->Stop(); }
  // Whatever shows for as long as the skill is ready, such as the absorbing bubble.
  void SetReady(bool isReady) { ready_->SetActive(isReady); }

 private:
  Child<Animator> animator_{this, ""};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> formula_{this, "formula"};
  Child<UITextView> total_{this, "total"};
  Child<Object> ready_{this, "ready"};
};

// The plate beside the hero that names a ready skill and counts its total.
class SkillPanelView : public UIViewBase {
 public:
  void SetPerformance(SkillPerformanceView& performance) { performance_ = performance; }
  void Show() override;
  void Hide() override;
  void SetTitle(std::string_view text);
  void SetFormula(std::string_view text) { performance_->SetFormula(text); }
  void SetTotal(std::string_view text);
  void Play(std::string_view trigger);
  void PlayDisappearAnim();
  void StopPerformance() { performance_->Stop(); }

 private:
  Child<Animator> animator_{this, ""};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> total_{this, "total"};
  Handle<SkillPerformanceView> performance_;
};

// All the skill panels of one side.
class SkillPanelsView : public UIViewBase {
 public:
  SkillPanelView& Panel(SkillPanelKind kind) const { return *At(panels_, kind); }

 private:
  void SetUpHook_() override;

  Child<Object> plates_{this, "plates"};
  Child<Object> performances_{this, "performances"};
  std::vector<Handle<SkillPanelView>> panels_;
};

// The three heroes of a side, striking together.
class RoundBattleResultAllWinAttackView : public UIViewBase {
 public:
  void SetAllWin(std::string_view title) { allWin_->SetText(title); }
  void SetEnhanceFactor(std::string_view text);
  // Both ignore a hero for whom there is no place.
  void SetHero(int index, Sprite image, Sprite frame);
  void SetHeroAttack(int index, int attack, Color color);

  // These do nothing while the banner is hidden.
  void PlayHurtAnim() { Play_("Hurt"); }
  void PlayAtkAnim() { Play_("Atk"); }
  void PlayAtkUpAnim(float enhanceFactor) { Play_(AtkUpState_(enhanceFactor)); }

  float GetShowAnimLength() const { return animator_->ClipLength("Show"); }
  float GetAtkUpAnimLength(float enhanceFactor) const { return animator_->ClipLength(AtkUpState_(enhanceFactor)); }
  float GetAtkAnimLength() const { return animator_->ClipLength("Atk"); }

 private:
  static const char* AtkUpState_(float enhanceFactor) { return enhanceFactor >= 1 ? "AtkUp" : "AtkDown"; }
  void SetUpHook_() override { Hide(); }
  void Play_(std::string_view trigger);

  Child<Animator> animator_{this, ""};
  Child<UITextView> allWin_{this, "title"};
  Children<FightingHeroView> heroes_{this, "hero"};
  Children<UITextView> enhanceFactors_{this, "factor"};
};

}  // namespace zandrel
