// The few choices of a player that the server keeps.
#pragma once

#include "framework/records/record.h"

namespace zandrel::devserver {

struct PlayerOptions {
  bool IsSpectateAllowed = true;
  bool HasRated = false;
  RECORD(IsSpectateAllowed, HasRated)
};

}  // namespace zandrel::devserver
