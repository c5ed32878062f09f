// Connects the arcane panels to the main scene's other features.
#pragma once

namespace zandrel {

struct ArcaneSetter {
  static void SetUp();
};

}  // namespace zandrel
