// The player's decks as the server last sent them, and which of them is in use. Nothing here sends a request: an
// editor repeats its edit on the model once the server has confirmed it.
#pragma once

#include <string>
#include <vector>

#include "app/model/game_system_define.h"
#include "decks/model/evolution_set.h"
#include "framework/inject/inject.h"
#include "net/protocol_model.h"
#include "net/protocols/decks/decks.h"

namespace zandrel {

struct GetHeroDeckProtocolData {
  ArcaneIDType ArcaneID{};
  int DeckId = 0;
  std::vector<DeckInfo> HeroTeam;
  std::string MasterySet;
  std::vector<HeroTransState> EvoState = HeroTransStateConvertor::GetDefaultStates();
};

// A deck on the clipboard.
struct CopyBagHeroData {
  ArcaneIDType ArcaneID{};
  std::string MasterySet;
  std::vector<int> HeroIDs;
};

// A deck that has not been fetched is logged as a warning, reads as empty and takes no edits. A slot that a fetched
// deck lacks throws.
class GetHeroDeckLocalModel {
 public:
  void InsertTeamWithPackage(const GetDeckResultPackage& package, int deckId);

  const std::vector<GetHeroDeckProtocolData>& GetAllTeamState() const { return protocolData_; }
  bool HasDeck(int deckId) const;
  // Lasts until the next deck is inserted.
  const GetHeroDeckProtocolData& GetTargetDeckTeamState(int deckId) const;
  std::vector<int> GetHeroTeamByDeckId(int deckId) const;
  int GetHeroID(int deckId, int slot) const;
  HeroTransState GetHeroTransState(int deckId, int slot) const;
  ArcaneIDType GetArcaneIdByDeckId(int deckId) const { return GetTargetDeckTeamState(deckId).ArcaneID; }

  void PutHero(int deckId, int heroId, int slot, HeroTransState state);
  void RemoveHero(int deckId, int slot);
  void SwapHero(int deckId, int slotA, int slotB);
  void SetHeroTransState(int deckId, int slot, HeroTransState state);
  // The arcane and the mastery set stay.
  void ClearHeroDeck(int deckId);
  void PasteHeroDeck(int deckId, const CopyBagHeroData& copy);

  // These three pass over a missing deck in silence.
  std::string GetMasterySet(int deckId) const;
  void SetMasterySet(int deckId, std::string masterySet);
  void SetArcaneID(int deckId, ArcaneIDType arcaneId);

 private:
  std::vector<GetHeroDeckProtocolData> protocolData_;
};

class GetCurrentDeckInfoProtocolModel : public ProtocolModel<GetCurrentDeckInfoResultPackage> {
 public:
  // Turns down a deck that isn't one of the main decks, once the game knows them.
  void SetPackage(const GetCurrentDeckInfoResultPackage& package);
  int GetCurrentDeckID() const { return package_.CurrentDeckID; }
  // The number that the player sees.
  int GetCurrentDisplayDeckID() const { return GetCurrentDeckID() + 1; }

 private:
  Inject<GetGameSystemDefineProtocolModel> system_;
};

}  // namespace zandrel
