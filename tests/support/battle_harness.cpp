/*
 * Builds random sides as text steps for the driver, and counts the harness's work by wrapping two
 * of the observer's callbacks: each wrapper adds one, then calls the function it replaced.
 */
#include "tests/support/battle_harness.h"

#include <algorithm>
#include <iterator>

#include "battle/auto_battle_observer.h"
#include "driver/driver.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "net/protocols/common/loadout.h"

namespace zandrel {

void RandomBattleSides::Order(Driver& driver, const char* who) {
  std::vector<int> heroes;
  for (const HeroRarity rarity : EnumValues<HeroRarity>()) {
    std::ranges::copy(catalog_.CollectibleHeroes(rarity, 99), std::back_inserter(heroes));
  }
  std::ranges::shuffle(heroes, random_);
  std::string deck;
  for (int slot = 0; slot < 13; ++slot) {
    // The second number is 10 for an evolved hero, otherwise 5 plus 0 to 5, so 5 to 10.
    deck += Format(random_() % 3 == 0 ? " {0}:10:3:evolved" : " {0}:{1}", At(heroes, slot), 5 + random_() % 6);
  }
  driver.RunStep(Format("server battle deck {0}{1}", who, deck));
  const auto arcanes = EnumValues<ArcaneIDType>();  // The first is None.
  // With four values, 1 plus 0 to 2 gives the indexes 1 to 3.
  driver.RunStep(Format("server battle arcane {0} {1} 5", who, At(arcanes, 1 + random_() % (arcanes.size() - 1))));
}

AutoBattleCount::AutoBattleCount() {
  AutoBattleObserver::CheckBattleResultIsCorrect = [this, check = AutoBattleObserver::CheckBattleResultIsCorrect] {
    ++CheckedRounds;
    check();
  };
  AutoBattleObserver::StartNextBattle = [this, next = AutoBattleObserver::StartNextBattle] {
    ++BattlesOver;
    next();
  };
  // Started last, so that both counters are in place for the first round.
  AutoBattleObserver::StartAutoBattle({.StartAutoBattle = true, .DelayNextBattleTime = 1});
}

}  // namespace zandrel
