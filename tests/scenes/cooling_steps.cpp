// The steps `cooling-bag guild|contest INDEX`, which open a kind's deck as the guild war's team selection and the
// contest will, and `runes DECK`, which asks for a stronghold deck's rune as the stronghold's attack will.
#include "boosts/rune_facade.h"
#include "decks/cooling/cooling_hero_bag_facade.h"
#include "driver/extension.h"
#include "scenes/scene_services.h"

namespace zandrel {
namespace {

const bool kIsBagRegistered = RegisterDriverStep("cooling-bag", [](Driver&, StepArguments& arguments) {
  const CoolingDeckType deckType = arguments.Accept("contest") ? CoolingDeckType::ContestBattle
                                   : arguments.Accept("guild") ? CoolingDeckType::Guild
                                                               : throw std::invalid_argument("guild or contest");
  const int deckIndex = arguments.Int();
  auto& fetch = Get<GetCoolingDeckInfoQueueCommand>();
  fetch.RegisterOnEndOfExecuted([deckType, deckIndex](int result) {
    if (result != 0) return;
    Get<CoolingHeroBagFacade>().RegisterOnPanelClosed({});
    Get<CoolingHeroBagFacade>().OpenPanel(deckType, deckIndex);
  });
  fetch.SendProtocol(deckType);
});

const bool kIsRunesRegistered = RegisterDriverStep(
    "runes", [](Driver&, StepArguments& arguments) { Get<RuneObserver>().OpenSelectRunesPanel(arguments.Int()); });

}  // namespace
}  // namespace zandrel
