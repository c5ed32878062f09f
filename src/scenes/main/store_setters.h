// What the store page asks of the rest of the lobby: the currency bar, the bag's dots, the reward performance.
#pragma once

namespace zandrel {

struct StoreSetter {
  static void SetUp();
};

}  // namespace zandrel
