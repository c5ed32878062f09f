// The step `hero-card ID`, which opens a hero's card as the bag's pool does, wherever the game is.
#include "driver/extension.h"
#include "heroes/hero_card_detail_observer.h"
#include "scenes/scene_services.h"

namespace zandrel {
namespace {

const bool kIsRegistered = RegisterDriverStep("hero-card", [](Driver&, StepArguments& arguments) {
  Get<HeroCardDetailObserver>().OpenPanel({arguments.Int(), HeroBagGroupType::BagPool},
                                          {.EnableOwnedRelatedInfo = true});
});

}  // namespace
}  // namespace zandrel
