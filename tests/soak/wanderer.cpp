/*
 * Turns draws from one seeded generator into gestures that the driver plays. Wandering and the way
 * back share the weighted tap, its counts per widget path and the rest that restarts a game that
 * has quit, so each draw shifts all later ones.
 */
#include "tests/soak/wanderer.h"

#include "engine/app/app.h"
#include "engine/base/checked.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

constexpr std::string_view kWaysOut[] = {"close", "back", "confirm", "exit", "continue", "yes", "agree", "guest"};
constexpr const char* kTexts[] = {
    "Ada", "", "<b>{0}</b>", "ผู้เล่น", "勇者のなまえ", "a,b\\c\"';--", "0123456789 0123456789 01234"};

}  // namespace

void Wanderer::Wander() {
  const double roll = Between_(0, 1);
  // With a field in focus, 60% of rolls type and 15% tap a widget; without one, all 75% tap.
  if (Input::Current().Focus() && roll < 0.6) {
    TypeSomething_();
  } else if (roll < 0.75) {
    // A widget tapped three times weighs 0.25 against an untried one's 1.
    TapOneOf_([this](const Object& widget) { return 1.0 / (1 + taps_[widget.Path()]); });
  } else if (roll < 0.87) {
    driver_.PressAt(Anywhere_());
  } else {
    // Drawn in its own statement, since the order of two draws among a call's arguments is
    // unspecified.
    const Vec2 from = Anywhere_();
    driver_.Swipe(from, Anywhere_(), roll < 0.95 ? 0.1 : 0.3);
    ++swipes_;
  }
  ++gestures_;
  // Most gestures land while the last one's animation still runs, which is where the faults are.
  Rest_(Between_(0, 1) < 0.8 ? Between_(0, 0.15) : Between_(0.3, 1));
}

void Wanderer::ReturnToLobby() {
  for (const double deadline = driver_.Seconds() + longestWayBack_; !AimAt("lobby/battle").Point; Rest_(0.5)) {
    if (driver_.Seconds() > deadline) throw DriverError("there is no way back to the lobby");
    // One way out among four other widgets is chosen 8 times in 12.
    TapOneOf_([](const Object& widget) { return Contains(kWaysOut, widget.Name()) ? 8.0 : 1.0; });
  }
}

template <class Weight>
void Wanderer::TapOneOf_(Weight weightOf) {
  const std::vector<Tappable> tappables = FindTappables();
  // With no weights the draw below would still give index 0.
  if (tappables.empty()) return;
  std::vector<double> weights;
  for (const Tappable& each : tappables) weights.push_back(weightOf(*each.Widget));
  const Tappable& chosen = At(tappables, std::discrete_distribution(weights.begin(), weights.end())(random_));
  ++taps_[chosen.Widget->Path()];
  driver_.PressAt(chosen.Point, Between_(0, 1) < 0.07 ? 0.8 : 0);
}

void Wanderer::TypeSomething_() {
  driver_.Type(kTexts[random_() % std::size(kTexts)]);
  if (Between_(0, 1) < 0.5) driver_.PressKey(Key::Enter);
}

void Wanderer::Rest_(double seconds) {
  driver_.Wait(seconds);
  // Some buttons end the game, as they should.
  if (App::Current().IsQuitting()) driver_.Restart();
}

Vec2 Wanderer::Anywhere_() {
  // Braces fix the order, x before y, so a seed repeats its points.
  return FromPicture({static_cast<float>(Between_(0, kStageSize.x)), static_cast<float>(Between_(0, kStageSize.y))});
}

}  // namespace zandrel
