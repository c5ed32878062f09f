/*
 * Keeps one package of decks for each kind that was fetched, edits it in place, and answers
 * questions about it. SetPackage first brings the decks to a fixed count of slots, with a state
 * for each, and the later edits index by slot on the strength of that. Heroes move between a
 * deck's slots and AvlHeroes, so an edit that fills or empties a slot has to touch both.
 * CoolingDeckParser only reads the model, together with the clock. The two commands at the end
 * write the server's answers into it and then tell their listener.
 */
#include "decks/model/cooling_decks.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "decks/model/evolution_set.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "framework/tools/collections.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {
namespace {

// Each slot keeps the state that the server wrote for it, however many it wrote: a bag of thirteen slots edits the
// deck, and an evolved hero keeps his form.
void FitToSlots(DeckSet& deck) {
  // Too long a list loses its last heroes, too short a one gains empty slots at its end: with 11
  // heroes, slots 11 and 12 become kNoHero.
  if (Count(deck.Heroes) != kDeckSlotCount) {
    LogWarn(Format("Cooling deck {0} has {1} slots", deck.DeckID, Count(deck.Heroes)));
    deck.Heroes.resize(kDeckSlotCount, kNoHero);
  }
  // Starting from the defaults covers a text that is too short: with three pieces only slots 0 to
  // 2 are read, and the other ten keep their default. Pieces past the last slot are ignored, and
  // only the number of Evolve changes a state.
  HeroTransStateConvertor::States states = HeroTransStateConvertor::GetDefaultStates();
  const std::vector<std::string> pieces = Split(deck.EvoSet, '_');
  for (int slot = 0; slot < std::min(Count(pieces), kDeckSlotCount); ++slot) {
    if (TryParseInt(pieces[slot]) == static_cast<int>(HeroTransState::Evolve)) states[slot] = HeroTransState::Evolve;
  }
  deck.EvoSet = HeroTransStateConvertor::ConvertToString(states);
}

// The states are stored as one text, so changing one slot means reading them all and writing them
// all back. A slot out of range throws before the text is touched.
void SetState(DeckSet& deck, int slot, HeroTransState state) {
  HeroTransStateConvertor::States states = HeroTransStateConvertor::ConvertToEnum(deck.EvoSet);
  At(states, slot) = state;
  deck.EvoSet = HeroTransStateConvertor::ConvertToString(states);
}

HeroTransState StateOf(const DeckSet& deck, int slot) {
  return At(HeroTransStateConvertor::ConvertToEnum(deck.EvoSet), slot);
}

// A hero who is not in the list changes nothing; if he is there twice, only the first entry goes.
void TakeOut(std::vector<int>& heroes, int heroId) {
  if (const auto found = std::ranges::find(heroes, heroId); found != heroes.end()) heroes.erase(found);
}

}  // namespace

// The order by id is what gives a team index its meaning: ids 7, 3 and 5 become teams 1 to 2
// around 3, that is 3 as team 0, 5 as team 1 and 7 as team 2. The package is stored last, so the
// model never holds decks that are not yet fitted, and it replaces the kind's earlier package
// whole, local edits included.
void GetCoolingDeckInfoLocalModel::SetPackage(CoolingDeckType deckType, GetCoolingDeckInfoResultPackage package) {
  package.DeckSets = SortListFromSmallToBig(std::move(package.DeckSets), &DeckSet::DeckID);
  for (DeckSet& deck : package.DeckSets) FitToSlots(deck);
  std::erase_if(package.AvlHeroes, [](int heroId) { return !HeroJudgeSetting::CheckIsHuman(heroId); });
  packages_[deckType] = std::move(package);
}

const GetCoolingDeckInfoResultPackage& GetCoolingDeckInfoLocalModel::GetPackage(CoolingDeckType deckType) const {
  // Static, because a reference to it leaves the method. Looking up with find adds no entry, so
  // IsCoolingInfoExist still says no after a question about a kind not fetched.
  static const GetCoolingDeckInfoResultPackage kEmpty;
  const auto found = packages_.find(deckType);
  return found == packages_.end() ? kEmpty : found->second;
}

// The reference points into the stored package: do not keep it across SetPackage or
// RemoveCoolingInfo for the same kind.
const DeckSet& GetCoolingDeckInfoLocalModel::GetDeck(CoolingDeckType deckType, int teamIndex) const {
  return At(GetPackage(deckType).DeckSets, teamIndex);
}

int GetCoolingDeckInfoLocalModel::GetHeroIDInDeck(CoolingDeckType deckType, int teamIndex, int slot) const {
  return At(GetDeck(deckType, teamIndex).Heroes, slot);
}

HeroTransState GetCoolingDeckInfoLocalModel::GetDeckHeroTransState(CoolingDeckType deckType, int teamIndex,
                                                                   int slot) const {
  return StateOf(GetDeck(deckType, teamIndex), slot);
}

void GetCoolingDeckInfoLocalModel::PutHeroToDeck(CoolingDeckType deckType, int teamIndex, int heroId, int slot,
                                                 HeroTransState state) {
  DeckSet& deck = Deck_(deckType, teamIndex);
  std::vector<int>& available = AvailableHeroes_(deckType);
  // With 12 in the slot and 30 and 41 available, putting in 30 leaves 41 and 12 available. An
  // empty slot gives nothing back.
  TakeOut(available, heroId);
  if (const int old = std::exchange(At(deck.Heroes, slot), heroId); old != kNoHero) available.push_back(old);
  SetState(deck, slot, state);
}

void GetCoolingDeckInfoLocalModel::RemoveDeckHero(CoolingDeckType deckType, int teamIndex, int slot) {
  DeckSet& deck = Deck_(deckType, teamIndex);
  if (const int old = std::exchange(At(deck.Heroes, slot), kNoHero); old != kNoHero)
    AvailableHeroes_(deckType).push_back(old);
  // The state goes with the hero, so the empty slot does not stay evolved.
  SetState(deck, slot, HeroTransState::Normal);
}

void GetCoolingDeckInfoLocalModel::SwapDeckHero(CoolingDeckType deckType, int teamIndex, int slotA, int slotB) {
  DeckSet& deck = Deck_(deckType, teamIndex);
  // Kept aside because the next line overwrites it. States are swapped along with the heroes, so
  // an evolved hero keeps his form in his new slot. The available heroes are not touched, and
  // either slot may be empty.
  const HeroTransState stateA = StateOf(deck, slotA);
  SetState(deck, slotA, StateOf(deck, slotB));
  SetState(deck, slotB, stateA);
  std::swap(At(deck.Heroes, slotA), At(deck.Heroes, slotB));
}

void GetCoolingDeckInfoLocalModel::SetDeckHeroTransState(CoolingDeckType deckType, int teamIndex, int slot,
                                                         HeroTransState state) {
  SetState(Deck_(deckType, teamIndex), slot, state);
}

void GetCoolingDeckInfoLocalModel::SwitchArcaneWithProtocol(const SwitchCurrentArcaneResultPackage& answer,
                                                            CoolingDeckType deckType) {
  // The indexing below would create an empty package for a kind not fetched, which would then
  // count as existing.
  if (!packages_.contains(deckType)) return;
  if (DeckSet* deck = FindBy(packages_[deckType].DeckSets, &DeckSet::DeckID, answer.DeckID))
    deck->ArcaneID = answer.CurrentArcaneID;
}

void GetCoolingDeckInfoLocalModel::SetMasteryFromMasterySystem(int teamIndex, CoolingDeckType deckType,
                                                               std::string masterySet) {
  Deck_(deckType, teamIndex).Mastery = std::move(masterySet);
}

void GetCoolingDeckInfoLocalModel::SetDeckOpeningTime(CoolingDeckType deckType,
                                                      const std::vector<DeckResetTime>& decks) {
  if (!packages_.contains(deckType)) return;
  // Matched by id, not by place: a deck that the list leaves out keeps its time, and an id that no
  // deck has is passed over.
  for (const DeckResetTime& time : decks) {
    for (DeckSet& deck : packages_[deckType].DeckSets) {
      if (deck.DeckID == time.DeckID) deck.OpenTime = time.ResetTime;
    }
  }
}

void GetCoolingDeckInfoLocalModel::SwapHeroWithPackage(const SwapCoolingHeroPackage& package) {
  if (!packages_.contains(package.DeckType)) return;
  DeckSet* deck = FindBy(packages_[package.DeckType].DeckSets, &DeckSet::DeckID, package.DeckID);
  if (!deck) return;
  std::vector<int>& available = AvailableHeroes_(package.DeckType);
  // A reference into the deck, valid to the end because the list of heroes is never resized here;
  // old keeps what the slot held before it is written.
  int& slot = At(deck->Heroes, package.SlotID);
  const int old = slot;
  // A package without a hero empties the slot.
  if (package.SwapHeroID == kNoHero) {
    if (old != kNoHero) available.push_back(old);
    slot = kNoHero;
    return;
  }
  // After this, a match found in the deck must be another slot.
  if (old == package.SwapHeroID) return;
  const auto other = std::ranges::find(deck->Heroes, package.SwapHeroID);
  // Within the deck the two slots trade: from 5, 9 and an empty slot, 9 into slot 0 gives 9, 5 and
  // empty, and nobody becomes available. A hero from outside, say 8 into slot 0, leaves the
  // available heroes, and 5 joins their end.
  if (other != deck->Heroes.end()) {
    *other = old;
  } else {
    TakeOut(available, package.SwapHeroID);
    if (old != kNoHero) available.push_back(old);
  }
  slot = package.SwapHeroID;
}

DeckSet& GetCoolingDeckInfoLocalModel::Deck_(CoolingDeckType deckType, int teamIndex) {
  return At(packages_.at(deckType).DeckSets, teamIndex);
}

std::vector<int>& GetCoolingDeckInfoLocalModel::AvailableHeroes_(CoolingDeckType deckType) {
  return packages_.at(deckType).AvlHeroes;
}

int CoolingDeckParser::GetCoolingRemainSeconds(CoolingDeckType deckType, int teamIndex) const {
  return clock_->GetRemainSecondWithServerTime(decks_->GetDeck(deckType, teamIndex).OpenTime);
}

std::string CoolingDeckParser::GetDisplayCoolingTime(CoolingDeckType deckType, int teamIndex) const {
  return timeUnits_->ParseDefaultTime(GetCoolingRemainSeconds(deckType, teamIndex));
}

int CoolingDeckParser::FindFirstHeroInTeam(CoolingDeckType deckType, int teamIndex) const {
  const std::vector<int>& heroes = decks_->GetDeck(deckType, teamIndex).Heroes;
  const auto found = std::ranges::find_if(heroes, [](int heroId) { return heroId != kNoHero; });
  return found == heroes.end() ? kNoHero : *found;
}

TeamSlotState CoolingDeckParser::GetTeamSlotState(CoolingDeckType deckType, int teamIndex) const {
  const DeckSet& deck = decks_->GetDeck(deckType, teamIndex);
  const auto empty = std::ranges::count(deck.Heroes, kNoHero);
  if (empty == Count(deck.Heroes)) return TeamSlotState::Empty;
  if (CheckTeamIsCooling(deckType, teamIndex)) return TeamSlotState::Cooling;
  // The arcane is only looked at once no slot is empty: twelve heroes and no arcane still give
  // HeroUnFinished.
  if (empty > 0) return TeamSlotState::HeroUnFinished;
  if (deck.ArcaneID == ArcaneIDType::None) return TeamSlotState::ArcaneUnFinished;
  return TeamSlotState::AllSlotAlreadySet;
}

void GetCoolingDeckInfoQueueCommand::SendProtocol(CoolingDeckType deckType) {
  command_->Send({.DeckType = deckType}, [this, deckType](const GetCoolingDeckInfoResultPackage& result) {
    // Stored before onEnd_ runs, so a listener that reads the model on success finds the new
    // decks. A refusal is told too, by its code.
    if (result.Result == CallResult::kSuccess) decks_->SetPackage(deckType, result);
    onEnd_(result.Result);
  });
}

void IsDeckCoolingQueueCommand::SendProtocol(CoolingDeckType deckType) {
  command_->Send({.DeckType = deckType}, [this, deckType](const IsDeckCoolingResultPackage& result) {
    // An answer that lists no decks leaves the opening times as they were, and onEnd_ still hears
    // the result.
    decks_->SetDeckOpeningTime(deckType, result.Decks);
    onEnd_(result.Result);
  });
}

}  // namespace zandrel
