// What the cooling hero bag tells the features whose decks it edits.
#pragma once

#include "engine/base/callback.h"
#include "net/protocols/decks/cooling_decks.h"

namespace zandrel {

struct CoolingHeroBagObserver {
  static constexpr bool kAutoBind = true;

  // As a deck of that kind opens, before the bag is filled: the guild war brings its tips on the monsters.
  Callback<CoolingDeckType> OnPanelOpening;
};

}  // namespace zandrel
