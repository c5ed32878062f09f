/*
 * Plays one-shot effects: pooled skill effects that count down their life and go back to the pool,
 * and hurt effects that are built on demand and destroyed after theirs. The lifetime, and whether
 * an effect has a direction, come from the fields of its template.
 */
#include "battle/replay/services/effects.h"

#include "battle/replay/stage.h"
#include "engine/assets/fields.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Effects that have a direction are drawn pointing up.
void AimDown(SceneObjectViewBase& effect, bool aimsDown) {
  constexpr float kUpsideDown = 180;
  // The rotation is set in both cases, because a pooled effect may still be turned from its last
  // use.
  effect.GetRect().SetRotation(aimsDown && Fields::Of(effect.GetObject()).Bool("aims") ? kUpsideDown : 0);
}

float LifeOf(const SceneObjectViewBase& effect) { return Fields::Of(effect.GetObject()).Float("life"); }

}  // namespace

REGISTER_VIEW(SkillEffectViewPool)

void BasicSkillEffectView::StartDisplay() {
  remainingLife_ = LifeOf(*this);
  SetUpdating_(true);
}

void BasicSkillEffectView::OnUpdate_(float deltaTime) {
  remainingLife_ -= deltaTime;
  if (remainingLife_ > 0) return;
  // Updating stops before the return, so a view at rest in the pool doesn't go on counting.
  SetUpdating_(false);
  Return();
}

void SkillEffectViewPool::SetUpHook_() {
  for (const SkillEffectType type : EnumValues<SkillEffectType>()) {
    // Pierce, for example, loads battle/replay/effects/Pierce, so renaming an enumerator means
    // renaming its template.
    At(pools_, type).SetUp(Format("battle/replay/effects/{0}", EnumName(type)), GetObject());
    At(pools_, type).PreInstantiate(1);
  }
}

BasicSkillEffectView& SkillEffectViewPoolFactory::GetSkillEffectView(PlayerType player, SkillEffectType type) {
  BasicSkillEffectView& effect = layer_->Take(type);
  effect.GetRect().SetAnchoredPosition(ReplayStage::HeroPlace(player));
  AimDown(effect, player != PlayerType::Self);
  effect.StartDisplay();
  return effect;
}

void HurtEffectSlotView::StartDisplay() { GetObject().Destroy(LifeOf(*this)); }

HurtEffectSlotView& HurtEffectFactory::GetHurtEffectSlotView(HurtEffectType type, PlayerType player,
                                                             Object& parent) const {
  const HurtEffectType look = Contains(EnumValues<HurtEffectType>(), type) ? type : HurtEffectType::Basic;
  auto& effect = BuildView<HurtEffectSlotView>(Format("battle/replay/hurt/{0}", EnumName(look)), parent);
  // The reverse of the skill effects: those leave the player's hero, whereas a hit on the local
  // player comes down from the opponent's side.
  AimDown(effect, player == PlayerType::Self);
  return effect;
}

}  // namespace zandrel
