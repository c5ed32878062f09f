// The decks of the guild war (four) and of the contest (three), which rest after a fight. Their ids overlap the main
// decks', and a hero may stand in only one deck of a kind.
#include <algorithm>

#include "decks/model/evolution_set.h"
#include "devserver/core/routes.h"
#include "devserver/decks/cooling_decks.h"
#include "devserver/heroes/heroes.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/decks/cooling_decks.h"

namespace zandrel::devserver {
namespace {

using enum ArcaneIDType;

// Heroes has kDeckSlotCount entries, with kNoHero for an empty slot, and EvoSet holds the form of
// each slot as text. The deck may be changed once OpenTime is no longer in the future.
struct CoolingDeck {
  int DeckID = 0;
  DateTime OpenTime;
  std::string Mastery;
  ArcaneIDType ArcaneID = None;
  std::vector<int> Heroes;
  std::string EvoSet;
  RECORD(DeckID, OpenTime, Mastery, ArcaneID, Heroes, EvoSet)
};

// The available heroes keep their order as the client's edits move them, so that its copy and the next fetch agree.
struct CoolingDeckKind {
  std::vector<CoolingDeck> Decks;
  // A hero of the account stands either here or in one of the Decks above, not in both. Vacate and
  // Place keep this up when they move him.
  std::vector<int> Available;
  RECORD(Decks, Available)
};

// The two kinds share nothing, so the same hero may stand in a guild deck and in a contest deck at
// once.
struct CoolingDecks {
  CoolingDeckKind Guild;
  CoolingDeckKind Contest;
  RECORD(Guild, Contest)
};

// What a kind of deck allows. The client gets these values with the deck info, and the edits below
// check the first two; BoostArcanes is only sent.
struct KindRules {
  bool IsMasteryActive = false;
  std::vector<ArcaneIDType> UsableArcanes;
  std::vector<BoostedArcane> BoostArcanes;
};

// The war lends its decks a stronger Heal; the contest has no talents.
const KindRules& RulesOf(CoolingDeckType deckType) {
  static const KindRules kGuild{true, {AdditionalPoker, IncAllHeroAtk, Heal, DecAllHeroAtk, AddShield}, {{Heal, 6}}};
  static const KindRules kContest{false, {IncAllHeroAtk, Heal, DecAllHeroAtk, AddShield, AddSwitchCard}, {}};
  // Any type other than Guild gets the contest's rules, as KindOf gives it the contest's decks.
  return deckType == CoolingDeckType::Guild ? kGuild : kContest;
}

// Builds the decks an account starts with. OpenTime lies 3600 seconds in the past, so all of them
// can be edited at once.
std::vector<CoolingDeck> NewDecks(Account& account, CoolingDeckType deckType) {
  const DateTime rested = account.Now().AddSeconds(-3600);
  const std::string mastery = EmptyMasterySet(account.GetRealm());
  const std::string evoSet = HeroTransStateConvertor::GetDefaultStatesString();
  const std::vector<int> empty(kDeckSlotCount, kNoHero);
  // Out of order, as the server keeps them.
  std::vector<CoolingDeck> decks{{2, rested, mastery, None, empty, evoSet},
                                 {0, rested, mastery, None, empty, evoSet},
                                 {1, rested, mastery, None, empty, evoSet}};
  if (deckType == CoolingDeckType::Guild) {
    // Deck 3 must stay the last one and without heroes, because KindOf takes back() to complete an
    // account that has three decks.
    decks.push_back({3, rested, mastery, None, empty, evoSet});
    // By position, decks[1] is the deck with DeckID 0, so that one gets the first five starting
    // heroes. The copy needs at least five slots in a deck.
    std::copy_n(kStartingHeroes.begin(), 5, decks[1].Heroes.begin());
  } else {
    // Positions again: deck 0 gets Heal and deck 1 gets AddShield, while deck 2 stays without an
    // arcane. They differ, as CheckArcane demands of contest decks.
    decks[1].ArcaneID = Heal;
    decks[2].ArcaneID = AddShield;
  }
  return decks;
}

// The one way to an account's decks. It creates them on first use, so the callers never meet a
// kind without decks.
CoolingDeckKind& KindOf(Account& account, CoolingDeckType deckType) {
  CoolingDecks& all = account.State<CoolingDecks>();
  CoolingDeckKind& kind = deckType == CoolingDeckType::Guild ? all.Guild : all.Contest;
  if (kind.Decks.empty()) kind.Decks = NewDecks(account, deckType);
  // An account kept from when the war had three teams gains the fourth, empty.
  if (deckType == CoolingDeckType::Guild && kind.Decks.size() == 3 && !FindBy(kind.Decks, &CoolingDeck::DeckID, 3))
    kind.Decks.push_back(NewDecks(account, deckType).back());
  return kind;
}

std::vector<CoolingDeck>& DecksOf(Account& account, CoolingDeckType deckType) {
  return KindOf(account, deckType).Decks;
}

// The reference stays good during an edit: KindOf has completed the decks by now, so later calls
// for the same kind do not grow the vector.
CoolingDeck& FindDeck(Account& account, CoolingDeckType deckType, int deckId) {
  CoolingDeck* deck = FindBy(DecksOf(account, deckType), &CoolingDeck::DeckID, deckId);
  if (!deck) throw Refusal(CoolingDeckResult::kNoSuchDeck);
  return *deck;
}

// The deck to be changed, which must have rested.
CoolingDeck& EditedDeck(Account& account, CoolingDeckType deckType, int deckId) {
  CoolingDeck& deck = FindDeck(account, deckType, deckId);
  // A deck whose OpenTime equals the present moment counts as rested. Script commands and battles
  // use FindDeck instead, and so reach a resting deck too.
  if (deck.OpenTime > account.Now()) throw Refusal(CoolingDeckResult::kCoolingDown);
  return deck;
}

// Returns the slot itself, so that callers can swap or replace the hero in place. An index outside
// the deck is refused before anything is read.
int& SlotOf(CoolingDeck& deck, int slot) {
  if (!HasIndex(deck.Heroes, slot)) throw Refusal(CoolingDeckResult::kNotAllowed);
  return deck.Heroes[slot];
}

// Looks through all decks of the one kind; the other kind's decks do not count.
bool IsInAnyDeck(Account& account, CoolingDeckType deckType, int heroId) {
  return std::ranges::any_of(DecksOf(account, deckType),
                             [heroId](const CoolingDeck& deck) { return Contains(deck.Heroes, heroId); });
}

// Heroes bought since the last look join the end of the list.
std::vector<int>& AvailableHeroes(Account& account, CoolingDeckType deckType) {
  std::vector<int>& available = KindOf(account, deckType).Available;
  for (const HeroState& hero : account.State<HeroCollection>().Heroes) {
    // Both checks are needed, or a hero would be listed twice or offered while he stands in a
    // deck. With heroes 10, 11 and 12 owned, 10 in a deck and {11} available, the list becomes
    // {11, 12}; a second call adds nothing.
    if (!Contains(available, hero.HeroID) && !IsInAnyDeck(account, deckType, hero.HeroID))
      available.push_back(hero.HeroID);
  }
  return available;
}

// Takes the hero out of the slot, back to the available ones.
void Vacate(Account& account, CoolingDeckType deckType, int& slot) {
  // Must come before the slot is emptied. Otherwise this call would find the hero in no deck and
  // append him, and the push_back below would list him twice.
  std::vector<int>& available = AvailableHeroes(account, deckType);
  // A slot that is already empty adds nothing, so whole decks can be vacated slot by slot.
  if (const int old = std::exchange(slot, kNoHero); old != kNoHero) available.push_back(old);
}

// Checks the hero who stands in the slot now, so a new hero must be placed before his form is set.
// Going back to Normal needs no check and also works on an empty slot.
void SetForm(Account& account, CoolingDeck& deck, int slot, HeroTransState form) {
  const int heroId = SlotOf(deck, slot);
  if (form == HeroTransState::Evolve) {
    const HeroState* hero = account.State<HeroCollection>().Find(heroId);
    if (!hero || !hero->EvoOwned) throw Refusal(CoolingDeckResult::kNotAllowed);
  }
  // The forms are kept as one text, so changing one slot means reading all states, replacing one
  // and writing the text again.
  deck.EvoSet = HeroTransStateConvertor::ConvertToString(
      HeroTransStateConvertor::GetNewStates(HeroTransStateConvertor::ConvertToEnum(deck.EvoSet), form, slot));
}

// An arcane of the kind, and in the contest one that no other deck carries.
void CheckArcane(Account& account, CoolingDeckType deckType, const CoolingDeck& deck, ArcaneIDType arcaneId) {
  // Any number of decks may go without an arcane.
  if (arcaneId == None) return;
  if (!Contains(RulesOf(deckType).UsableArcanes, arcaneId)) throw Refusal(CoolingDeckResult::kNotAllowed);
  // Guild decks may carry the same arcane; only the contest demands different ones.
  if (deckType != CoolingDeckType::ContestBattle) return;
  for (const CoolingDeck& other : DecksOf(account, deckType)) {
    // The deck itself is left out, so sending its present arcane again passes. With the starting
    // contest decks, Heal is refused for deck 1 but accepted for deck 0, which already has it.
    if (other.DeckID != deck.DeckID && other.ArcaneID == arcaneId) throw Refusal(CoolingDeckResult::kNotAllowed);
  }
}

// The hero comes from the available ones; the one he replaces goes back to them.
void Place(Account& account, CoolingDeckType deckType, CoolingDeck& deck, int heroId, int slot, HeroTransState form) {
  std::vector<int>& available = AvailableHeroes(account, deckType);
  const auto found = std::ranges::find(available, heroId);
  // Refuses a hero the account does not own, and also one who stands in a deck of this kind,
  // including this very deck.
  if (found == available.end()) throw Refusal(CoolingDeckResult::kNotAllowed);
  // The erase comes before the push_back below, which could invalidate the iterator. With {7, 8,
  // 9} available and hero 5 in the slot, placing 8 leaves {7, 9, 5}.
  available.erase(found);
  if (const int old = std::exchange(SlotOf(deck, slot), heroId); old != kNoHero) available.push_back(old);
  // Comes last because SetForm looks up the hero through the slot.
  SetForm(account, deck, slot, form);
}

GetCoolingDeckInfoResultPackage GetCoolingDeckInfo(Account& account, const GetCoolingDeckInfoPackage& request) {
  const KindRules& rules = RulesOf(request.DeckType);
  GetCoolingDeckInfoResultPackage result{.IsMasteryActive = rules.IsMasteryActive,
                                         .AvlHeroes = AvailableHeroes(account, request.DeckType),
                                         .UsableArcanes = rules.UsableArcanes,
                                         .BoostArcanes = rules.BoostArcanes};
  // The decks go out in their stored order, which for a new guild is 2, 0, 1, 3, so a reader must
  // go by DeckID and not by position.
  for (const CoolingDeck& deck : DecksOf(account, request.DeckType)) {
    result.DeckSets.push_back(
        {deck.DeckID, TimeText(deck.OpenTime), deck.Mastery, deck.ArcaneID, deck.Heroes, deck.EvoSet});
  }
  return result;
}

IsDeckCoolingResultPackage IsDeckCooling(Account& account, const IsDeckCoolingPackage& request) {
  IsDeckCoolingResultPackage result;
  // The flag is true for a rested deck, with the same limit as in EditedDeck: an OpenTime equal to
  // now counts as rested.
  for (const CoolingDeck& deck : DecksOf(account, request.DeckType))
    result.Decks.push_back({deck.DeckID, deck.OpenTime <= account.Now(), TimeText(deck.OpenTime)});
  return result;
}

ResultAnswer SwitchArcane(Account& account, const SwitchCoolingArcanePackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  const auto arcaneId = static_cast<ArcaneIDType>(request.ArcaneID);
  // The request carries a plain number. Apart from None, the check lets through only the arcanes
  // listed for the kind, so an unknown number never reaches the deck.
  CheckArcane(account, request.DeckType, deck, arcaneId);
  deck.ArcaneID = arcaneId;
  return {};
}

ResultAnswer SwitchMastery(Account& account, const SwitchCoolingMasteryPackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  // In the contest this always refuses, whatever set is sent, since its rules have mastery
  // switched off.
  if (!RulesOf(request.DeckType).IsMasteryActive || !MaySpendMastery(account, request.MasterySet))
    throw Refusal(CoolingDeckResult::kNotAllowed);
  deck.Mastery = request.MasterySet;
  return {};
}

ResultAnswer SwapHero(Account& account, const SwapCoolingHeroPackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  int& slot = SlotOf(deck, request.SlotID);
  const auto other = std::ranges::find(deck.Heroes, request.SwapHeroID);
  // Tested first, since the search above also matches kNoHero when the deck has an empty slot; the
  // swap would then move the hero there instead of taking him out.
  if (request.SwapHeroID == kNoHero) {
    Vacate(account, request.DeckType, slot);
  } else if (other != deck.Heroes.end()) {
    // Both heroes stay in this deck, so the available list does not change.
    std::swap(*other, slot);
  } else {
    Place(account, request.DeckType, deck, request.SwapHeroID, request.SlotID, HeroTransState::Normal);
  }
  return {};
}

ResultAnswer SwitchLeader(Account& account, const SwitchCoolingDeckLeaderPackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  std::swap(SlotOf(deck, request.SlotID), SlotOf(deck, kLeaderSlot));
  return {};
}

ResultAnswer ClearDeck(Account& account, const ClearCoolingDeckPackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  // The heroes join the end of the available list in slot order.
  for (int& slot : deck.Heroes) Vacate(account, request.DeckType, slot);
  // Without this, the next hero in a slot could inherit the form of the one who left.
  deck.EvoSet = HeroTransStateConvertor::GetDefaultStatesString();
  return {};
}

ResultAnswer PutHero(Account& account, const PutHeroToCoolingDeckPackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  // A hero who already stands in this deck is not available and is refused here; SwapSlots moves
  // him within the deck.
  Place(account, request.DeckType, deck, request.SelectedHeroID, request.TargetSlotIndex, request.EvoState);
  return {};
}

ResultAnswer RemoveHero(Account& account, const RemoveCoolingDeckHeroPackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  Vacate(account, request.DeckType, SlotOf(deck, request.SlotIndex));
  // The slot is empty by now, which is fine for Normal, as that form skips the ownership check.
  SetForm(account, deck, request.SlotIndex, HeroTransState::Normal);
  return {};
}

ResultAnswer SwapSlots(Account& account, const SwapCoolingDeckHeroPackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  HeroTransStateConvertor::States forms = HeroTransStateConvertor::ConvertToEnum(deck.EvoSet);
  // SlotOf refuses bad indices here, which is why the next line can index the forms without a
  // check of its own. Hero and form move together.
  std::swap(SlotOf(deck, request.SelectedSlotIndex), SlotOf(deck, request.TargetSlotIndex));
  std::swap(forms[request.SelectedSlotIndex], forms[request.TargetSlotIndex]);
  deck.EvoSet = HeroTransStateConvertor::ConvertToString(forms);
  return {};
}

ResultAnswer SwitchForm(Account& account, const SetCoolingDeckSingleHeroEvoStatePackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  // An empty slot has no form to choose, so even Normal is refused.
  if (SlotOf(deck, request.SlotIndex) == kNoHero) throw Refusal(CoolingDeckResult::kNotAllowed);
  SetForm(account, deck, request.SlotIndex, request.EvoState);
  return {};
}

// A whole deck, as a paste sends it: the heroes are placed one by one, as if the deck had been cleared first.
ResultAnswer SetDeck(Account& account, const SetCoolingDeckSetPackage& request) {
  CoolingDeck& deck = EditedDeck(account, request.DeckType, request.DeckID);
  // The exact count lets the loop below index the request's heroes by slot.
  if (Count(request.Heroes) != kDeckSlotCount) throw Refusal(CoolingDeckResult::kNotAllowed);
  // The arcane and the mastery are checked before the old heroes leave, so a refusal of either
  // keeps the deck as it was.
  CheckArcane(account, request.DeckType, deck, request.ArcaneID);
  const bool isMasteryActive = RulesOf(request.DeckType).IsMasteryActive;
  if (isMasteryActive && !MaySpendMastery(account, request.MasterySet)) throw Refusal(CoolingDeckResult::kNotAllowed);
  const HeroTransStateConvertor::States forms = HeroTransStateConvertor::ConvertToEnum(request.EvoSet);
  // All slots are emptied first, so that heroes who stay in the deck become available again.
  // Otherwise a paste that turns {1, 2} into {2, 1} would be refused, as both heroes still stood
  // in the deck.
  for (int& slot : deck.Heroes) Vacate(account, request.DeckType, slot);
  deck.EvoSet = HeroTransStateConvertor::GetDefaultStatesString();
  for (int slot = 0; slot < kDeckSlotCount; ++slot) {
    if (request.Heroes[slot] != kNoHero)
      Place(account, request.DeckType, deck, request.Heroes[slot], slot, forms[slot]);
  }
  deck.ArcaneID = request.ArcaneID;
  // In the contest the mastery set of the paste is ignored rather than refused, so a deck copied
  // from elsewhere still fits.
  if (isMasteryActive) deck.Mastery = request.MasterySet;
  return {};
}

// server cooling-rest guild|contest DECK SECONDS
void Rest(Account& account, const Words& words) {
  // Any word other than "contest" selects the guild.
  const CoolingDeckType deckType = At(words, 0) == "contest" ? CoolingDeckType::ContestBattle : CoolingDeckType::Guild;
  // The seconds count from now: 60 makes the deck rest for a minute, while 0 or a negative number
  // makes it ready at once. FindDeck lets this change a deck that is still resting.
  FindDeck(account, deckType, ParseInt(At(words, 1))).OpenTime = account.Now().AddSeconds(ParseInt(At(words, 2)));
}

// server cooling-fill guild|contest DECK: the deck's empty slots take available heroes, in their order.
void Fill(Account& account, const Words& words) {
  const CoolingDeckType deckType = At(words, 0) == "contest" ? CoolingDeckType::ContestBattle : CoolingDeckType::Guild;
  CoolingDeck& deck = FindDeck(account, deckType, ParseInt(At(words, 1)));
  for (int slot = 0; slot < Count(deck.Heroes); ++slot) {
    const std::vector<int>& available = AvailableHeroes(account, deckType);
    // When the heroes run out, the remaining slots stay empty without an error, unlike in
    // FillCoolingDeck.
    if (deck.Heroes[slot] == kNoHero && !available.empty())
      Place(account, deckType, deck, available.front(), slot, HeroTransState::Normal);
  }
}

// The handlers are local to this namespace, so this table is their only way to the client. A new
// handler needs its line here.
const Feature kCoolingDecks([](Routes& routes) {
  routes.On<GetCoolingDeckInfoCommand>(GetCoolingDeckInfo);
  routes.On<IsDeckCoolingCommand>(IsDeckCooling);
  routes.On<SwitchCoolingArcaneCommand>(SwitchArcane);
  routes.On<SwitchCoolingMasteryCommand>(SwitchMastery);
  routes.On<SwapCoolingHeroCommand>(SwapHero);
  routes.On<SwitchCoolingDeckLeaderCommand>(SwitchLeader);
  routes.On<ClearCoolingDeckCommand>(ClearDeck);
  routes.On<PutHeroToCoolingDeckCommand>(PutHero);
  routes.On<RemoveCoolingDeckHeroCommand>(RemoveHero);
  routes.On<SwapCoolingDeckHeroCommand>(SwapSlots);
  routes.On<SetCoolingDeckSingleHeroEvoStateCommand>(SwitchForm);
  routes.On<SetCoolingDeckSetCommand>(SetDeck);
  routes.ScriptCommand("cooling-rest", Rest);
  routes.ScriptCommand("cooling-fill", Fill);
});

}  // namespace

// Returns a copy, so later edits do not reach a battle that has taken its deck. A resting deck is
// returned like any other; the caller compares CoolingDeckOpenTime itself.
SavedDeck GetCoolingDeck(Account& account, CoolingDeckType deckType, int deckId) {
  const CoolingDeck& deck = FindDeck(account, deckType, deckId);
  return {deck.DeckID, deck.Heroes, deck.ArcaneID, deck.Mastery, deck.EvoSet};
}

DateTime CoolingDeckOpenTime(Account& account, CoolingDeckType deckType, int deckId) {
  return FindDeck(account, deckType, deckId).OpenTime;
}

// Replaces the old time whatever it was, so an earlier `until` also shortens a rest.
void RestCoolingDeck(Account& account, CoolingDeckType deckType, int deckId, DateTime until) {
  FindDeck(account, deckType, deckId).OpenTime = until;
}

// Keeps the heroes who are already placed and works on a resting deck too.
void FillCoolingDeck(Account& account, CoolingDeckType deckType, int deckId, ArcaneIDType arcaneId) {
  CoolingDeck& deck = FindDeck(account, deckType, deckId);
  for (int slot = 0; slot < kDeckSlotCount; ++slot) {
    if (deck.Heroes[slot] != kNoHero) continue;
    const std::vector<int>& available = AvailableHeroes(account, deckType);
    // Not a Refusal, since no client request is being answered: the caller asked for a full deck
    // and the account has too few heroes.
    if (available.empty()) throw std::runtime_error("Not enough heroes for a full cooling deck");
    Place(account, deckType, deck, available.front(), slot, HeroTransState::Normal);
  }
  // The contest's rule holds here as well: an arcane that another contest deck carries is refused.
  CheckArcane(account, deckType, deck, arcaneId);
  deck.ArcaneID = arcaneId;
}

}  // namespace zandrel::devserver
