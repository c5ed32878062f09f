// The driver's step `replay reach PHASE`: waits until a round's replay is in that ReplayPhase.
#include "battle/result/round_battle_result_facade.h"
#include "driver/driver.h"
#include "driver/extension.h"
#include "scenes/scene_services.h"

namespace zandrel {
namespace {

void ReachPhase(Driver& driver, StepArguments& arguments) {
  constexpr double kMostSeconds = 90;
  const std::string phase = arguments.Text();
  const auto isReached = [&] { return EnumName(Get<RoundBattleResultFacade>().GetPhase()) == phase; };
  if (!driver.WaitUntil(isReached, kMostSeconds)) throw DriverError("The replay never reached " + phase);
}

const bool kIsRegistered = RegisterDriverStep("replay reach", ReachPhase);

}  // namespace
}  // namespace zandrel
