// The evolution store: it takes a hero's experience for evolution coins, and sells experience. Its stock is drawn again
// at each midnight of the server, and the state always says when that comes next. The day's first manual refresh may
// be paid by an advert; a refresh of any kind takes that offer away until the next stock.
#include <algorithm>

#include "devserver/app/system_define.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/catalog.h"
#include "devserver/heroes/heroes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "net/protocols/store/evolve_store.h"

namespace zandrel::devserver {
namespace {

// Builds goods tables from the hero catalogue, draws a few goods from them into each account's
// EvolveStock, and answers the store's requests from that stock. The handlers reach the stock
// through Stock, which first replaces one whose day has ended, so a request never works on
// yesterday's slots. A slot stores a GoodsID, and Purchase and Sell look up its hero and price in
// a freshly built table. They check first, then take the payment or experience, close the slot,
// grant the awards and answer with the new state.
constexpr int kSlots = 3;
constexpr int kRefreshes = 3;
constexpr GoodsPayment kRefreshPrice{CurrencyType::Diamond, 20};

// Saved per account. Sells and Purchases hold slots whose SlotID equals their position in the
// vector, which is what lets SlotOf index by the requested id. An empty Sells means that nothing
// has been drawn yet.
struct EvolveStock {
  DateTime ResetTime;
  int RemainCount = kRefreshes;
  bool CanRefreshByAD = true;
  std::vector<EvolveStoreSlotState> Sells;
  std::vector<EvolveStoreSlotState> Purchases;
  RECORD(ResetTime, RemainCount, CanRefreshByAD, Sells, Purchases)
};

int Of(auto value) { return static_cast<int>(value); }

// A sell price is written as an award because Sell pays it out through GrantAwards, while a
// purchase price is a GoodsPayment that goes to Spend.
AwardDefine Coins(int amount) { return {.AwardType = Of(CommonAwardType::EvoCoin), .AwardNumber = amount}; }

// One sell and one purchase goods for each of the heroes that every player can have.
GetEvolveStoreDefineResultPackage Defines(Realm& realm) {
  GetEvolveStoreDefineResultPackage defines;
  int goodsId = 1;
  // Ids count up from 1 in catalogue order and are the same in both lists, so goods n stands at
  // index n - 1 in each. Purchase and Sell rely on this. Special deals follow from the id: 4, 8,
  // 12 when selling, 5, 10, 15 when purchasing.
  for (const int heroId : realm.Memory<HeroCatalog>().CollectibleHeroes(HeroRarity::Rarity, 1)) {
    defines.SellSlots.push_back({.GoodsID = goodsId,
                                 .HeroID = heroId,
                                 .HeroAmount = 5,
                                 .MaxLvPrice = Coins(30),
                                 .NotMaxLvPrice = Coins(10),
                                 .IsSpecialDeal = goodsId % 4 == 0});
    defines.PurchaseSlots.push_back(
        {.GoodsID = goodsId,
         .Goods = {.AwardType = Of(CommonAwardType::Hero), .AwardItemID = heroId, .AwardNumber = 5},
         .Price = {CurrencyType::EvoCoin, 25},
         .IsSpecialDeal = goodsId % 5 == 0});
    ++goodsId;
  }
  return defines;
}

// Shuffles all the ids and takes the first ones, so no goods appears twice in a draw. With 2 goods
// there are 2 slots instead of 3.
std::vector<EvolveStoreSlotState> Draw(Realm& realm, int goodsCount) {
  std::vector<int> goods;
  for (int id = 1; id <= goodsCount; ++id) goods.push_back(id);
  std::ranges::shuffle(goods, realm.RandomEngine());
  std::vector<EvolveStoreSlotState> slots;
  for (int slot = 0; slot < std::min(kSlots, goodsCount); ++slot)
    slots.push_back({.SlotID = slot, .GoodsID = goods[slot], .IsAvailable = true});
  return slots;
}

// Sells and purchases are drawn apart, so the same hero may stand in both. The reset time and
// refresh count are left to the callers.
void Restock(Account& account, EvolveStock& stock) {
  const int count = static_cast<int>(Defines(account.GetRealm()).SellSlots.size());
  stock.Sells = Draw(account.GetRealm(), count);
  stock.Purchases = Draw(account.GetRealm(), count);
}

EvolveStock& Stock(Account& account) {
  EvolveStock& stock = account.State<EvolveStock>();
  // The test for an empty list catches a new account's state. A stock first asked for at 15:00
  // gets the coming midnight as its ResetTime, and a request at exactly that midnight draws again.
  if (account.Now() >= stock.ResetTime || stock.Sells.empty()) {
    stock.ResetTime = account.Now().Date().AddDays(1);
    stock.RemainCount = kRefreshes;
    stock.CanRefreshByAD = true;
    Restock(account, stock);
  }
  return stock;
}

EvolveStoreState StateOf(Account& account) {
  const EvolveStock& stock = Stock(account);
  // The advert offer also needs a refresh left, the same condition that ManualRefresh checks
  // first.
  return {.NextResetTime = TimeText(stock.ResetTime),
          .ManualRefreshState = {.Limit = kRefreshes,
                                 .RemainCount = stock.RemainCount,
                                 .Price = kRefreshPrice,
                                 .CanRefreshByAD = stock.CanRefreshByAD && stock.RemainCount > 0},
          .SellStates = stock.Sells,
          .PurchaseStates = stock.Purchases};
}

EvolveStoreSlotState& SlotOf(std::vector<EvolveStoreSlotState>& slots, int index) {
  // The range is tested before the slot is read. An index outside the list and a slot already used
  // are refused alike.
  if (index < 0 || index >= std::ssize(slots) || !slots[index].IsAvailable) throw Refusal();
  return slots[index];
}

PurchaseEvolveStoreItemResultPackage Purchase(Account& account, const PurchaseEvolveStoreItemPackage& request) {
  EvolveStoreSlotState& slot = SlotOf(Stock(account).Purchases, request.SlotID);
  const GetEvolveStoreDefineResultPackage defines = Defines(account.GetRealm());
  const PurchaseSlotDefine& goods = At(defines.PurchaseSlots, slot.GoodsID - 1);
  // Payment comes before the slot is closed, so if Spend throws, the slot stays available.
  account.State<Wallet>().Spend(goods.Price);
  slot.IsAvailable = false;
  return {.Awards = GrantAwards(account, {goods.Goods}), .State = StateOf(account)};
}

SellEvolveStoreItemResultPackage Sell(Account& account, const SellEvolveStoreItemPackage& request) {
  EvolveStoreSlotState& slot = SlotOf(Stock(account).Sells, request.SlotID);
  const GetEvolveStoreDefineResultPackage defines = Defines(account.GetRealm());
  const SellSlotDefine& goods = At(defines.SellSlots, slot.GoodsID - 1);
  HeroState* hero = account.State<HeroCollection>().Find(goods.HeroID);
  // The hero must be owned and hold the whole amount: with HeroAmount 5, a CurrentExp of 4 is
  // refused and 5 leaves 0.
  if (!hero || !hero->Owned || hero->CurrentExp < goods.HeroAmount) throw Refusal();
  hero->CurrentExp -= goods.HeroAmount;
  slot.IsAvailable = false;
  // A hero at the highest level brings 30 coins, one below it 10.
  const bool isMaxLevel = hero->Lv >= SystemDefine().HeroDefine.MaxHeroLevel;
  return {.Awards = GrantAwards(account, {isMaxLevel ? goods.MaxLvPrice : goods.NotMaxLvPrice}),
          .State = StateOf(account)};
}

ManualRefreshEvolveStoreResultPackage ManualRefresh(Account& account, const ManualRefreshEvolveStorePackage& request) {
  EvolveStock& stock = Stock(account);
  if (stock.RemainCount <= 0) throw Refusal(ManualRefreshEvolveStoreResult::kNoRefreshLeft);
  if (request.RefreshByAD && !stock.CanRefreshByAD) throw Refusal();
  // Both refusals above come before the payment, so a refused refresh costs nothing.
  if (!request.RefreshByAD)
    account.State<Wallet>().Spend(kRefreshPrice, ManualRefreshEvolveStoreResult::kNotEnoughDiamonds);
  // Cleared for a diamond refresh too. After one refresh of either kind, 2 of the 3 remain and
  // both need diamonds. ResetTime is untouched, so the next stock still comes at midnight.
  stock.CanRefreshByAD = false;
  --stock.RemainCount;
  Restock(account, stock);
  return {.State = StateOf(account)};
}

const Feature kEvolveStore([](Routes& routes) {
  // The goods tables depend on the realm alone, so this handler needs no account.
  routes.On<GetEvolveStoreDefineCommand>([](Realm& realm) { return Defines(realm); });
  routes.On<GetEvolveStoreStateCommand>(
      [](Account& account) { return GetEvolveStoreStateResultPackage{.State = StateOf(account)}; });
  routes.On<PurchaseEvolveStoreItemCommand>(Purchase);
  routes.On<SellEvolveStoreItemCommand>(Sell);
  routes.On<ManualRefreshEvolveStoreCommand>(ManualRefresh);
});

}  // namespace
}  // namespace zandrel::devserver
