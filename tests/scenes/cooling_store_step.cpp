// The step `cooling-store Guild|ContestBattle|Event|CountryEvent`, which opens a kind's rotating-stock store as the
// guild lobby, the contest and the country event will.
#include "app/cooling_store_observer.h"
#include "driver/extension.h"
#include "scenes/scene_services.h"

namespace zandrel {
namespace {

const bool kIsRegistered = RegisterDriverStep("cooling-store", [](Driver&, StepArguments& arguments) {
  Get<CoolingStoreObserver>().OpenCoolingStore(ParseEnum<CoolingStoreType>(arguments.Text()));
});

}  // namespace
}  // namespace zandrel
