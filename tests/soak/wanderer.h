// A player who taps, holds, swipes and types at random, and who can be asked to find the way back to the lobby.
#pragma once

#include <map>
#include <random>
#include <string>

#include "driver/driver.h"
#include "driver/screen.h"

namespace zandrel {

class Wanderer {
 public:
  // By default the way back may take long enough to sit out a whole battle, or to play the tutorials again after a
  // logout.
  Wanderer(Driver& driver, unsigned seed, double longestWayBack = 30 * 60)
      : driver_(driver), random_(seed), longestWayBack_(longestWayBack) {}

  // One gesture and a short pause. Mostly a tap on a widget, the least tried ones first, so that it gets everywhere.
  void Wander();
  // Taps, preferring what closes and confirms, until the battle button can be reached. Throws if that never happens.
  void ReturnToLobby();

  int Gestures() const { return gestures_; }
  int Swipes() const { return swipes_; }
  int WidgetsTried() const { return static_cast<int>(taps_.size()); }

 private:
  template <class Weight>
  void TapOneOf_(Weight weightOf);
  void TypeSomething_();
  void Rest_(double seconds);
  double Between_(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
  Vec2 Anywhere_();

  Driver& driver_;
  std::mt19937 random_;
  double longestWayBack_;
  std::map<std::string, int> taps_;  // By the widget's path.
  int gestures_ = 0;
  int swipes_ = 0;
};

}  // namespace zandrel
