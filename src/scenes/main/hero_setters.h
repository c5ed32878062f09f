// Connects the hero screens to the main scene's other features.
#pragma once

namespace zandrel {

struct HeroCardDetailSetter {
  static void SetUp();
};

struct HeroAchievementSetter {
  static void SetUp();
};

}  // namespace zandrel
