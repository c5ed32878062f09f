// The colour of an attack number that is raised, lowered or as it was.
#pragma once

#include "battle/model/battle_settings.h"
#include "framework/inject/inject.h"

namespace zandrel {

struct HeroSlot;

enum class HeroAttackBuffState { Normal, Buff, Nerf };

class HeroAttackTextColorParser {
 public:
  static constexpr bool kAutoBind = true;

  static HeroAttackBuffState GetHeroAttackBuffState(float multiple);
  Color GetHeroAttackColor(HeroAttackBuffState state) const;
  Color GetHeroAttackColor(float multiple) const { return GetHeroAttackColor(GetHeroAttackBuffState(multiple)); }
  Color GetHeroAttackColor(const HeroSlot& slot, float currentAttack) const;
  // By the slot's own attack buffs.
  Color GetHeroAttackColor(const HeroSlot& slot) const;

 private:
  Inject<HeroAttackTextColorDefine> colors_;
};

}  // namespace zandrel
