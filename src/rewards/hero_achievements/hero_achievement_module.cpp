#include "rewards/hero_achievements/hero_achievement_module.h"

#include "framework/view/view_bindings.h"
#include "rewards/hero_achievements/achievement_views.h"
#include "rewards/hero_achievements/hero_achievement_facade.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void HeroAchievementModule(Kernel& kernel) {
  kernel.BindEach<HeroAchievementFacade>();
  BindToAssetKeyViewFactory<HeroAchievementView, HeroAchievementDialogCanvasAttr>(kernel, "heroes/hero_achievements");
}

}  // namespace zandrel
