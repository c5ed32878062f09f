// An account's main decks, and a deck as the match server takes it into battle.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/model/records/battle_state.h"
#include "boosts/model/mastery_tables.h"
#include "devserver/core/realm.h"
#include "devserver/heroes/catalog.h"
#include "net/protocols/decks/arcanes.h"

namespace zandrel::devserver {

struct SavedDeck {
  int DeckID = 0;
  std::vector<int> Heroes;  // 13, the leader first; -1 in an empty slot.
  ArcaneIDType ArcaneID = ArcaneIDType::None;
  std::string MasterySet;
  std::string EvoSet;
  RECORD(DeckID, Heroes, ArcaneID, MasterySet, EvoSet)
};

struct DeckCollection {
  int CurrentDeckID = 0;
  std::vector<SavedDeck> Decks;
  RECORD(CurrentDeckID, Decks)
};

// Both throw a `Refusal`: for a deck that the account lacks, and for heroes, forms, an arcane or talents that it may
// not use. To edit a deck, change a copy and save it.
SavedDeck GetSavedDeck(Account& account, int deckId);
void SaveDeck(Account& account, SavedDeck deck);

// A set of no points, as a new deck has it.
std::string EmptyMasterySet(Realm& realm);
// A set of the table's shape, of talents that may hold those points, and within the account's level.
bool MaySpendMastery(Account& account, const std::string& masterySet);

// What the talents of a set add up to. Attack, life and shield increases are shares, such as 0.06.
struct MasteryTotals {
  float operator[](MasteryEffectType type) const { return At(Values, type); }
  // The part that the client is told.
  MasteryEffect ToMasteryEffect() const;

  std::array<float, kMasteryEffectTypeCount> Values{};
};

MasteryTotals TotalMastery(Realm& realm, std::string_view masterySet);

struct BattleDeck {
  std::vector<BattleHero> Heroes;  // In slot order, without the empty slots and before any mastery.
  // At the account's level of it; `None` and `NoSkill` for a deck without one.
  ArcaneEffectDefine Arcane{.ArcaneID = ArcaneIDType::None};
  bool IsArcanePassive = false;
  std::string MasterySet;
  MasteryTotals Mastery;
  int PokerSkinID = 0;
  int SkillBoardSkinID = 0;
};

BattleDeck GetBattleDeck(Account& account, const SavedDeck& deck);
// The current deck.
BattleDeck GetBattleDeck(Account& account);

}  // namespace zandrel::devserver
