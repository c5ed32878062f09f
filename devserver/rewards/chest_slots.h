// The four slots in which won chests wait to be opened.
#pragma once

#include "devserver/core/realm.h"

namespace zandrel::devserver {

// False if every slot is taken.
bool PutChestInSlot(Account& account, int chestId);

}  // namespace zandrel::devserver
