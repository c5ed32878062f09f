// The gift packs: a daily pack in dollars that can be swapped three times a day, event schedules with a limit on each
// pack, and recommended packs offered for a day, one of which follows a run of lost arena battles; a store notice pops
// one up.
// Pack ids are unique across the kinds, which share one product group keyed by pack id. A pack with a hero draw holds
// nothing else, since its card and dialog show the draw alone.
#include <algorithm>

#include "devserver/app/system_define.h"
#include "devserver/app/wallet.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/core/routes.h"
#include "devserver/lobby/notices.h"
#include "devserver/offers/gift_packs.h"
#include "devserver/rewards/awards.h"
#include "devserver/store/cash.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/offers/gift_packs.h"
#include "net/protocols/offers/top_up.h"

namespace zandrel::devserver {
namespace {

using enum CommonAwardType;

constexpr int kUnknownDailyPack = 199;  // What the "gift-pack-unknown" state offers: no define has it.

int Of(auto value) { return static_cast<int>(value); }

AwardDefine Award(CommonAwardType type, int number, int itemId = 0) {
  return {.AwardType = Of(type), .AwardItemID = itemId, .AwardNumber = number};
}

PackDefine Pack(int id, CurrencyType payment, float price, std::vector<AwardDefine> awards) {
  return {.ID = id, .Payment = {payment, price}, .Awards = std::move(awards)};
}

// The texts of a pack in each language, in the order of `kLanguages`.
constexpr const char* kLanguages[] = {"TW", "EN", "CN", "VN", "MY", "ID", "JP", "TH"};
struct PackTexts {
  int GiftPackID = 0;
  int Value = 0;
  const char* Titles[8];
};

const PackTexts kTexts[] = {
    {101,
     6,
     {"新手補給", "Starter Supplies", "新手补给", "Tiếp tế tân thủ", "Bekalan Pemula", "Perbekalan Pemula",
      "初心者の補給", "เสบียงมือใหม่"}},
    {102,
     8,
     {"金幣寶箱", "Chest of Credits", "金币宝箱", "Rương tín dụng", "Peti Kredit", "Peti Kredit", "クレジットの宝箱",
      "หีบเครดิต"}},
    {103,
     10,
     {"英雄召喚", "Hero Summons", "英雄召唤", "Triệu hồi anh hùng", "Seruan Wira", "Panggilan Pahlawan", "英雄召喚",
      "อัญเชิญฮีโร่"}},
    {104,
     3,
     {"每日禮物", "Daily Present", "每日礼物", "Quà mỗi ngày", "Hadiah Harian", "Hadiah Harian", "毎日のプレゼント",
      "ของขวัญรายวัน"}},
    {201,
     5,
     {"節慶金幣與進化幣", "Coins and Evolution Coins", "节庆金币与进化币", "Vàng và xu tiến hóa",
      "Syiling dan Syiling Evolusi", "Koin dan Koin Evolusi", "祭りのコインと進化コイン", "เหรียญและเหรียญวิวัฒนาการ"}},
    {202,
     12,
     {"節慶寶庫", "Festival Hoard", "节庆宝库", "Kho báu lễ hội", "Harta Perayaan", "Harta Festival", "祭りの宝物庫",
      "คลังสมบัติเทศกาล"}},
    {203,
     4,
     {"進化幣錢袋", "Evolution Coin Pouch", "进化币钱袋", "Túi xu tiến hóa", "Kantung Syiling Evolusi",
      "Kantong Koin Evolusi", "進化コインの小袋", "ถุงเหรียญวิวัฒนาการ"}},
    {204,
     7,
     {"週末加速", "Weekend Boost", "周末加速", "Tăng tốc cuối tuần", "Galakan Hujung Minggu", "Dorongan Akhir Pekan",
      "週末ブースト", "บูสต์สุดสัปดาห์"}},
    {205,
     6,
     {"黃昏補給箱", "Twilight Crate", "黄昏补给箱", "Rương hoàng hôn", "Peti Senja", "Peti Senja", "黄昏の補給箱",
      "หีบยามสนธยา"}},
    {301,
     9,
     {"捲土重來", "Back on Your Feet", "卷土重来", "Đứng dậy lần nữa", "Bangkit Semula", "Bangkit Lagi", "再起の支度",
      "ลุกขึ้นสู้ใหม่"}},
    {302,
     6,
     {"今日推薦", "Today's Pick", "今日推荐", "Gợi ý hôm nay", "Pilihan Hari Ini", "Pilihan Hari Ini", "今日のおすすめ",
      "แนะนำวันนี้"}},
    {401,
     3,
     {"起步禮", "First Step", "起步礼", "Bước đầu", "Langkah Pertama", "Langkah Pertama", "はじめの一歩", "ก้าวแรก"}},
    {402,
     8,
     {"第二階", "Second Step", "第二阶", "Bậc hai", "Anak Tangga Kedua", "Anak Tangga Kedua", "二段目", "ขั้นที่สอง"}},
    {403, 10, {"登頂禮", "Summit", "登顶礼", "Đỉnh cao", "Puncak", "Puncak", "頂上", "ยอดเขา"}},
};

const std::vector<PackDefine>& DailyPacks() {
  static const std::vector<PackDefine> packs = {
      Pack(101, CurrencyType::USD, 0.99f, {Award(Diamond, 60), Award(Credit, 2000)}),
      Pack(102, CurrencyType::USD, 2.99f, {Award(Credit, 12000), Award(ChestAccelerator, 3600)}),
      Pack(103, CurrencyType::USD, 4.99f, {Award(DrawHero, 1, 3)}),
      Pack(104, CurrencyType::USD, 0, {Award(Credit, 500), Award(Diamond, 5)}),
  };
  return packs;
}

const std::vector<PackDefine>& EventPacks() {
  static const std::vector<PackDefine> packs = {
      Pack(201, CurrencyType::Diamond, 60, {Award(Credit, 8000), Award(EvoCoin, 40)}),
      Pack(202, CurrencyType::USD, 9.99f, {Award(DrawHero, 1, 4)}),
      Pack(203, CurrencyType::Credit, 3000, {Award(EvoCoin, 60)}),
      Pack(204, CurrencyType::USD, 1.99f, {Award(ChestAccelerator, 7200), Award(Credit, 3000)}),
      Pack(205, CurrencyType::Diamond, 40, {Award(Credit, 5000), Award(ChestAccelerator, 3600)}),
  };
  return packs;
}

const std::vector<RecommendGiftPackDefine>& RecommendPacks() {
  static const std::vector<RecommendGiftPackDefine> packs = {
      {Pack(301, CurrencyType::USD, 1.99f, {Award(DrawHero, 1, 2)}), 86400},
      {Pack(302, CurrencyType::Diamond, 90, {Award(Credit, 15000)}), 86400},
  };
  return packs;
}

const PackDefine* FindPack(const std::vector<PackDefine>& packs, int id) { return FindBy(packs, &PackDefine::ID, id); }

const PackDefine* FindRecommendPack(int id) {
  for (const RecommendGiftPackDefine& define : RecommendPacks()) {
    if (define.PackDefine.ID == id) return &define.PackDefine;
  }
  return nullptr;
}

GetAllGiftPackDefineResultPackage AllTexts(Account&, const GetAllGiftPackDefinePackage& request) {
  const auto language = std::ranges::find(kLanguages, request.Lang);
  const std::size_t index = language == std::end(kLanguages) ? 1 : language - std::begin(kLanguages);
  GetAllGiftPackDefineResultPackage answer;
  for (const PackTexts& texts : kTexts)
    answer.Defines.push_back({.GiftPackID = texts.GiftPackID, .Value = texts.Value, .Title = texts.Titles[index]});
  return answer;
}

// The daily pack: one a day, by the day's number, until a swap takes the next.
struct DailyGiftPack {
  DateTime Day;
  int GiftPackID = 0;
  bool Purchased = false;
  int RefreshCount = 0;
  RECORD(Day, GiftPackID, Purchased, RefreshCount)
};

DailyGiftPack& Today(Account& account) {
  DailyGiftPack& daily = account.State<DailyGiftPack>();
  const DateTime today = account.Now().Date();
  if (daily.Day != today) {
    const auto dayNumber = static_cast<std::size_t>((today - DateTime::UnixEpoch()).Days());
    daily = {.Day = today, .GiftPackID = DailyPacks()[dayNumber % DailyPacks().size()].ID};
  }
  return daily;
}

RefreshDailyGiftResultPackage RefreshDailyGift(Account& account) {
  DailyGiftPack& daily = Today(account);
  if (daily.Purchased || daily.RefreshCount >= SystemDefine().StoreDefine.GiftPackDailyRefreshTimes) throw Refusal();
  const auto current = std::ranges::find(DailyPacks(), daily.GiftPackID, &PackDefine::ID);
  const std::size_t next =
      current == DailyPacks().end() ? 0 : (current - DailyPacks().begin() + 1) % DailyPacks().size();
  daily.GiftPackID = DailyPacks()[next].ID;
  ++daily.RefreshCount;
  return {.GiftPackID = daily.GiftPackID, .RefreshCount = daily.RefreshCount};
}

// A pack delivers its own awards, and counts as bought where the offer still sells it. Only a pack of dollars has a
// product.
CashGoods CashGoodsOf(const PackDefine& pack, std::function<void(Account&)> count,
                      std::function<bool(Account&)> isOnSale) {
  const bool isCash = pack.Payment.PaymentType == CurrencyType::USD;
  return {.ProductID = isCash ? CashProductId(IAPProductType::GiftPack, pack.ID) : std::string(),
          .Price = pack.Payment.Price,
          .Deliver =
              [pack, count = std::move(count)](Account& account) {
                count(account);
                return GrantAwards(account, pack.Awards);
              },
          .IsOnSale = std::move(isOnSale)};
}

// Whether the payment was taken in the sale that the offer holds now: its receipt fixed that sale as it was issued. A
// payment in vouchers is of now.
bool IsPaidInSale(Account& account, const std::string& payload, const std::string& sale) {
  const std::optional<CashOrder> order = OrderOf(account, payload);
  return !order || order->Sale.empty() || order->Sale == sale;
}

// The pack of the day that a receipt paid for is delivered on any later day, and bought today only if it is today's
// and the receipt was paid today: a later day that sells the same pack still sells it.
CashGoods DailyGoods(const PackDefine& pack, const std::string& payload) {
  const auto isToday = [id = pack.ID](Account& account) {
    const DailyGiftPack& daily = Today(account);
    return daily.GiftPackID == id && !daily.Purchased;
  };
  return CashGoodsOf(
      pack,
      [isToday, payload](Account& account) {
        if (isToday(account) && IsPaidInSale(account, payload, TimeText(Today(account).Day)))
          Today(account).Purchased = true;
      },
      isToday);
}

// The pack that its receipt's product names, or in vouchers today's.
const PackDefine* DailyPackPaidBy(Account& account, const std::string& payload) {
  const std::optional<CashOrder> order = OrderOf(account, payload);
  if (!order) return FindPack(DailyPacks(), Today(account).GiftPackID);
  for (const PackDefine& pack : DailyPacks()) {
    if (pack.Payment.PaymentType == CurrencyType::USD &&
        CashProductId(IAPProductType::GiftPack, pack.ID) == order->ProductID)
      return &pack;
  }
  return nullptr;
}

PurchaseDailyGiftPackResultPackage PurchaseDailyGiftPack(Account& account,
                                                         const PurchaseDailyGiftPackPackage& request) {
  const PackDefine* pack = DailyPackPaidBy(account, request.Payload);
  if (!pack) throw Refusal();
  const CashGoods goods = DailyGoods(*pack, request.Payload);
  return PayInCash<PurchaseDailyGiftPackResultPackage>(
      account, request.Payload, goods, [](const std::vector<PurchasePackDefine>& awards) {
        return PurchaseDailyGiftPackResultPackage{.DailyPacks = awards};
      });
}

// The schedules: one of a week, one that ends three hours after the player first saw it, and one still to come. Each
// sells packs of its own; a pack's limit holds within its schedule.
struct EventGiftPacks {
  DateTime FirstSeen;
  std::vector<EventPurchaseInfo> Purchases;
  RECORD(FirstSeen, Purchases)
};

EventGiftPacks& EventsOf(Account& account) {
  EventGiftPacks& events = account.State<EventGiftPacks>();
  if (events.FirstSeen == DateTime()) events.FirstSeen = account.Now();
  return events;
}

EventPackDefine Limited(int id, int limit) { return {*FindPack(EventPacks(), id), limit}; }

std::vector<EventGiftPackSchedule> Schedules(Account& account) {
  const DateTime start = EventsOf(account).FirstSeen.Date().AddDays(-1);
  const DateTime first = EventsOf(account).FirstSeen;
  return {
      {{1, 1, TimeText(start), TimeText(start.AddDays(8))}, {Limited(201, 1), Limited(202, 3), Limited(203, 2)}},
      {{2, 2, TimeText(start), TimeText(first.AddHours(3))}, {Limited(204, 2), Limited(205, 1)}},
      {{3, 3, TimeText(start.AddDays(9)), TimeText(start.AddDays(12))}, {Limited(202, 1)}},
  };
}

int& PurchaseCountOf(Account& account, int scheduleId, int giftPackId) {
  std::vector<EventPurchaseInfo>& purchases = EventsOf(account).Purchases;
  for (EventPurchaseInfo& info : purchases) {
    if (info.ScheduleID == scheduleId && info.GiftPackID == giftPackId) return info.PurchaseCount;
  }
  return purchases.emplace_back(scheduleId, giftPackId, 0).PurchaseCount;
}

// A pack that its schedule sells now, while it is running and under the pack's limit there.
bool IsEventPackOnSale(Account& account, int scheduleId, int giftPackId) {
  for (const EventGiftPackSchedule& schedule : Schedules(account)) {
    if (schedule.Schedule.ScheduleID != scheduleId) continue;
    const DateTime now = account.Now();
    if (now < ParseTimeText(schedule.Schedule.StartDate) || now > ParseTimeText(schedule.Schedule.EndDate)) break;
    for (const EventPackDefine& offered : schedule.EventPackDefines) {
      if (offered.PackDefine.ID == giftPackId)
        return PurchaseCountOf(account, scheduleId, giftPackId) < offered.PurchaseCount;
    }
  }
  return false;
}

// The running schedule that offers the pack, which a receipt fixes as its sale; none where no schedule runs with it.
std::string ScheduleSelling(Account& account, int giftPackId) {
  const DateTime now = account.Now();
  for (const EventGiftPackSchedule& schedule : Schedules(account)) {
    if (now < ParseTimeText(schedule.Schedule.StartDate) || now > ParseTimeText(schedule.Schedule.EndDate)) continue;
    for (const EventPackDefine& offered : schedule.EventPackDefines) {
      if (offered.PackDefine.ID == giftPackId) return std::to_string(schedule.Schedule.ScheduleID);
    }
  }
  return {};
}

// The schedule that the payment was taken in, whatever schedule the request names; in vouchers, the request's.
int SchedulePaidFor(Account& account, const std::string& payload, int named) {
  const std::optional<CashOrder> order = OrderOf(account, payload);
  return order && !order->Sale.empty() ? ParseInt(order->Sale) : named;
}

// Counted in its schedule whenever it is delivered, a payment taken before the schedule's end or its limit included.
CashGoods EventGoods(const PackDefine& pack, int scheduleId) {
  return CashGoodsOf(
      pack, [scheduleId, id = pack.ID](Account& buyer) { ++PurchaseCountOf(buyer, scheduleId, id); },
      [scheduleId, id = pack.ID](Account& buyer) { return IsEventPackOnSale(buyer, scheduleId, id); });
}

PurchaseEventGiftPackResultPackage PurchaseEventGiftPack(Account& account,
                                                         const PurchaseEventGiftPackPackage& request) {
  const PackDefine* pack = FindPack(EventPacks(), request.GiftPackID);
  if (!pack) throw Refusal();
  const CashGoods goods = EventGoods(*pack, SchedulePaidFor(account, request.Payload, request.ScheduleID));
  const auto answerOf = [](const std::vector<PurchasePackDefine>& awards) {
    return PurchaseEventGiftPackResultPackage{.EventPacks = awards};
  };
  if (pack->Payment.PaymentType != CurrencyType::USD) {
    if (!goods.IsOnSale(account)) throw Refusal();
    account.State<Wallet>().Spend(pack->Payment);
    return answerOf(goods.Deliver(account));
  }
  return PayInCash<PurchaseEventGiftPackResultPackage>(account, request.Payload, goods, answerOf);
}

// The recommended offers. A new player is offered pack 302 for a day, with no reason to pop it. A lost arena battle
// offers pack 301 for a day, once while it lasts, which the return from the battle pops up; but only a player who has
// fought a few arena battles and has just lost a second in a row: a new player's defeats, the tutorial's and the first
// arena ones, are met with no offer, and nor is a defeat in any other mode. A store notice "N2" pops a pack up
// elsewhere, once it names one that can pop.
struct RecommendOffers {
  std::vector<RecommendPackInfo> Offers;
  RECORD(Offers)
};

constexpr int kArenaBattlesBeforeLossOffer = 5;  // This one included.
constexpr int kLossesInARowForOffer = 2;

struct ArenaLossRun {
  int Battles = 0;  // In the arena, whatever their result.
  int LossesInARow = 0;
  RECORD(Battles, LossesInARow)
};

std::vector<RecommendPackInfo>& OffersOf(Account& account) {
  std::vector<RecommendPackInfo>& offers = account.State<RecommendOffers>().Offers;
  std::erase_if(offers,
                [&](const RecommendPackInfo& offer) { return ParseTimeText(offer.LimitDate) <= account.Now(); });
  return offers;
}

void Offer(Account& account, int giftPackId, RecommendPackPopType type) {
  std::vector<RecommendPackInfo>& offers = OffersOf(account);
  if (FindBy(offers, &RecommendPackInfo::GiftPackID, giftPackId)) return;
  offers.push_back({type, giftPackId, false, TimeText(account.Now().AddDays(1))});
}

// The day that the pack is offered until, which a receipt fixes as the offer's sale; none where it isn't offered.
std::string OfferedUntil(Account& account, int giftPackId) {
  const RecommendPackInfo* offer = FindBy(OffersOf(account), &RecommendPackInfo::GiftPackID, giftPackId);
  return offer ? offer->LimitDate : std::string();
}

// On sale for the day that it is offered, once; a payment taken before the day ran out is delivered after it, and buys
// a later offer of the same pack only if it was taken in that offer.
CashGoods RecommendGoods(const PackDefine& pack, const std::string& payload) {
  const auto isOnSale = [id = pack.ID](Account& buyer) {
    const RecommendPackInfo* offer = FindBy(OffersOf(buyer), &RecommendPackInfo::GiftPackID, id);
    return offer && !offer->Purchased;
  };
  return CashGoodsOf(
      pack,
      [id = pack.ID, payload](Account& buyer) {
        RecommendPackInfo* offer = FindBy(OffersOf(buyer), &RecommendPackInfo::GiftPackID, id);
        if (offer && IsPaidInSale(buyer, payload, offer->LimitDate)) offer->Purchased = true;
      },
      isOnSale);
}

PurchaseRecommendPackResultPackage PurchaseRecommendPack(Account& account,
                                                         const PurchaseRecommendPackPackage& request) {
  const PackDefine* pack = FindRecommendPack(request.GiftPackID);
  if (!pack) throw Refusal();
  const CashGoods goods = RecommendGoods(*pack, request.Payload);
  const auto answerOf = [](const std::vector<PurchasePackDefine>& awards) {
    return PurchaseRecommendPackResultPackage{.RecommendPacks = awards};
  };
  if (pack->Payment.PaymentType != CurrencyType::USD) {
    if (!goods.IsOnSale(account)) throw Refusal();
    account.State<Wallet>().Spend(pack->Payment);
    return answerOf(goods.Deliver(account));
  }
  return PayInCash<PurchaseRecommendPackResultPackage>(account, request.Payload, goods, answerOf);
}

// The tiered top-up: event 1, a week from the player's first look, three tiers bought one after another: a free one,
// one of dollars and one of diamonds. Its banner is served with the events' pictures.
constexpr int kTieredEventId = 1;

const std::vector<TopUpEventTier>& Tiers() {
  static const std::vector<TopUpEventTier> tiers = {
      {1, Pack(401, CurrencyType::Free, 0, {Award(Credit, 1000)})},
      {2, Pack(402, CurrencyType::USD, 1.99f, {Award(Diamond, 150), Award(Credit, 3000)})},
      {3, Pack(403, CurrencyType::Diamond, 200, {Award(EvoCoin, 80), Award(ChestAccelerator, 3600)})},
  };
  return tiers;
}

struct TieredTopUp {
  int Tier = 0;
  RECORD(Tier)
};

// The next tier, while the event lasts; a tier paid before its end is delivered after it, and opens the next tier only
// where it is still the next.
CashGoods TierGoods(int tierIndex) {
  const auto isNext = [tierIndex](Account& buyer) { return buyer.State<TieredTopUp>().Tier == tierIndex; };
  return CashGoodsOf(
      At(Tiers(), tierIndex).GiftPack,
      [isNext](Account& buyer) {
        if (isNext(buyer)) ++buyer.State<TieredTopUp>().Tier;
      },
      [isNext](Account& buyer) {
        return isNext(buyer) && buyer.Now() < ParseTimeText(TieredTopUpEventOf(buyer).CloseTime);
      });
}

PurchaseTieredTopUpGiftPackResultPackage PurchaseTier(Account& account,
                                                      const PurchaseTieredTopUpGiftPackPackage& request) {
  if (request.EventID != kTieredEventId || !HasIndex(Tiers(), request.Tier)) throw Refusal();
  const PackDefine& pack = Tiers()[request.Tier].GiftPack;
  const CashGoods goods = TierGoods(request.Tier);
  const auto answerOf = [&](const std::vector<PurchasePackDefine>& awards) {
    return PurchaseTieredTopUpGiftPackResultPackage{.AppliedAwards = awards,
                                                    .CurrentTier = account.State<TieredTopUp>().Tier};
  };
  if (pack.Payment.PaymentType != CurrencyType::USD) {
    if (!goods.IsOnSale(account)) throw Refusal();
    if (pack.Payment.PaymentType != CurrencyType::Free) account.State<Wallet>().Spend(pack.Payment);
    return answerOf(goods.Deliver(account));
  }
  return PayInCash<PurchaseTieredTopUpGiftPackResultPackage>(account, request.Payload, goods, answerOf);
}

// A record's goods type names the kind: 0 an event pack of the schedule in `Arg1`, 1 recommended, 2 daily, 3 a tier
// of the tiered top-up.
std::optional<CashGoods> ResumableGiftPack(Account& account, const ResumePurchasePackage& request) {
  const int id = request.PurchaseDefine.GoodsID;
  switch (request.PurchaseDefine.GoodsType) {
    case 0:
      if (const PackDefine* pack = FindPack(EventPacks(), id); pack && pack->Payment.PaymentType == CurrencyType::USD)
        return EventGoods(*pack, SchedulePaidFor(account, request.Payload, request.Arg1));
      break;
    case 1:
      if (const PackDefine* pack = FindRecommendPack(id); pack && pack->Payment.PaymentType == CurrencyType::USD)
        return RecommendGoods(*pack, request.Payload);
      break;
    case 2:
      if (const PackDefine* pack = FindPack(DailyPacks(), id)) return DailyGoods(*pack, request.Payload);
      break;
    case 3:
      for (int tier = 0; tier < std::ssize(Tiers()); ++tier) {
        if (Tiers()[tier].GiftPack.ID == id && Tiers()[tier].GiftPack.Payment.PaymentType == CurrencyType::USD)
          return TierGoods(tier);
      }
      break;
  }
  return std::nullopt;
}

// `fixSale` tells, as a receipt is issued, which sale of a pack that is sold again and again it pays for.
void AddCashPacks(const std::vector<PackDefine>& packs, const std::function<std::string(Account&, int)>& fixSale = {}) {
  for (const PackDefine& pack : packs) {
    if (pack.Payment.PaymentType != CurrencyType::USD) continue;
    FixSale fixer;
    if (fixSale) fixer = [fixSale, id = pack.ID](Account& account) { return fixSale(account, id); };
    AddCashProduct({IAPProductType::GiftPack, pack.ID, Format("giftpack.{0}", pack.ID)}, std::move(fixer));
  }
}

const Feature kGiftPacks([](Routes& routes) {
  AddCashPacks(DailyPacks(), [](Account& account, int) { return TimeText(Today(account).Day); });
  AddCashPacks(EventPacks(), ScheduleSelling);
  for (const RecommendGiftPackDefine& define : RecommendPacks()) AddCashPacks({define.PackDefine}, OfferedUntil);
  for (const TopUpEventTier& tier : Tiers()) AddCashPacks({tier.GiftPack});
  AddResumableGoods(ServerStoreType::GiftPack, ResumableGiftPack);

  routes.On<GetAllGiftPackDefineCommand>(AllTexts);
  routes.On<GetDailyGiftPackDefineCommand>([](Account&) { return GetDailyGiftPackDefineResultPackage{DailyPacks()}; });
  routes.On<GetDailyGiftPackInfoCommand>([](Account& account) {
    const DailyGiftPack& daily = Today(account);
    return GetDailyGiftPackInfoResultPackage{daily.GiftPackID, daily.Purchased, daily.RefreshCount};
  });
  routes.On<RefreshDailyGiftCommand>(RefreshDailyGift);
  routes.On<PurchaseDailyGiftPackCommand>(PurchaseDailyGiftPack);
  routes.On<GetEventGiftPackDefineCommand>(
      [](Account& account) { return GetEventGiftPackDefineResultPackage{Schedules(account)}; });
  routes.On<GetEventGiftPackPurchaseInfoCommand>(
      [](Account& account) { return GetEventGiftPackPurchaseInfoResultPackage{EventsOf(account).Purchases}; });
  routes.On<PurchaseEventGiftPackCommand>(PurchaseEventGiftPack);
  routes.On<GetRecommendPackDefineCommand>(
      [](Account&) { return GetRecommendPackDefineResultPackage{RecommendPacks()}; });
  routes.On<GetRecommendPackInfoCommand>(
      [](Account& account) { return GetRecommendPackInfoResultPackage{OffersOf(account)}; });
  routes.On<PurchaseRecommendPackCommand>(PurchaseRecommendPack);
  routes.On<GetTieredTopUpEventDefineCommand>(
      [](Account& account) { return GetTieredTopUpEventDefineResultPackage{{TieredTopUpEventOf(account)}}; });
  routes.On<GetPlayerTieredTopUpStateCommand>([](Account& account, const GetPlayerTieredTopUpStatePackage& request) {
    if (request.EventID != kTieredEventId) return GetPlayerTieredTopUpStateResultPackage{CallResult::kRefused, 0};
    return GetPlayerTieredTopUpStateResultPackage{CallResult::kSuccess, account.State<TieredTopUp>().Tier};
  });
  routes.On<PurchaseTieredTopUpGiftPackCommand>(PurchaseTier);

  routes.OnNewAccount([](Account& account) { Offer(account, 302, RecommendPackPopType::None); });
  routes.OnEvent<BattleFinished>([](Account& account, const BattleFinished& finished) {
    if (finished.Battle.Setup.GameMode != GameMode::NormalGame) return;
    ArenaLossRun& run = account.State<ArenaLossRun>();
    const bool isLoss = finished.Battle.ResultOf(finished.PlayerIndex) == BattleResult::Lose;
    ++run.Battles;
    run.LossesInARow = isLoss ? run.LossesInARow + 1 : 0;
    if (run.Battles >= kArenaBattlesBeforeLossOffer && run.LossesInARow >= kLossesInARowForOffer)
      Offer(account, 301, RecommendPackPopType::BattleLose);
  });
  // server arena-record BATTLES LOSSES: the player has fought that many arena battles and lost the last so many.
  routes.ScriptCommand("arena-record", [](Account& account, const Words& words) {
    ArenaLossRun& run = account.State<ArenaLossRun>();
    run.Battles = ParseInt(At(words, 0));
    run.LossesInARow = std::min(ParseInt(At(words, 1)), run.Battles);
  });
  // server gift-pack-notice ID: offers the pack as one to pop, with the notice that pops it.
  routes.ScriptCommand("gift-pack-notice", [](Account& account, const Words& words) {
    const int id = std::stoi(At(words, 0));
    Offer(account, id, RecommendPackPopType::ArenaRankUp);
    FindBy(OffersOf(account), &RecommendPackInfo::GiftPackID, id)->PackType = RecommendPackPopType::ArenaRankUp;
    AddNotification(account, NotifyType::Store, Format("{0}-1-{1}-N2", Of(ServerStoreType::GiftPack), id));
  });
  // Today's daily pack is one that the defines don't hold.
  routes.AccountState("gift-pack-unknown", [](Account& account) { Today(account).GiftPackID = kUnknownDailyPack; });
});

}  // namespace

TieredTopUpEventDefine TieredTopUpEventOf(Account& account) {
  const DateTime start = EventsOf(account).FirstSeen.Date().AddDays(-1);
  return {kTieredEventId, TimeText(start), TimeText(start.AddDays(8)), account.GetRealm().Url("events/tiered.png"),
          Tiers()};
}

}  // namespace zandrel::devserver
