// The arcanes that a player launches while arranging. The two passive ones act in the clash.
#pragma once

#include "devserver/battle/rules/deployment.h"

namespace zandrel::devserver {

bool CanLaunchArcane(const Side& side);
Reports LaunchArcane(Battle& battle, int playerIndex);

}  // namespace zandrel::devserver
