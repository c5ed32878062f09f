// The country event's seasons, which other events ask after: a week each, with the free choice of a country for its
// first three days and two hours of calculation at its end.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "devserver/core/realm.h"
#include "framework/time/date_time.h"
#include "net/protocols/modes/country_event.h"

namespace zandrel::devserver {

struct CountrySeason {
  int64_t Id = 0;
  DateTime Start;
  DateTime ForcedAssignment;  // From here on only a random country can be joined.
  DateTime End;
  DateTime CalculateResultEnd;  // The next season's start.
};

CountrySeason CountrySeasonAt(DateTime time);

// Whether the account has joined a country in the season that runs now.
bool IsInCountryEvent(Account& account);
// The country that the account has joined in the season that runs now, if any.
std::optional<CountryEventCountryID> JoinedCountry(Account& account);

// The countries' points and ranks in the season that runs now, in country order, as its ranking answer gives them.
std::vector<CountryEventCountryPoint> CountryStandings(Realm& realm);

// What one battle leaves of the measures that seasons score by.
struct CountryBattleMeasures {
  bool Won = false;
  int Rounds = 0;  // Played, the last included.
  int MaxRound = 0;
  int64_t HeroDamage = 0;         // Every hero's hits together.
  int64_t HighestHeroDamage = 0;  // The hardest-hitting hero's.
  int64_t DamageDealt = 0;        // All that the opponent lost, bleeding included.
  int64_t Shield = 0;
  int64_t Skills = 0;
  int HP = 0;
  int MaxHP = 0;
};

// A battle's score by the season's criterion. What no battle here keeps count of (rows all won, switches, comebacks,
// poker classes) scores a win above the rest.
uint64_t CountryBattleScore(int rankType, const CountryBattleMeasures& battle);

}  // namespace zandrel::devserver
