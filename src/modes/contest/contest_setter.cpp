#include "modes/contest/contest_setter.h"

#include "modes/contest/widgets/contest_panels.h"

namespace zandrel {

void ContestBattleSetter::SetUp() {}

// The season-reward panel is ticked here whichever feature opened it.
void ContestBattleSetter::OnUpdate(float deltaTime) { claimSeasonReward_->OnUpdate(deltaTime); }

}  // namespace zandrel
