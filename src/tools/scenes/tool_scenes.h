// The developer's test scenes: each drives one piece of the game by itself, opened by name from the driver.
#pragma once

#include <span>
#include <string_view>

namespace zandrel {

struct ToolScene {
  std::string_view Name;
  void (*Build)();
};

// lottery, tweened-number, frame-rate, wheel, portraits, card-skins, scene-switcher, delete-account.
std::span<const ToolScene> ToolScenes();

}  // namespace zandrel
