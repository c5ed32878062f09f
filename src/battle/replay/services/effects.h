// One-shot effects. They time themselves, so they finish even when the replay has stopped.
#pragma once

#include <array>

#include "app/model/sides_and_rows.h"
#include "battle/model/effect_kinds.h"
#include "framework/inject/inject.h"
#include "framework/view/view_pool.h"

namespace zandrel {

// Goes back to its pool after the seconds in its template's field `life`.
class BasicSkillEffectView : public PooledView {
 public:
  // Again restarts the time.
  void StartDisplay();

 private:
  void OnUpdate_(float deltaTime) override;

  float remainingLife_ = 0;
};

enum class SkillEffectType { Pierce, ShieldBreaking, BloodMutationHurt };
ENUM_NAMES(SkillEffectType, Pierce, ShieldBreaking, BloodMutationHurt)

// The layer on which the effects play.
class SkillEffectViewPool : public UIViewBase {
 public:
  BasicSkillEffectView& Take(SkillEffectType type) { return At(pools_, type).Get(); }

 private:
  void SetUpHook_() override;

  std::array<SceneObjectPool<BasicSkillEffectView>, 3> pools_;
};

class SkillEffectViewPoolFactory {
 public:
  // Already playing, at the player's hero; those that fly set off from there towards the enemy.
  BasicSkillEffectView& GetSkillEffectView(PlayerType player, SkillEffectType type);

 private:
  Inject<SkillEffectViewPool> layer_;
};

class HurtEffectSlotView : public RectGUIViewBase {
 public:
  // It destroys itself when it has played.
  void StartDisplay();
};

class HurtEffectFactory {
 public:
  // Centred in `parent`. An unknown type looks like a basic hit.
  HurtEffectSlotView& GetHurtEffectSlotView(HurtEffectType type, PlayerType player, Object& parent) const;
};

}  // namespace zandrel
