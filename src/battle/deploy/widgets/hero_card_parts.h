// What the hero cards of the hand and of the rows have in common: the face, the attack number and the curse count.
#pragma once

#include "battle/deploy/model/hero_slot_data.h"
#include "battle/deploy/widgets/hero_card_pointer.h"
#include "battle/model/rules/skill_activation.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// The number counts to a new value, coloured by how it compares with the hero's own attack.
class HeroAttackView : public UIViewBase {
 public:
  struct Change {
    float Target = 0;
    bool ShowsBuff = false;
    bool ShowsNerf = false;
  };

  void SetBaseAttack(int baseAttack) { baseAttack_ = static_cast<float>(baseAttack); }
  // Keeps its own colour while it burns.
  void SetIsBurning(bool isBurning);
  // These drop a running change and its callback.
  void ForceSetAtk(float attack);
  void ForceSetColor(Color color);
  void StartChange(Change change, Callback<> onEnd = {});

  float Current() const { return current_; }
  void OnUpdate(float deltaTime);

 private:
  void Show_(float attack);

  Inject<HeroAttackTextColorDefine> colors_;
  Child<UITextView> text_{this, "value"};
  Child<Object> buffEffect_{this, "rising"};
  Child<Object> nerfEffect_{this, "falling"};
  Child<Object> burn_{this, "burn"};
  float baseAttack_ = 0;
  float start_ = 0;
  float current_ = 0;
  float target_ = 0;
  bool isChanging_ = false;
  Callback<> onEnd_;
};

class DeployCursedEffectView : public UIViewBase {
 public:
  // Calls back at once unless there is something to count.
  void PlayEffect(int startNumber, int endNumber, Callback<> onEnd);
  // Hidden below 1.
  void SetCurrentCursedDirectly(int number);
  void OnUpdate(float deltaTime);

 private:
  void ShowNumber_(int number);

  Child<Animator> animator_{this, ""};
  Child<UITextView> number_{this, "count"};
  float timeLine_ = 0;
  int startNumber_ = 0;
  int targetNumber_ = 0;
  bool isEffecting_ = false;
  Callback<> onEffectEnd_;
};

// On the template "battle/deploy/hero_face".
class BattleHeroFaceView : public UIViewBase {
 public:
  // All but the attack and the curses.
  void SetHero(const BattleHeroCardSlotData& hero);
  // A selected hero that can change its form offers the button for it.
  void SetSelected(bool isSelected);
  void SetSkillActivateData(const SingleHeroActivateSkillData& data);
  void ResetHeroCardByEvolve(BattleHeroCardSlotData hero);
  void SetClicksEnabled(bool enabled);
  // From a place in the world to its own.
  void FlyFrom(Vec2 worldPosition);
  void OnUpdate(float deltaTime);

  Child<DeploySingleHeroCardPointer> Pointer{this, "touch"};
  Child<UIButtonView> EvolveButton{this, "evolve"};
  Child<HeroAttackView> Attack{this, "attack"};
  Child<DeployCursedEffectView> Curse{this, "curse"};

 private:
  void SetEvolution_(const BattleHeroCardSlotData& hero);

  Child<Object> known_{this, "known"};
  Child<Image> portrait_{this, "portrait"};
  Child<Image> frame_{this, "rarity_frame"};
  Child<Image> transStateFrame_{this, "evolved_frame"};
  Child<Image> skillIcon_{this, "skill_icon"};
  Child<Object> multiSkill_{this, "multi_skill"};
  Child<Object> selectFrame_{this, "selected"};
  Children<Object> lights_{this, "light"};

  Child<Object> blinded_{this, "blinded"};
  Child<Object> locked_{this, "locked"};
  Child<UITextView> lockedNumber_{this, "locked/count"};
  Child<Object> aura_{this, "aura"};
  Child<Object> appendHit_{this, "append_hit"};
  Child<Object> revenge_{this, "revenge"};
  Child<Object> paralysis_{this, "paralysis"};
  Child<Object> mad_{this, "mad"};

  Child<Object> canEvolve_{this, "can_evolve"};
  Child<Object> evolved_{this, "evolved"};
  Children<Object> stars_{this, "star"};
  Child<Animator> switchEffect_{this, "switch_effect"};
  bool canClickEvo_ = false;
};

}  // namespace zandrel
