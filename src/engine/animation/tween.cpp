/*
 * Runs tweens as a list of flights on one component, created at the first start and again once its
 * handle has emptied. Starting a tween replaces the object's flight of the same kind. Each update
 * first drops flights whose object is gone, then moves the rest, and calls the end callbacks last.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/animation/ambient_motion.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

enum class Kind { Position, Scale, Rotation, Alpha };

// Passes each value as a Vec2, so that one Flight serves all kinds; rotation and alpha use x and
// leave y at 0.
struct Property {
  zandrel::Kind Kind;
  Vec2 (*Get)(const Object&);
  void (*Set)(Object&, Vec2);
};

constexpr Property kAnchoredPosition = {Kind::Position, [](const Object& o) { return o.Rect().AnchoredPosition(); },
                                        [](Object& o, Vec2 value) { o.Rect().SetAnchoredPosition(value); }};
constexpr Property kScale = {Kind::Scale, [](const Object& o) { return o.Rect().Scale(); },
                             [](Object& o, Vec2 value) { o.Rect().SetScale(value); }};
constexpr Property kRotation = {Kind::Rotation,
                                [](const Object& o) {
                                  return Vec2{o.Rect().Rotation(), 0};
                                },
                                [](Object& o, Vec2 value) { o.Rect().SetRotation(value.x); }};
constexpr Property kAlpha = {Kind::Alpha,
                             [](const Object& o) {
                               return Vec2{o.Alpha(), 0};
                             },
                             [](Object& o, Vec2 value) { o.SetAlpha(Clamp01(value.x)); }};

struct Flight {
  // Answers whether it has arrived.
  bool Advance(float deltaTime) {
    Elapsed += deltaTime;
    const float time = Elapsed - Options.Delay;
    if (time < 0) return false;
    // Read once, at the first update past the delay, so a change made to the object during the
    // delay is kept as the start.
    if (!From) From = What->Get(*Target);
    // With Seconds at 0 this is true at once, so the division below is not reached. Setting To
    // itself lands exactly on the target, whatever the easing gives.
    const bool hasArrived = time >= Options.Seconds;
    What->Set(*Target, hasArrived ? To : PointAt(Eased(Options.Ease, time / Options.Seconds)));
    return hasArrived;
  }

  // The bow is the way turned a quarter and scaled to Arc, weighted by a parabola that is 0 at
  // both ends and 1 at the middle. For a way of (100, 0) and an Arc of 80, t = 0.5 gives the start
  // plus (50, 80). A way of no length gets no bow, which avoids dividing by 0.
  Vec2 PointAt(float t) const {
    const Vec2 way = To - *From;
    const float length = way.Length();
    const bool bows = What->Kind == Kind::Position && length > 0;
    const Vec2 bow = bows ? Vec2{-way.y, way.x} * (Options.Arc / length) : Vec2{};
    return *From + way * t + bow * (4 * t * (1 - t));
  }

  Handle<Object> Target;
  const Property* What;
  Vec2 To;
  TweenOptions Options;
  std::optional<Vec2> From = std::nullopt;
  float Elapsed = 0;
};

class TweenRunner : public Component {
 public:
  TweenRunner() { SetUpdating_(true); }

  std::vector<Flight> Flights;

 private:
  void OnUpdate_(float deltaTime) override {
    std::vector<Flight> arrived;
    std::erase_if(Flights, [](const Flight& flight) { return !flight.Target || flight.Target->IsDestroyed(); });
    for (Flight& flight : Flights) {
      if (!flight.Advance(deltaTime)) continue;
      arrived.push_back(flight);
      // Clearing the handle retires the flight without erasing it mid-loop; the next update
      // removes it. In its own callback IsRunning no longer counts it.
      flight.Target = nullptr;
    }
    // Callbacks run from copies after the loop, since one that starts or cancels a tween changes
    // Flights and would invalidate the loop's iterators.
    for (const Flight& flight : arrived) Guarded(flight.Options.OnEnd);
  }
};

// The runner lives on a root of the scene, so that its callbacks go with the scene.
struct CurrentRunner {
  Handle<TweenRunner> Runner;
};

Handle<TweenRunner>& Runner() { return World::Current().Service<CurrentRunner>().Runner; }

void Start(Object& object, const Property& property, Vec2 to, TweenOptions options) {
  // What the code moves is news on the screen (a hit, coins flying), which the decorations wake to.
  AmbientMotion::Current().Wake();
  if (!Runner()) Runner() = Object::Create("Tweens").Add<TweenRunner>();
  std::vector<Flight>& flights = Runner()->Flights;
  std::erase_if(flights,
                [&](const Flight& other) { return other.Target == &object && other.What->Kind == property.Kind; });
  // Keeping the property's address is sound because the callers pass namespace constants, which
  // outlive every flight.
  flights.push_back({object, &property, to, std::move(options)});
}

}  // namespace

void Tween::Move(Object& object, Vec2 to, TweenOptions options) {
  Start(object, kAnchoredPosition, to, std::move(options));
}
void Tween::Scale(Object& object, float to, TweenOptions options) {
  Start(object, kScale, {to, to}, std::move(options));
}
void Tween::Rotate(Object& object, float degrees, TweenOptions options) {
  Start(object, kRotation, {degrees, 0}, std::move(options));
}
void Tween::Fade(Object& object, float alpha, TweenOptions options) {
  Start(object, kAlpha, {alpha, 0}, std::move(options));
}

void Tween::Cancel(const Object& object) {
  if (Runner()) std::erase_if(Runner()->Flights, [&](const Flight& flight) { return flight.Target == &object; });
}

bool Tween::IsRunning(const Object& object) {
  return Runner() &&
         std::ranges::any_of(Runner()->Flights, [&](const Flight& flight) { return flight.Target == &object; });
}

}  // namespace zandrel
