// Connects the identity card, and later the friend panel and the mailbox, to the main scene's other features.
#pragma once

namespace zandrel {

struct PlayerIdentitySetter {
  static void SetUp();
};

}  // namespace zandrel
