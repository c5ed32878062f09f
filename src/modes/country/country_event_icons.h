// The picture of each country, on the lobby's button, the banner and the boards.
#pragma once

#include "framework/files/sprite_table.h"
#include "net/protocols/modes/country_event.h"

namespace zandrel {

// The picture of each country, from content/data/modes/country_icons.
class CountryEventIconTable : public SpriteTable {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventIconTable() : SpriteTable("modes/country_icons") {}
  // An unknown country is a warning, and gets Zeus's.
  Sprite GetCountryIcon(CountryEventCountryID country) const;
  // An unknown country has no picture.
  Sprite FindCountryIcon(CountryEventCountryID country) const;
};

}  // namespace zandrel
