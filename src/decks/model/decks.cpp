/*
 * Keeps one record for each fetched deck, applies edits to it in memory, and holds which deck is
 * in use. A deck becomes known through InsertTeamWithPackage; until then, edits to it are dropped.
 * Heroes and evolution states sit in parallel vectors under one slot index, so an edit that moves
 * or removes a hero has to treat both.
 */
#include "decks/model/decks.h"

#include <utility>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "heroes/model/hero_ids.h"
#include "net/answer_checks.h"

namespace zandrel {
namespace {

using Deck = GetHeroDeckProtocolData;

auto* FindOrWarn(auto& decks, int deckId) {
  auto* deck = FindBy(decks, &Deck::DeckId, deckId);
  if (!deck) LogWarn(Format("GetTargetDeckTeamState failed, Not found by deckID: {0}", deckId));
  return deck;
}

}  // namespace

void GetHeroDeckLocalModel::InsertTeamWithPackage(const GetDeckResultPackage& package, int deckId) {
  // Dropping the old record first keeps deck ids unique, which the lookups by id rely on. The new
  // record goes to the end, so the order follows the fetches and not the ids.
  std::erase_if(protocolData_, [&](const Deck& deck) { return deck.DeckId == deckId; });
  protocolData_.push_back({package.ArcaneID, deckId, package.Heroes, package.MasterySet,
                           HeroTransStateConvertor::ConvertToEnum(package.EvoSet)});
}

bool GetHeroDeckLocalModel::HasDeck(int deckId) const {
  return FindBy(protocolData_, &Deck::DeckId, deckId) != nullptr;
}

const Deck& GetHeroDeckLocalModel::GetTargetDeckTeamState(int deckId) const {
  // Static, so that the returned reference outlives the call. It has no heroes but a Normal state
  // for each of the 13 slots, so GetHeroTransState answers Normal for slot 5 of a missing deck.
  static const Deck kEmpty;
  const Deck* deck = FindOrWarn(protocolData_, deckId);
  return deck ? *deck : kEmpty;
}

std::vector<int> GetHeroDeckLocalModel::GetHeroTeamByDeckId(int deckId) const {
  std::vector<int> heroIds;
  for (const DeckInfo& slot : GetTargetDeckTeamState(deckId).HeroTeam) heroIds.push_back(slot.HeroID);
  return heroIds;
}

int GetHeroDeckLocalModel::GetHeroID(int deckId, int slot) const {
  // The shared empty deck would not do here: it has no hero slots, so At would throw where a
  // missing deck must answer kNoHero.
  const Deck* deck = FindOrWarn(protocolData_, deckId);
  return deck ? At(deck->HeroTeam, slot).HeroID : kNoHero;
}

HeroTransState GetHeroDeckLocalModel::GetHeroTransState(int deckId, int slot) const {
  return At(GetTargetDeckTeamState(deckId).EvoState, slot);
}

void GetHeroDeckLocalModel::PutHero(int deckId, int heroId, int slot, HeroTransState state) {
  if (Deck* deck = FindOrWarn(protocolData_, deckId)) {
    At(deck->HeroTeam, slot).HeroID = heroId;
    At(deck->EvoState, slot) = state;
  }
}

void GetHeroDeckLocalModel::RemoveHero(int deckId, int slot) { PutHero(deckId, kNoHero, slot, HeroTransState::Normal); }

void GetHeroDeckLocalModel::SwapHero(int deckId, int slotA, int slotB) {
  if (Deck* deck = FindOrWarn(protocolData_, deckId)) {
    // Both vectors are swapped, so an evolved hero that moves from slot 2 to slot 7 stays evolved.
    std::swap(At(deck->HeroTeam, slotA), At(deck->HeroTeam, slotB));
    std::swap(At(deck->EvoState, slotA), At(deck->EvoState, slotB));
  }
}

void GetHeroDeckLocalModel::SetHeroTransState(int deckId, int slot, HeroTransState state) {
  if (Deck* deck = FindOrWarn(protocolData_, deckId)) At(deck->EvoState, slot) = state;
}

void GetHeroDeckLocalModel::ClearHeroDeck(int deckId) {
  if (Deck* deck = FindOrWarn(protocolData_, deckId)) {
    // Slots are emptied and not erased, so that a later PutHero still finds them.
    for (DeckInfo& slot : deck->HeroTeam) slot.HeroID = kNoHero;
    deck->EvoState = HeroTransStateConvertor::GetDefaultStates();
  }
}

// Replaces the whole record but keeps the target's id. The clipboard carries no evolution states,
// so they fall back to the member's default, all Normal.
void GetHeroDeckLocalModel::PasteHeroDeck(int deckId, const CopyBagHeroData& copy) {
  if (Deck* deck = FindOrWarn(protocolData_, deckId)) {
    *deck = {.ArcaneID = copy.ArcaneID, .DeckId = deckId, .MasterySet = copy.MasterySet};
    for (const int heroId : copy.HeroIDs) deck->HeroTeam.push_back({heroId});
  }
}

std::string GetHeroDeckLocalModel::GetMasterySet(int deckId) const {
  const Deck* deck = FindBy(protocolData_, &Deck::DeckId, deckId);
  return deck ? deck->MasterySet : std::string();
}

void GetHeroDeckLocalModel::SetMasterySet(int deckId, std::string masterySet) {
  if (Deck* deck = FindBy(protocolData_, &Deck::DeckId, deckId)) deck->MasterySet = std::move(masterySet);
}

void GetHeroDeckLocalModel::SetArcaneID(int deckId, ArcaneIDType arcaneId) {
  if (Deck* deck = FindBy(protocolData_, &Deck::DeckId, deckId)) deck->ArcaneID = arcaneId;
}

void GetCurrentDeckInfoProtocolModel::SetPackage(const GetCurrentDeckInfoResultPackage& package) {
  const GameMainDeckDefine& decks = system_->GetMainDeckDefine();
  // With a first id of 1 and 5 main decks, ids 1 to 5 pass. The upper bound is summed in long long
  // because a large first id could overflow an int. While the amount is zero there is no range to
  // check against.
  if (decks.MainDeckAmount > 0) {
    CheckAnswer(package.CurrentDeckID, decks.FirstDeckID,
                static_cast<long long>(decks.FirstDeckID) + decks.MainDeckAmount - 1, "CurrentDeckID");
  }
  // Stored after the check, so that a refused id does not become the current deck.
  package_ = package;
}

}  // namespace zandrel
