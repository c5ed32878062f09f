/*
 * Offers each stronghold deck three random runes, lets the player refresh them or take one, and
 * remembers the choice for the battle. Offers are stored by deck and stay the same until a refresh
 * or a choice empties them; the next request for the offer then draws anew. The free refresh
 * belongs to the account, so its decks share it.
 */
#include "devserver/boosts/runes.h"

#include "boosts/model/rune_tables.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "net/protocols/decks/runes.h"

namespace zandrel::devserver {
namespace {

constexpr int kOfferSize = 3;
constexpr int kRefreshDiamonds = 10;

struct RuneCatalog : RuneDefineTable {
  RuneCatalog() { LoadDefine(ShippedDataPath("Rune")); }
};

struct RuneOffer {
  int DeckID = 0;
  std::vector<RuneDefine> Options;
  std::vector<RuneDefine> Chosen;
  std::vector<RuneDefine> TakenFrom;  // The options that the chosen rune was one of.
  RECORD(DeckID, Options, Chosen, TakenFrom)
};

struct RuneOffers {
  std::vector<RuneOffer> Offers;
  bool HasFreeRefresh = true;  // One after each choice.
  RECORD(Offers, HasFreeRefresh)
};

// Adds an empty offer for a deck not seen before. That can move the others in the vector, so a
// reference must not be kept across a call for another deck.
RuneOffer& OfferOf(Account& account, int deckId) {
  std::vector<RuneOffer>& offers = account.State<RuneOffers>().Offers;
  RuneOffer* offer = FindBy(offers, &RuneOffer::DeckID, deckId);
  return offer ? *offer : offers.emplace_back(RuneOffer{.DeckID = deckId});
}

// Each drawn rune leaves the local pool, so the options are all different pool entries. The pool
// must hold at least kOfferSize runes.
std::vector<RuneDefine> DrawOptions(Realm& realm) {
  std::vector<RuneDefineInfo> pool = realm.Memory<RuneCatalog>().GetAllRuneDefines();
  std::vector<RuneDefine> options;
  while (Count(options) < kOfferSize) {
    const int index = realm.Random(0, Count(pool));
    options.push_back({At(pool, index).RuneID});
    pool.erase(pool.begin() + index);
  }
  return options;
}

GoodsPayment RefreshPrice(Account& account) {
  GoodsPayment price{CurrencyType::Diamond};
  if (!account.State<RuneOffers>().HasFreeRefresh) price.Price = kRefreshDiamonds;
  return price;
}

GetStrongholdDeckRunesResultPackage GetOffer(Account& account, const RunesRequest& request) {
  RuneOffer& offer = OfferOf(account, request.DeckID);
  if (offer.Options.empty()) offer.Options = DrawOptions(account.GetRealm());
  return {.Runes = offer.Options, .Payment = RefreshPrice(account)};
}

GetStrongholdDeckRunesResultPackage Refresh(Account& account, const RunesRequest& request) {
  // The price is taken while the free refresh still counts, and a failed payment leaves both the
  // flag and the old options untouched.
  account.State<Wallet>().Spend(RefreshPrice(account));
  account.State<RuneOffers>().HasFreeRefresh = false;
  OfferOf(account, request.DeckID).Options.clear();
  return GetOffer(account, request);
}

ResultAnswer Select(Account& account, const SelectStrongholdDeckRunePackage& request) {
  RuneOffer& offer = OfferOf(account, request.DeckID);
  // Also refuses a second choice from the same offer, as the first one empties Options.
  if (!HasIndex(offer.Options, request.SlotID)) throw Refusal();
  offer.Chosen = {At(offer.Options, request.SlotID)};
  // Emptying Options makes the next GetOffer draw again, while TakenFrom keeps the set for
  // OfferTakenRunesAgain.
  offer.TakenFrom = std::exchange(offer.Options, {});
  account.State<RuneOffers>().HasFreeRefresh = true;
  return {};
}

const Feature kRunes([](Routes& routes) {
  routes.On<GetStrongholdDeckRunesCommand>(GetOffer);
  routes.On<RefreshStrongholdDeckRunesCommand>(Refresh);
  routes.On<SelectStrongholdDeckRuneCommand>(Select);
  routes.On<GetStrongholdDeckRunesPaymentCommand>(
      [](Account& account) { return GetStrongholdDeckRunesPaymentResultPackage{.Payment = RefreshPrice(account)}; });
});

}  // namespace

std::vector<RuneDefine> GetChosenRunes(Account& account, int deckId) { return OfferOf(account, deckId).Chosen; }

void OfferTakenRunesAgain(Account& account, int deckId) {
  RuneOffer& offer = OfferOf(account, deckId);
  // An offer drawn since then is kept. If no rune was ever taken, TakenFrom is empty too and the
  // next request draws as usual.
  if (offer.Options.empty()) offer.Options = offer.TakenFrom;
}

}  // namespace zandrel::devserver
