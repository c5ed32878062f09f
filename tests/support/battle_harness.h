// For tests that let the developer's harness play many battles: random sides, and a count of what it did.
#pragma once

#include <random>

#include "devserver/heroes/catalog.h"

namespace zandrel {

class Driver;

class RandomBattleSides {
 public:
  explicit RandomBattleSides(unsigned seed) : random_(seed) {}

  // Thirteen of all the heroes, some of them evolved, and any arcane, for "player" or "opponent".
  void Order(Driver& driver, const char* who);

 private:
  devserver::HeroCatalog catalog_;
  std::mt19937 random_;
};

// Starts the harness, which plays one battle after another against the server's computer and checks each round's
// values. Counts the rounds checked and the battles over for as long as it lives.
class AutoBattleCount {
 public:
  AutoBattleCount();

  int CheckedRounds = 0;
  int BattlesOver = 0;
};

}  // namespace zandrel
