// The start of a round: heroes are drawn, lasting effects tick, and the cards are dealt.
#pragma once

#include "devserver/battle/rules/battle.h"

namespace zandrel::devserver {

void OpenRound(Battle& battle);

}  // namespace zandrel::devserver
