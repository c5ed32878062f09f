// Checks the request code that the level-up and unlock calls carry as `DK`.
#pragma once

#include <string_view>

#include "framework/files/encryption.h"

namespace zandrel::devserver {

class Account;

// Refuses with `result` unless this player made the code, for this system and object, at about this time.
void CheckRequestCode(Account& account, std::string_view code, AuthCodeSystemType system, std::string_view id,
                      int result);

}  // namespace zandrel::devserver
