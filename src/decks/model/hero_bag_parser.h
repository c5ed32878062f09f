// What the deck editor and the hero bags ask about the main decks and the heroes outside them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/model/game_system_define.h"
#include "decks/model/decks.h"
#include "engine/base/checked.h"

namespace zandrel {

class GetPlayerAllHeroesInfoLocalModel;

class HeroBagParser {
 public:
  static constexpr int kMostMainDecks = GetGameSystemDefineProtocolModel::kMostMainDecks;

  // A deck's index is its place in the deck selector. The server's ids may be anything, so the sums saturate.
  int GetDeckAmount() const { return std::clamp(system_->GetMainDeckDefine().MainDeckAmount, 0, kMostMainDecks); }
  int GetCurrentDeckId() const { return currentDeck_->GetCurrentDeckID(); }
  int GetCurrentDeckIndex() const {
    return ToInt(static_cast<double>(GetCurrentDeckId()) - ConvertDeckIndexToDeckID(0));
  }
  int ConvertDeckIndexToDeckID(int deckIndex) const {
    return ToInt(static_cast<double>(system_->GetMainDeckDefine().FirstDeckID) + deckIndex);
  }
  bool IsHeroTeamExist(int deckId) const { return decks_->HasDeck(deckId); }

  std::vector<DeckInfo> GetHeroesTeam(int deckId) const;
  HeroTransState GetHeroEvoState(int deckId, int slot) const { return decks_->GetHeroTransState(deckId, slot); }
  // True of a deck that has not been fetched.
  bool HasEmptySlotInDeck(int deckId) const;

  // The current deck. Where there is no such hero or slot, the answer is -1.
  std::vector<DeckInfo> GetCurrentHeroesTeam() const { return GetHeroesTeam(GetCurrentDeckId()); }
  int GetTeamCaptainId() const;
  int GetCurrentHeroesTeamHeroID(int slot) const;
  int GetCurrentHeroesTeamSlotIndex(int heroId) const;
  int GetFirstEmptySlotIndexInCurrentDeck() const;
  HeroTransState GetCurrentDeckHeroEvoState(int slot) const { return GetHeroEvoState(GetCurrentDeckId(), slot); }
  bool HasEmptySlotInCurrentDeck() const { return HasEmptySlotInDeck(GetCurrentDeckId()); }

  int GetHumanCount() const;
  bool CheckOwnedHeroById(int heroId) const;
  std::string GetPlayerOwnedHeroFormat() const;  // "13/40"
  // The owned heroes that are not in the deck.
  std::vector<int> GetInBagHeroInfo(int deckId) const;
  std::vector<int> GetCurrentInBagHeroInfo() const { return GetInBagHeroInfo(GetCurrentDeckId()); }
  std::vector<int> GetNotOwnedHeroInfo() const;

 private:
  std::vector<int> Humans_(bool owned) const;

  Inject<GetGameSystemDefineProtocolModel> system_;
  Inject<GetCurrentDeckInfoProtocolModel> currentDeck_;
  Inject<GetHeroDeckLocalModel> decks_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
};

}  // namespace zandrel
