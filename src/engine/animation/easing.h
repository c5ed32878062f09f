// The standard easing curves, shared by clips, tweens and the game's own movers.
#pragma once

#include <optional>
#include <string_view>

namespace zandrel {

// clang-format off
enum class Ease {
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc,
  Linear, Spring,
  EaseInBounce, EaseOutBounce, EaseInOutBounce,
  EaseInBack, EaseOutBack, EaseInOutBack,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

// The curve's value: exactly 0 up to progress 0 and exactly 1 from progress 1; some curves overshoot in between.
float Eased(Ease ease, float progress);

// Reads the names that templates use: "linear", "out-back", "in-out-sine".
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace zandrel
