/*
 * Binds the achievements facade and its panel, then describes a claim to UnheardWrites: the reads
 * that reveal its outcome, the redraw that follows them, and the entity it writes. The callbacks
 * hold the kernel by reference and look up the facade or model only when they run, so the kernel
 * must outlive them.
 */
#include "rewards/hero_achievements/hero_achievement_module.h"

#include "framework/records/json.h"
#include "framework/text/strings.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_achievements.h"
#include "net/protocols/heroes/achievements.h"
#include "net/unheard_writes.h"
#include "rewards/hero_achievements/achievement_views.h"
#include "rewards/hero_achievements/hero_achievement_facade.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void HeroAchievementModule(Kernel& kernel) {
  kernel.BindEach<HeroAchievementFacade>();
  // Provides the view factory that the facade injects, so the facade cannot open its panel without
  // this binding.
  BindToAssetKeyViewFactory<HeroAchievementView, HeroAchievementDialogCanvasAttr>(kernel, "heroes/hero_achievements");

  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<ClaimHeroAchievementCommand>(UnheardReads::Of<GetHeroAchievementInfoQueueCommand>() +
                                            UnheardReads::OfAwards());
  unheard.ShowAfterRead<GetHeroAchievementInfoQueueCommand>(
      [&kernel] { kernel.Get<HeroAchievementFacade>().ShowAsRead(); });
  // A hero's achievements, claimed and not.
  unheard.Entity(
      "hero_achievement",
      [&kernel](std::string_view id) {
        // The id arrives as text and picks the one element of the list whose HeroID matches it.
        return JsonOfElement(kernel.Get<GetHeroAchievementInfoLocalModel>().GetInfos(), &HeroAchievementInfo::HeroID,
                             id);
      },
      UnheardReads::Of<GetHeroAchievementInfoQueueCommand>());
  // A claim for hero 12 yields "hero_achievement/12", whichever of the tasks it was for: the
  // entity is the hero's whole record, so ClaimIndex plays no part in the key.
  unheard.WritesFrom<ClaimHeroAchievementCommand>([](const ClaimHeroAchievementPackage& request) {
    return UnheardKeys{"hero_achievement/" + std::to_string(request.HeroID)};
  });
}

}  // namespace zandrel
