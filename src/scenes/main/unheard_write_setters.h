// What the lobby reads again once the player has confirmed the connection panel after a write whose answer went
// unheard, and the screens that it puts as the server holds them.
#pragma once

namespace zandrel {

struct UnheardWriteSetter {
  static void SetUp();
};

}  // namespace zandrel
