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
  Wanderer(Driver& driver, unsigned seed) : driver_(driver), random_(seed) {}

  // One gesture and a short pause. Mostly a tap on a widget, the least tried ones first, so that it gets everywhere.
  void Wander();
  // Taps, preferring what closes and confirms, until the battle button can be reached. Throws if that never happens.
  void ReturnToLobby();

  int Gestures() const { return gestures_; }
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
  std::map<std::string, int> taps_;  // By the widget's path.
  int gestures_ = 0;
};

}  // namespace zandrel
