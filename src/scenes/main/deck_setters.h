// Connects the bag screen and the rename dialog to the main scene's other features.
#pragma once

namespace zandrel {

struct MainHeroBagSetter {
  static void SetUp();
};

struct PlayerBagSetter {
  static void SetUp();
};

struct PlayerModifyNameSetter {
  static void SetUp();
};

}  // namespace zandrel
