/*
 * Computes easing curves from one "in" function per family: Eased derives the "out" and "in-out"
 * variants by mirroring and joining it, and ParseEase finds the same variants by name. Both rely
 * on the three enumerators of a family standing next to each other in Ease, in the order of
 * kVariantPrefixes.
 */
#include "engine/animation/easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zandrel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

float BounceOut(float t) {
  constexpr float kStiffness = 7.5625f;
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float centre, float floor) {
    // Each arc is a parabola with its lowest point, `floor`, at centre / kSpan. Neighbours meet at
    // 1: at t = 2 / kSpan the second and third give 0.25 + 0.75 and 0.0625 + 0.9375.
    const float offset = t - centre / kSpan;
    return kStiffness * offset * offset + floor;
  };
  if (t < 1 / kSpan) return arc(0, 0);
  if (t < 2 / kSpan) return arc(1.5f, 0.75f);
  if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float ElasticIn(float t) {
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}

float Spring(float t) {
  // The power needs t of at most 1, as a negative base with this exponent gives NaN; Eased passes
  // only values between 0 and 1.
  const float wobble = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
  return (wobble + t) * (1 + 1.2f * (1 - t));
}

// Three consecutive enumerators: the "in" curve, its mirror image, and the two joined.
struct Family {
  std::string_view Name;
  Ease First;
  float (*In)(float);
};

constexpr std::array<std::string_view, 3> kVariantPrefixes = {"in-", "out-", "in-out-"};
constexpr std::array<Family, 10> kFamilies = {{
    {"quad", Ease::EaseInQuad, [](float t) { return t * t; }},
    {"cubic", Ease::EaseInCubic, [](float t) { return t * t * t; }},
    {"quart", Ease::EaseInQuart, [](float t) { return t * t * t * t; }},
    {"quint", Ease::EaseInQuint, [](float t) { return t * t * t * t * t; }},
    {"sine", Ease::EaseInSine, [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"expo", Ease::EaseInExpo, [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", Ease::EaseInCirc, [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"bounce", Ease::EaseInBounce, [](float t) { return 1 - BounceOut(1 - t); }},
    {"back", Ease::EaseInBack, [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }},
    {"elastic", Ease::EaseInElastic, ElasticIn},
}};

}  // namespace

float Eased(Ease ease, float progress) {
  // Written as a negation so that NaN also gives 0. The fixed ends matter for curves such as expo,
  // whose formula gives about 0.001 at 0.
  if (!(progress > 0)) return 0;
  if (progress >= 1) return 1;
  if (ease == Ease::Spring) return Spring(progress);
  for (const Family& family : kFamilies) {
    switch (static_cast<int>(ease) - static_cast<int>(family.First)) {
      case 0:
        return family.In(progress);
      case 1:
        return 1 - family.In(1 - progress);
      case 2:
        // Each half runs the "in" curve at double speed and half height: for quad, 0.25 gives
        // 0.125 and 0.75 gives 0.875.
        return progress < 0.5f ? family.In(2 * progress) / 2 : 1 - family.In(2 - 2 * progress) / 2;
      default:
        break;
    }
  }
  return progress;
}

std::optional<Ease> ParseEase(std::string_view name) {
  if (name == "linear") return Ease::Linear;
  if (name == "spring") return Ease::Spring;
  for (const Family& family : kFamilies) {
    if (!name.ends_with(family.Name)) continue;
    // The whole rest of the name must match a prefix: "in-out-sine" leaves "in-out-", index 2,
    // hence EaseInSine + 2, while a bare "sine" matches none.
    const std::string_view prefix = name.substr(0, name.size() - family.Name.size());
    for (size_t variant = 0; variant < kVariantPrefixes.size(); ++variant) {
      if (prefix == kVariantPrefixes[variant]) return Ease{static_cast<int>(family.First) + static_cast<int>(variant)};
    }
  }
  return std::nullopt;
}

}  // namespace zandrel
