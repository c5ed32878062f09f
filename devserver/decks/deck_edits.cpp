// The deck editor's calls: single changes to a deck, its name, its lock, and which deck is in use.
#include "decks/model/evolution_set.h"
#include "devserver/app/system_define.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/decks/decks.h"
#include "engine/text/unicode.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/decks/deck_states.h"
#include "net/protocols/decks/decks.h"
#include "net/protocols/heroes/heroes.h"

namespace zandrel::devserver {
namespace {

constexpr int kFreeDecks = 3;
constexpr int kUnlockPriceStep = 200;
// In characters as CharacterCount counts them, not in bytes.
constexpr int kMaxNameLength = 16;

// Decks are unlocked strictly in order, so a single count tells which ones are open: the first
// UnlockedAmount of them.
struct DeckShelf {
  int UnlockedAmount = kFreeDecks;
  std::vector<std::string> Names;  // By index, as far as any was given.
  RECORD(UnlockedAmount, Names)
};

int DeckAmount() { return SystemDefine().MainDeckDefine.MainDeckAmount; }
// Turns an index counted from zero into the id the client uses. Prices and names go by index,
// requests by id.
int IdOf(int index) { return SystemDefine().MainDeckDefine.FirstDeckID + index; }

bool IsUnlocked(Account& account, int deckId) {
  // The upper end is excluded: with three unlocked, IdOf(2) is the last open deck and IdOf(3) is
  // locked.
  return deckId >= IdOf(0) && deckId < IdOf(account.State<DeckShelf>().UnlockedAmount);
}

// The price rises by one step per deck: index 3 costs (3 - 3 + 1) * 200 = 200 diamonds and index 4
// costs 400. The index must not be below kFreeDecks, where the formula gives zero or less.
GoodsPayment UnlockPrice(int index) {
  return {CurrencyType::Diamond, static_cast<float>((index - kFreeDecks + 1) * kUnlockPriceStep)};
}

// A copy of a deck, whose changes count once it is saved.
class DeckDraft {
 public:
  // Hero and form are kept together, so replacing, swapping or clearing a slot cannot leave a form
  // behind.
  struct Slot {
    int HeroID = kNoHero;
    HeroTransState Form = HeroTransState::Normal;
  };

  DeckDraft(Account& account, int deckId) : account_(account), deck_(GetSavedDeck(account, deckId)) {
    // Every edit made through a draft passes this check, so the handlers need none of their own.
    if (!IsUnlocked(account, deckId)) throw Refusal(DeckEditResult::kLocked);
    const std::vector<HeroTransState> forms = HeroTransStateConvertor::ConvertToEnum(deck_.EvoSet);
    for (int slot = 0; slot < kDeckSlotCount; ++slot) slots_[slot] = {At(deck_.Heroes, slot), At(forms, slot)};
  }

  Slot& operator[](int slot) {
    // Thrown before Save, so a bad index leaves the stored deck as it was.
    if (!HasIndex(slots_, slot)) throw Refusal(DeckEditResult::kNoSuchSlot);
    return slots_[slot];
  }

  void Clear() { slots_.fill({}); }

  ResultAnswer Save() {
    std::vector<HeroTransState> forms;
    deck_.Heroes.clear();
    for (const Slot& slot : slots_) {
      deck_.Heroes.push_back(slot.HeroID);
      // An empty slot is saved as Normal, so a form set on it does not wait for the next hero.
      forms.push_back(slot.HeroID == kNoHero ? HeroTransState::Normal : slot.Form);
    }
    deck_.EvoSet = HeroTransStateConvertor::ConvertToString(forms);
    // The only step that reaches the account; a draft dropped before it changes nothing.
    SaveDeck(account_, deck_);
    return {};
  }

 private:
  Account& account_;
  SavedDeck deck_;
  std::array<Slot, kDeckSlotCount> slots_;
};

ResultAnswer PutHeroToDeck(Account& account, const PutHeroToDeckPackage& request) {
  DeckDraft deck(account, request.DeckID);
  deck[request.TargetSlotIndex] = {request.SelectedHeroID, request.EvoState};
  return deck.Save();
}

ResultAnswer RemoveDeckHero(Account& account, const RemoveDeckHeroPackage& request) {
  DeckDraft deck(account, request.DeckID);
  deck[request.SlotIndex] = {};
  return deck.Save();
}

ResultAnswer SwapDeckHero(Account& account, const SwapDeckHeroPackage& request) {
  DeckDraft deck(account, request.DeckID);
  // Swaps whole slots, so each hero takes his form along.
  std::swap(deck[request.SelectedSlotIndex], deck[request.TargetSlotIndex]);
  return deck.Save();
}

ResultAnswer SetSingleHeroEvoState(Account& account, const SetSingleHeroEvoStatePackage& request) {
  DeckDraft deck(account, request.DeckID);
  deck[request.SlotIndex].Form = request.EvoState;
  return deck.Save();
}

ClearDeckHeroResultPackage ClearDeckHero(Account& account, const ClearDeckHeroPackage& request) {
  DeckDraft deck(account, request.DeckID);
  deck.Clear();
  // Save's answer is dropped, because this command replies with the account and the deck instead
  // of a result.
  deck.Save();
  return {account.Id(), request.DeckID};
}

// The answer has no result, so a refusal names the deck that stays.
SetCurrentDeckResultPackage SetCurrentDeck(Account& account, const SetCurrentDeckPackage& request) {
  int& current = account.State<DeckCollection>().CurrentDeckID;
  if (IsUnlocked(account, request.CurrentDeckID)) current = request.CurrentDeckID;
  return {account.Id(), current};
}

GetPlayerDeckStatesResultPackage GetPlayerDeckStates(Account& account) {
  // A copy, so the default names added below are not stored for the account.
  std::vector<std::string> names = account.State<DeckShelf>().Names;
  names.resize(DeckAmount(), kDefaultDeckName);
  GetPlayerDeckStatesResultPackage result;
  // Lists locked decks as well; the last value of each entry is true while the deck is locked.
  for (int index = 0; index < DeckAmount(); ++index)
    result.DeckStates.push_back({IdOf(index), names[index], !IsUnlocked(account, IdOf(index))});
  return result;
}

ModifyDeckNameResultPackage ModifyDeckName(Account& account, const ModifyDeckNamePackage& request) {
  if (!IsUnlocked(account, request.DeckID)) throw Refusal(DeckEditResult::kLocked);
  if (request.DeckName.empty() || CharacterCount(request.DeckName) > kMaxNameLength)
    throw Refusal(DeckEditResult::kBadName);
  std::vector<std::string>& names = account.State<DeckShelf>().Names;
  // The stored list may be shorter than the deck's index, so it is filled up with default names
  // first.
  names.resize(DeckAmount(), kDefaultDeckName);
  At(names, request.DeckID - IdOf(0)) = request.DeckName;
  return {.DeckName = request.DeckName};
}

GetUnlockDeckPriceDefineResultPacket GetUnlockDeckPriceDefine(Account&) {
  GetUnlockDeckPriceDefineResultPacket result;
  // Starts at the first deck that costs anything and also lists those already bought.
  for (int index = kFreeDecks; index < DeckAmount(); ++index)
    result.PriceDefines.push_back({IdOf(index), UnlockPrice(index)});
  return result;
}

ResultAnswer UnlockDeck(Account& account, const UnlockDeckPackage& request) {
  int& unlocked = account.State<DeckShelf>().UnlockedAmount;
  // Only the next deck in line can be bought. With three unlocked that is IdOf(3), and asking for
  // IdOf(4) is refused; once all are open, every request is.
  if (unlocked >= DeckAmount() || request.DeckID != IdOf(unlocked)) throw Refusal(DeckEditResult::kNotNextToUnlock);
  // Paid before the count rises, so a refusal thrown here leaves the deck locked. The price
  // belongs to the index `unlocked` had before the increment.
  account.State<Wallet>().Spend(UnlockPrice(unlocked), DeckEditResult::kTooFewDiamonds);
  ++unlocked;
  return {};
}

// Ties the editor's commands to the handlers above, which nothing outside this namespace can call
// directly.
const Feature kDeckEdits([](Routes& routes) {
  routes.On<PutHeroToDeckCommand>(PutHeroToDeck);
  routes.On<RemoveDeckHeroCommand>(RemoveDeckHero);
  routes.On<SwapDeckHeroCommand>(SwapDeckHero);
  routes.On<SetSingleHeroEvoStateCommand>(SetSingleHeroEvoState);
  routes.On<ClearDeckHeroCommand>(ClearDeckHero);
  routes.On<SetCurrentDeckCommand>(SetCurrentDeck);
  routes.On<GetPlayerDeckStatesCommand>(GetPlayerDeckStates);
  routes.On<ModifyDeckNameCommand>(ModifyDeckName);
  routes.On<GetUnlockDeckPriceDefineCommand>(GetUnlockDeckPriceDefine);
  routes.On<UnlockDeckCommand>(UnlockDeck);
});

}  // namespace
}  // namespace zandrel::devserver
