/*
 * Looks a country's picture up by its enum name, with one lookup that tolerates a missing row and
 * one that falls back to another.
 */
#include "modes/country/country_event_icons.h"

#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

Sprite CountryEventIconTable::FindCountryIcon(CountryEventCountryID country) const {
  return Find(EnumName(country)) ? Get(EnumName(country)) : Sprite();
}

Sprite CountryEventIconTable::GetCountryIcon(CountryEventCountryID country) const {
  if (Find(EnumName(country))) return Get(EnumName(country));
  LogWarn(Format("GetCountryIcon failed by country: {0}", EnumName(country)));
  // The fallback isn't looked for first, so its row must exist.
  return Get(EnumName(CountryEventCountryID::Zeus));
}

}  // namespace zandrel
