// The arena's ranking boards, as other features of the server read them.
#pragma once

#include <string>

#include "devserver/core/realm.h"

namespace zandrel::devserver {

// The account's place on the board of that name when the last season ended, or -1 if it was not on it.
int LastSeasonPlace(Account& account, const std::string& boardName);

}  // namespace zandrel::devserver
