// The computer as a player. It makes the same moves as a person, through the same rules.
#pragma once

#include "devserver/battle/rules/deployment.h"

namespace zandrel::devserver {

struct Computer {
  // The chance that it takes care over a decision: at 0 it plays its strongest hands and any three heroes.
  float Care = 0;
  bool UsesTricks = true;  // Its arcane and card switches.

  // Plays the whole round, up to the finished arrangement.
  Reports Deploy(Battle& battle, int playerIndex) const;
};

}  // namespace zandrel::devserver
