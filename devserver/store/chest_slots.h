// The four slots in which won chests wait to be opened.
#pragma once

#include <vector>

#include "devserver/core/realm.h"

namespace zandrel::devserver {

// False if every slot is taken.
bool PutChestInSlot(Account& account, int chestId);
// The chest in each slot, 0 where there is none.
std::vector<int> SlottedChests(Account& account);

}  // namespace zandrel::devserver
