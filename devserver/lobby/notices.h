// Lets a feature leave a one-shot notice for a player, which stays until the client dismisses it.
#pragma once

#include <string>

#include "net/protocols/lobby/notifications.h"

namespace zandrel::devserver {

class Account;

void AddNotification(Account& account, NotifyType type, std::string message);

}  // namespace zandrel::devserver
