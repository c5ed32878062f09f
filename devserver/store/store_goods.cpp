// The store page's goods: the packs that are always on sale, the daily specials, the emoticons, the chests, and the
// evolution store. Chests are priced in diamonds, and the store page checks diamonds first.
#include <algorithm>
#include <limits>

#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/catalog.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "devserver/store/cash.h"
#include "devserver/store/chests.h"
#include "engine/base/checked.h"
#include "net/protocols/common/chest_name.h"
#include "net/protocols/social/emoticons.h"
#include "net/protocols/store/chest_store.h"
#include "net/protocols/store/daily_store.h"
#include "net/protocols/store/emoticon_store.h"
#include "net/protocols/store/evolve_store.h"

namespace zandrel::devserver {
namespace {

using enum CommonAwardType;

// Serves several separate shops whose goods come from constant tables or are built from the hero
// catalogue on request. Purchases share a pattern: find the goods, refuse what is unknown or not
// permitted, take the payment, then grant the awards. Goods priced in USD leave that path and go
// through PayInCash, which receives a callback for the delivery. The daily specials and the
// specific hero chest keep dated state in the account, renewed when a request finds it out of
// date. The Feature at the end registers the cash products and ties each command to its handler.
constexpr int kDailyRefreshDiamonds = 20;
constexpr double kHoursBetweenRolls = 4;
// Given as an arena rank where rank should not limit the heroes, since no rank can be higher.
constexpr int kEveryRank = std::numeric_limits<int>::max();

int Of(auto value) { return static_cast<int>(value); }

// The paid diamonds come first, with the goods ids 0, 1 and 2 of their places in the list.
const std::vector<PersistentStoreDefine> kPersistentGoods = {
    {0, Of(PaidDiamond), 80, Of(CurrencyType::USD), 4.99f},   {1, Of(PaidDiamond), 420, Of(CurrencyType::USD), 19.99f},
    {2, Of(PaidDiamond), 900, Of(CurrencyType::USD), 39.99f}, {10, Of(Credit), 1000, Of(CurrencyType::Diamond), 50},
    {11, Of(Credit), 5500, Of(CurrencyType::Diamond), 250},   {12, Of(Credit), 12000, Of(CurrencyType::Diamond), 500},
    {20, Of(EvoCoin), 60, Of(CurrencyType::Diamond), 80},     {21, Of(EvoCoin), 330, Of(CurrencyType::Diamond), 400},
    {22, Of(EvoCoin), 700, Of(CurrencyType::Diamond), 800},
};

// Returns a reference into the constant table, so it stays valid after the call. An unknown id is
// refused.
const PersistentStoreDefine& PersistentGoods(int goodsId) {
  const auto found = std::ranges::find(kPersistentGoods, goodsId, &PersistentStoreDefine::GoodsID);
  if (found == kPersistentGoods.end()) throw Refusal();
  return *found;
}

// The one place where persistent goods turn into awards, used for wallet purchases and cash
// deliveries alike. No item id is set, as type and count are enough for these goods.
std::vector<PurchasePackDefine> Deliver(Account& account, const PersistentStoreDefine& goods) {
  return GrantAwards(account, {{.AwardType = goods.AwardType, .AwardNumber = goods.AwardCount}});
}

// Ties a USD row to its cash product. The product id is made from IAPProductType::Diamond and the
// GoodsID, the same pair that is registered with AddCashProduct below, so the two must change
// together.
CashGoods CashGoodsOf(const PersistentStoreDefine& goods) {
  return {.ProductID = CashProductId(IAPProductType::Diamond, goods.GoodsID),
          .Price = goods.Price,
          .Deliver = [goods](Account& account) { return Deliver(account, goods); }};
}

// Takes one of two ways by currency. Goods 10 costs 50 diamonds: the wallet pays and 1000 credits
// are delivered here. Goods 1 costs 19.99 USD: PayInCash gets the client's payload and the goods
// with their delivery callback. The answer holds just the player's id in both cases, so the awards
// that come back from delivery are not passed on.
PurchasePersistentGoodsResultPackage PurchasePersistentGoods(Account& account,
                                                             const PurchasePersistentGoodsPackage& request) {
  const PersistentStoreDefine& goods = PersistentGoods(request.GoodsID);
  const PurchasePersistentGoodsResultPackage done{.PlayerID = account.Id()};
  // Only USD is singled out, so a new row in another wallet currency needs no change here.
  if (static_cast<CurrencyType>(goods.PaymentType) != CurrencyType::USD) {
    account.State<Wallet>().Spend({static_cast<CurrencyType>(goods.PaymentType), goods.Price});
    Deliver(account, goods);
    return done;
  }
  return PayInCash<PurchasePersistentGoodsResultPackage>(account, request.Payload, CashGoodsOf(goods),
                                                         [&](const std::vector<PurchasePackDefine>&) { return done; });
}

// Finds the goods of a cash purchase that is being resumed. Unlike PersistentGoods it answers
// nullopt instead of throwing, for an unknown id and also for goods not sold for USD: id 2 gives
// cash goods, id 10 gives nothing.
std::optional<CashGoods> ResumablePersistentGoods(Account&, const ResumePurchasePackage& request) {
  const auto found =
      std::ranges::find(kPersistentGoods, request.PurchaseDefine.GoodsID, &PersistentStoreDefine::GoodsID);
  if (found == kPersistentGoods.end() || static_cast<CurrencyType>(found->PaymentType) != CurrencyType::USD)
    return std::nullopt;
  return CashGoodsOf(*found);
}

// Chests.

const std::vector<ChestStoreDefine> kChests = {
    {1, Of(ChestName::Silver), 1, Of(CurrencyType::Diamond), 18},
    {2, Of(ChestName::Gold), 2, Of(CurrencyType::Diamond), 48},
    {3, Of(ChestName::Magic), 4, Of(CurrencyType::Diamond), 120},
    {4, Of(ChestName::Giant), 6, Of(CurrencyType::Diamond), 240},
};

// The chest is granted as an AutoChest award, with the row's AwardType, a ChestName value, as the
// item id. Rank and goods are both checked before any diamonds are taken.
PurchaseChestGoodsResultPackage PurchaseChestGoods(Account& account, const PurchaseChestGoodsPackage& request) {
  const auto chest = std::ranges::find(kChests, request.GoodsID, &ChestStoreDefine::GoodsID);
  // The test for a missing row must stay first, because the second half reads through the
  // iterator.
  if (chest == kChests.end() || account.State<ArenaStanding>().Rank < chest->RequestArenaRank) throw Refusal();
  account.State<Wallet>().Spend({static_cast<CurrencyType>(chest->PaymentType), chest->Price});
  return {.PlayerID = account.Id(),
          .AppliedAwards =
              GrantAwards(account, {{.AwardType = Of(AutoChest), .AwardItemID = chest->AwardType, .AwardNumber = 1}})};
}

// A hero-pool chest's legendary cards are of its `Heroes`, which are its country's; its other cards of that country.
std::vector<HeroPoolChestStoreDefine> HeroPoolChests(Realm& realm) {
  // Built anew on each call from the catalogue. The listing and the purchase both call this, so
  // the chest a player sees and the one that is paid for follow the same definition.
  const HeroCatalog& heroes = realm.Memory<HeroCatalog>();
  constexpr ChestName kKind = ChestName::ZeusHeroes;
  // Takes the legendary heroes of every rank, then drops those of another country than the
  // chest's. The result may be empty if the catalogue has none for that country.
  std::vector<int> legends = heroes.CollectibleHeroes(HeroRarity::Legend, kEveryRank);
  std::erase_if(legends, [&](int id) { return heroes.Hero(id).Country != CountryOf(kKind); });
  return {{.SlotID = 0,
           .ChestID = Of(kKind),
           .RequestArenaRank = 2,
           .PaymentType = Of(CurrencyType::Diamond),
           .Price = 160,
           .Heroes = legends,
           .HeroNum = 12,
           .HeroProb = {0.05f, 0.05f, 0.05f, 0.05f},
           .CreditProb = {200, 600},
           .ArcaneProb = 0.3f}};
}

PurchaseHeroPoolChestGoodsResultPackage PurchaseHeroPoolChest(Account& account,
                                                              const PurchaseHeroPoolChestGoodsPackage& request) {
  // Kept in a local because the iterator found below points into it and is read until the chest is
  // granted.
  const std::vector<HeroPoolChestStoreDefine> chests = HeroPoolChests(account.GetRealm());
  const auto chest = std::ranges::find(chests, request.ChestID, &HeroPoolChestStoreDefine::ChestID);
  if (chest == chests.end() || account.State<ArenaStanding>().Rank < chest->RequestArenaRank) throw Refusal();
  account.State<Wallet>().Spend({static_cast<CurrencyType>(chest->PaymentType), chest->Price});
  const auto kind = static_cast<ChestName>(chest->ChestID);
  // The definition is passed on field by field, so a new field in the store's row has no effect on
  // the content until it is added here. ArenaRank is kEveryRank, so the player's own rank decides
  // whether the chest can be bought but does not narrow its content.
  return {.AppliedAwards = {GrantDefinedChest(account, kind,
                                              {.HeroNum = chest->HeroNum,
                                               .HeroProb = chest->HeroProb,
                                               .Legends = chest->Heroes,
                                               .Credits = chest->CreditProb,
                                               .ArcaneProb = chest->ArcaneProb,
                                               .Country = CountryOf(kind),
                                               .ArenaRank = kEveryRank})}};
}

// The end of the running sale, saved for each account, so it stays the same between requests until
// it has passed.
struct SpecificHeroChestSale {
  DateTime EndTime;
  RECORD(EndTime)
};

SpecificChestItemDefine SpecificHeroChest(Account& account) {
  DateTime& end = account.State<SpecificHeroChestSale>().EndTime;
  // Renews the sale when its end is reached, counting from the start of the current day: a request
  // on the 1st at 15:00 sets the end to the 8th at 00:00. The reference writes straight into the
  // account's state. Listing and purchase both come through here, so either may start the next
  // sale.
  if (end <= account.Now()) end = account.Now().Date().AddDays(7);
  const std::vector<int> heroes = account.GetRealm().Memory<HeroCatalog>().CollectibleHeroes(HeroRarity::Legend, 99);
  // Names the first three legendary heroes in catalogue order. The min keeps the range inside the
  // list when there are fewer than three.
  return {.ChestDefine = {.ChestID = Of(ChestName::SpecificHero1000),
                          .RequestArenaRank = 1,
                          .Payment = {CurrencyType::Diamond, 100},
                          .Heroes = {heroes.begin(), heroes.begin() + std::min<std::ptrdiff_t>(3, std::ssize(heroes))},
                          .HeroNum = 8,
                          .HeroProb = {0, 0.5f, 1, 0.05f},
                          .CreditProb = {100, 300},
                          .ArcaneProb = 0.5f},
          .EndTime = TimeText(end)};
}

// The named heroes are its legendary cards; its other cards are of heroes that the player's rank has unlocked.
PurchaseSpecificHeroChestResultPackage PurchaseSpecificHeroChest(Account& account,
                                                                 const PurchaseSpecificHeroChestPackage& request) {
  const SpecificChestDefine chest = SpecificHeroChest(account).ChestDefine;
  if (request.ChestID != chest.ChestID) throw Refusal(PurchaseSpecificHeroChestResult::NotInSchedule);
  // Any mode other than Ten buys one chest.
  const int count = request.PurchaseMode == PurchaseSpecificHeroChestMode::Ten ? 10 : 1;
  // Ten chests cost ten times the single price, 10 * 100 = 1000 diamonds, with no discount. The
  // whole sum is taken at once, before the first chest is granted, so there is no partly paid set.
  const GoodsPayment price{chest.Payment.PaymentType, chest.Payment.Price * static_cast<float>(count)};
  account.State<Wallet>().Spend(price, Of(PurchaseSpecificHeroChestResult::CreditIsNotSufficient));
  // One content serves every chest of the purchase. Here ArenaRank is the player's own, unlike in
  // the hero-pool chest, and no country is set.
  const DefinedChest content{.HeroNum = chest.HeroNum,
                             .HeroProb = chest.HeroProb,
                             .Legends = chest.Heroes,
                             .Credits = chest.CreditProb,
                             .ArcaneProb = chest.ArcaneProb,
                             .ArenaRank = account.State<ArenaStanding>().Rank};
  PurchaseSpecificHeroChestResultPackage answer{.SpendPayment = price};
  for (int slot = 0; slot < count; ++slot) {
    // Each chest is granted by its own call with the same content. SlotIndex then numbers the
    // results from 0, so a set of ten carries 0 to 9.
    answer.AppliedAwards.push_back(GrantDefinedChest(account, static_cast<ChestName>(chest.ChestID), content));
    answer.AppliedAwards.back().SlotIndex = slot;
  }
  return answer;
}

// Daily specials: a row rolled for each player each day, one goods a slot, slot 0 free.

const std::vector<DailySlotDefine> kDailySlots = {{1, 6}, {1, 6}, {1, 6}, {3, 6}, {5, 6}, {8, 6}};

// Roll pairs these rows with kDailySlots by position: row 0 fills slot 0, and so on. There must be
// at least as many rows here as slots there, or at() throws during the roll. The hero row has no
// ItemID because Roll picks the hero, and the Arcane row gets its item there as well.
const std::vector<DailyStoreDefine> kDailyGoods = {
    {.GoodsID = 1, .StoreGoodsType = Of(Credit), .ItemCount = 200, .Payment = Of(CurrencyType::Free)},
    {.GoodsID = 2, .StoreGoodsType = Of(Hero), .ItemCount = 10, .Payment = Of(CurrencyType::Diamond), .Price = 20},
    {.GoodsID = 3, .StoreGoodsType = Of(Credit), .ItemCount = 2000, .Payment = Of(CurrencyType::Diamond), .Price = 30},
    {.GoodsID = 4, .StoreGoodsType = Of(Arcane), .ItemCount = 5, .Payment = Of(CurrencyType::Credit), .Price = 600},
    {.GoodsID = 5,
     .StoreGoodsType = Of(AutoChest),
     .ItemID = Of(ChestName::Gold),
     .ItemCount = 1,
     .Payment = Of(CurrencyType::Diamond),
     .Price = 40},
    {.GoodsID = 6, .StoreGoodsType = Of(EvoCoin), .ItemCount = 40, .Payment = Of(CurrencyType::Diamond), .Price = 50},
};

// One player's specials. RolledOn is the day that the slots belong to, while RefreshDate is the
// earliest moment at which RefreshDailyStore may roll them again. A slot keeps its goods id and
// rolled item; price and count are read from kDailyGoods at purchase.
struct DailyStoreState {
  DateTime RolledOn;
  DateTime RefreshDate;
  int RefreshTimes = 0;
  std::vector<DailyStoreInfo> Slots;
  RECORD(RolledOn, RefreshDate, RefreshTimes, Slots)
};

// Turns the goods id saved in a slot back into its row. An id that the table does not hold is
// refused.
const DailyStoreDefine& DailyGoods(int goodsId) {
  const auto found = std::ranges::find(kDailyGoods, goodsId, &DailyStoreDefine::GoodsID);
  if (found == kDailyGoods.end()) throw Refusal();
  return *found;
}

// A roll within the day keeps a free slot claimed: what is free is claimed once a day, whatever the goods.
void Roll(Account& account, DailyStoreState& state, bool isSameDay) {
  Realm& realm = account.GetRealm();
  // The player's arena rank bounds the heroes that can be rolled, so a later roll may draw from a
  // longer list after a rise in rank.
  const std::vector<int> heroes =
      realm.Memory<HeroCatalog>().CollectibleHeroes(HeroRarity::Rarity, account.State<ArenaStanding>().Rank);
  // With no hero to choose from, a fixed id is used instead of indexing an empty list.
  const auto pickHero = [&] {
    return heroes.empty() ? 10011 : heroes[realm.Random(0, static_cast<int>(heroes.size()))];
  };
  // Must be worked out before the slots are cleared, since it reads the old ones. Example: the 200
  // free credits are claimed and the player refreshes; the new slot 0 comes back sold out, while
  // paid slots bought earlier are open again. On a new day isSameDay is false and the free slot
  // opens too. A saved goods id without a row counts as not claimed.
  const bool isFreeClaimed = isSameDay && std::ranges::any_of(state.Slots, [](const DailyStoreInfo& slot) {
                               const DailyStoreDefine* goods =
                                   FindBy(kDailyGoods, &DailyStoreDefine::GoodsID, slot.SlotGoods);
                               return slot.SoldOut && goods && goods->Payment == Of(CurrencyType::Free);
                             });
  state.Slots.clear();
  // The goods of a slot are the same at each roll; what changes is the hero and the Arcane item.
  for (std::size_t slot = 0; slot < kDailySlots.size(); ++slot) {
    const DailyStoreDefine& goods = kDailyGoods.at(slot);
    int item = goods.ItemID;
    if (goods.StoreGoodsType == Of(Hero)) item = pickHero();
    if (goods.StoreGoodsType == Of(Arcane)) item = realm.Random(1, 6);
    const bool isSoldOut = isFreeClaimed && goods.Payment == Of(CurrencyType::Free);
    state.Slots.push_back({.SlotGoods = goods.GoodsID, .ItemID = item, .SoldOut = isSoldOut});
  }
}

// Every handler of the specials gets its state here, so slots are rolled by the first request of a
// day and not by a timer. An empty list marks a new account.
DailyStoreState& Today(Account& account) {
  DailyStoreState& state = account.State<DailyStoreState>();
  // Compares whole days, so a request at 23:59 and one at 00:01 see different rolls.
  if (state.Slots.empty() || state.RolledOn != account.Now().Date()) {
    state.RolledOn = account.Now().Date();
    // Setting it to the present moment lets the day's first refresh come without a wait.
    state.RefreshDate = account.Now();
    Roll(account, state, false);
  }
  return state;
}

// Even a plain look at the store can roll the day's slots, through Today.
GetDailyStoreInfoResultPackage GetDailyStoreInfo(Account& account) {
  const DailyStoreState& state = Today(account);
  return {.PlayerID = account.Id(),
          .RefreshTimes = state.RefreshTimes,
          .RefreshDate = TimeText(state.RefreshDate),
          .DailyStoreInfos = state.Slots};
}

PurchaseDailyStoreGoodsResultPackage PurchaseDailyStoreGoods(Account& account,
                                                             const PurchaseDailyStoreGoodsPackage& request) {
  DailyStoreState& state = Today(account);
  // The requested slot must be inside the list before it is used as an index, here and in
  // kDailySlots below.
  if (request.PurchaseSlot < 0 || request.PurchaseSlot >= std::ssize(state.Slots)) throw Refusal();
  DailyStoreInfo& slot = state.Slots[request.PurchaseSlot];
  const DailyStoreDefine& goods = DailyGoods(slot.SlotGoods);
  // Free goods skip the level test, so a player of any level can claim them. For the rest, the
  // slot's PlayerRank is compared with the profile's Lv, not with the arena rank.
  const bool isLocked = goods.Payment != Of(CurrencyType::Free) &&
                        account.State<Profile>().Lv < kDailySlots.at(request.PurchaseSlot).PlayerRank;
  if (slot.SoldOut || isLocked) throw Refusal();
  // Free goods pass through Spend as well, under the Free currency. The slot is marked only
  // afterwards, so if Spend throws, it stays open.
  account.State<Wallet>().Spend({static_cast<CurrencyType>(goods.Payment), goods.Price});
  slot.SoldOut = true;
  return {
      .PlayerID = account.Id(),
      .AppliedAwards = GrantAwards(
          account, {{.AwardType = goods.StoreGoodsType, .AwardItemID = slot.ItemID, .AwardNumber = goods.ItemCount}})};
}

// Rolls the slots again within the day, with or without diamonds. Today runs first, so on a new
// day the player gets that day's roll before the refresh is applied.
RefreshDailyStoreResultPackage RefreshDailyStore(Account& account, const RefreshDailyStorePackage& request) {
  DailyStoreState& state = Today(account);
  // The wait applies to paid and unpaid refreshes alike, and is tested before the diamonds are
  // taken.
  if (account.Now() < state.RefreshDate) throw Refusal();
  if (request.SpendDiamond)
    account.State<Wallet>().Spend(CurrencyType::Diamond, kDailyRefreshDiamonds,
                                  RefreshDailyStoreResult::kNotEnoughDiamonds);
  // Passing true keeps a claimed free slot claimed, so refreshing cannot bring the free goods a
  // second time.
  Roll(account, state, true);
  ++state.RefreshTimes;
  // Counted from this refresh: one at 10:00 allows the next from 14:00, unless a new day's roll
  // sets the time anew.
  state.RefreshDate = account.Now().AddHours(kHoursBetweenRolls);
  return {.PlayerID = account.Id(), .RefreshDate = TimeText(state.RefreshDate), .DailyStoreInfos = state.Slots};
}

// Emoticons: those of the bag that the starting set lacks.

const std::vector<EmoticonStoreDefine> kEmoticons = {
    {1, 5, Of(CurrencyType::Diamond), 30},
    {2, 6, Of(CurrencyType::Diamond), 60},
    {3, 7, Of(CurrencyType::Credit), 3000},
    {4, 8, Of(CurrencyType::Diamond), 90},
};
// Goods ids by slot. Each must have a row in kEmoticons, because PurchaseEmoticonGoods uses the
// row it finds without testing for the end of the table.
const std::vector<int> kEmoticonSlots = {1, 2, 3, 4};

// Goes from slot to goods id to emoticon: slot 2 holds goods 3, which is emoticon 7 for 3000
// credits. Slots count from 0 while goods ids start at 1.
PurchaseEmoticonGoodsResultPackage PurchaseEmoticonGoods(Account& account,
                                                         const PurchaseEmoticonGoodsPackage& request) {
  if (request.GoodsSlot < 0 || request.GoodsSlot >= std::ssize(kEmoticonSlots)) throw Refusal();
  const auto goods = std::ranges::find(kEmoticons, kEmoticonSlots[request.GoodsSlot], &EmoticonStoreDefine::GoodsID);
  // An emoticon already among the player's belongings is refused before payment, so none is paid
  // for twice.
  if (std::ranges::find(account.State<Belongings>().Emoticons, goods->ItemID) !=
      account.State<Belongings>().Emoticons.end())
    throw Refusal();
  account.State<Wallet>().Spend({static_cast<CurrencyType>(goods->PaymentType), goods->Price});
  return {.AppliedAwards =
              GrantAwards(account, {{.AwardType = Of(Emoticon), .AwardItemID = goods->ItemID, .AwardNumber = 1}})};
}

const Feature kStoreGoods([](Routes& routes) {
  // Registers a cash product for each row sold for USD, here diamonds.80, diamonds.420 and
  // diamonds.900. Rows paid from the wallet need none.
  for (const PersistentStoreDefine& goods : kPersistentGoods) {
    if (static_cast<CurrencyType>(goods.PaymentType) != CurrencyType::USD) continue;
    AddCashProduct({IAPProductType::Diamond, goods.GoodsID, Format("diamonds.{0}", goods.AwardCount)});
  }
  // Lets an interrupted cash purchase of persistent goods find its goods again by id.
  AddResumableGoods(ServerStoreType::PersistentGoods, ResumablePersistentGoods);
  routes.On<GetPersistentStoreCommand>([](Account& account) {
    return GetPersistentStoreResultPackage{.PlayerID = account.Id(), .Defines = kPersistentGoods};
  });
  routes.On<PurchasePersistentGoodsCommand>(PurchasePersistentGoods);

  routes.On<GetChestStoreCommand>(
      [](Account& account) { return GetChestStoreResultPackage{.PlayerID = account.Id(), .Defines = kChests}; });
  routes.On<PurchaseChestGoodsCommand>(PurchaseChestGoods);
  // Takes the realm and no account: the definition is the same for every player, and the rank is
  // checked at purchase.
  routes.On<GetHeroPoolChestStoreCommand>(
      [](Realm& realm) { return GetHeroPoolChestStoreResultPackage{.Defines = HeroPoolChests(realm)}; });
  routes.On<PurchaseHeroPoolChestGoodsCommand>(PurchaseHeroPoolChest);
  routes.On<GetSpecificHeroChestStoreCommand>(
      [](Account& account) { return GetSpecificHeroChestStoreResultPackage{.Defines = {SpecificHeroChest(account)}}; });
  routes.On<PurchaseSpecificHeroChestCommand>(PurchaseSpecificHeroChest);

  routes.On<GetDailySlotDefineCommand>([](Account& account) {
    return GetDailySlotDefineResultPackage{.PlayerID = account.Id(), .Defines = kDailySlots};
  });
  routes.On<GetDailyStoreDefineCommand>([](Account& account) {
    return GetDailyStoreDefineResultPackage{
        .PlayerID = account.Id(), .RefreshDiamond = kDailyRefreshDiamonds, .Defines = kDailyGoods};
  });
  routes.On<GetDailyStoreInfoCommand>(GetDailyStoreInfo);
  routes.On<PurchaseDailyStoreGoodsCommand>(PurchaseDailyStoreGoods);
  routes.On<RefreshDailyStoreCommand>(RefreshDailyStore);
  // The next roll of the daily specials may come at once.
  routes.AccountState("daily-roll-due", [](Account& account) { Today(account).RefreshDate = account.Now(); });

  routes.On<GetEmoticonStoreDefineCommand>([](Account& account) {
    return GetEmoticonStoreDefineResultPackage{.PlayerID = account.Id(), .Defines = kEmoticons};
  });
  // Sends the goods ids in slot order. A purchase names the position in this list, not the id.
  routes.On<GetEmoticonStoreCommand>([](Account& account) {
    return GetEmoticonStoreResultPackage{.PlayerID = account.Id(), .StoreGoods = kEmoticonSlots};
  });
  routes.On<PurchaseEmoticonGoodsCommand>(PurchaseEmoticonGoods);
});

}  // namespace
}  // namespace zandrel::devserver
