// The player's own level.
#pragma once

#include "devserver/core/realm.h"

namespace zandrel::devserver {

// What is left over after a level counts towards the next; at the highest level it is lost.
void AddPlayerExp(Account& account, int exp);

}  // namespace zandrel::devserver
