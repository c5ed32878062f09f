// The game-wide limits, which the client is told and the server's features enforce.
#pragma once

#include "net/protocols/account/defines.h"

namespace zandrel::devserver {

const GameDefine& SystemDefine();

}  // namespace zandrel::devserver
