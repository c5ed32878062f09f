// The four rotating-stock stores: the guild's (materia), the contest's (honour coins), the coin event's (event coins)
// and the country event's (country coins). Each sells numbered slots with a limit per period. The first period ends
// at the server's midnight, or when a script moves its end, and each next one a day later; then the counts start again
// and the other of two stocks is on sale. A price is paid in whole units, its fraction dropped.
#include <algorithm>

#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/rewards/awards.h"
#include "engine/base/checked.h"
#include "net/protocols/common/chest_name.h"
#include "net/protocols/common/store_slots.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/modes/coin_event.h"
#include "net/protocols/modes/contest.h"
#include "net/protocols/modes/country_event.h"

namespace zandrel::devserver {
namespace {

enum class Kind { Guild, ContestBattle, Event, CountryEvent };
ENUM_NAMES(Kind, Guild, ContestBattle, Event, CountryEvent)

int Of(auto value) { return static_cast<int>(value); }

AwardDefine Award(CommonAwardType type, int item, int number) { return {Of(type), item, number}; }

StoreSlotDefine Slot(CurrencyType payment, float price, int limit, AwardDefine goods) {
  return {.PaymentType = payment, .Price = price, .Limit = limit, .AwardDefine = goods};
}

// Two stocks a kind, one for the even periods and one for the odd. Each has a chest and a hero, and one goods that
// can be owned only once. The server numbers its slots from 10 on: a client knows a slot by its position.
std::vector<StoreSlotDefine> Stock(Kind kind, int period) {
  using enum CommonAwardType;
  const bool isEven = period % 2 == 0;
  switch (kind) {
    case Kind::Guild: {
      const CurrencyType coin = CurrencyType::Materia;
      return {Slot(coin, 300, 1, Award(AutoChest, Of(ChestName::Gold), 1)),
              Slot(coin, 120, 3, Award(Hero, isEven ? 10021 : 20011, 10)), Slot(coin, 80, 5, Award(Credit, 0, 500)),
              Slot(coin, 40, 10, Award(Diamond, 0, 5)), Slot(coin, 200, 1, Award(Emoticon, isEven ? 5 : 6, 1))};
    }
    case Kind::ContestBattle: {
      const CurrencyType coin = CurrencyType::HonorCoin;
      return {Slot(coin, 99.9f, 2, Award(Hero, isEven ? 20021 : 30011, 10)),
              Slot(coin, 500, 1, Award(AutoChest, Of(ChestName::Crown), 1)), Slot(coin, 150, 3, Award(Diamond, 0, 10)),
              Slot(coin, 60, 5, Award(Credit, 0, 600))};
    }
    case Kind::Event: {
      const CurrencyType coin = CurrencyType::EventCoin;
      std::vector<StoreSlotDefine> stock{
          Slot(coin, 99.9f, 3, Award(Hero, isEven ? 10012 : 10031, 5)),
          Slot(coin, 250, 1, Award(AutoChest, Of(isEven ? ChestName::Gold : ChestName::Magic), 1)),
          Slot(coin, 50, 2, Award(Credit, 0, 800)),
          Slot(coin, 30, 1, Award(Emoticon, isEven ? 7 : 8, 1)),
          Slot(CurrencyType::Credit, 1000, 5, Award(EventCoin, 0, 50)),
          Slot(coin, 20, 10, Award(Diamond, 0, 3)),
          Slot(coin, 400, 1, Award(Hero, isEven ? 30021 : 20041, 20)),
      };
      if (!isEven) stock.pop_back();
      return stock;
    }
    case Kind::CountryEvent: {
      const CurrencyType coin = CurrencyType::CountryEventCoin;
      return {Slot(coin, 200, 1, Award(AutoChest, Of(ChestName::Silver), 1)),
              Slot(coin, 90, 3, Award(Hero, isEven ? 10041 : 20031, 8)), Slot(coin, 30, 5, Award(Credit, 0, 300))};
    }
  }
  return {};
}

struct StorePeriod {
  int Period = 0;
  DateTime RefreshTime;  // The default: never opened.
  std::vector<SlotState> Counts;
  RECORD(Period, RefreshTime, Counts)
};

struct CoolingStores {
  std::vector<StorePeriod> Kinds;
  RECORD(Kinds)
};

// The kind's period now: one that has passed gives way to the next, a day after it, with its counts at 0.
StorePeriod& PeriodOf(Account& account, Kind kind) {
  std::vector<StorePeriod>& kinds = account.State<CoolingStores>().Kinds;
  if (std::ssize(kinds) <= Of(kind)) kinds.resize(Of(kind) + 1);
  StorePeriod& period = kinds[Of(kind)];
  const DateTime now = account.Now();
  if (period.RefreshTime == DateTime()) {
    period.RefreshTime = now.Date().AddDays(1);
  } else if (now >= period.RefreshTime) {
    while (now >= period.RefreshTime) {
      ++period.Period;
      period.RefreshTime = period.RefreshTime.AddDays(1);
    }
    period.Counts.clear();
  }
  return period;
}

StoreSlotsAnswer Defines(Account& account, Kind kind) {
  std::vector<StoreSlotDefine> slots = Stock(kind, PeriodOf(account, kind).Period);
  for (int index = 0; index < std::ssize(slots); ++index) slots[index].SlotIndex = 10 + 3 * index;
  return {.Slots = std::move(slots)};
}

StoreStateAnswer StateOf(Account& account, Kind kind) {
  const StorePeriod& period = PeriodOf(account, kind);
  return {.RefreshTime = TimeText(period.RefreshTime), .States = period.Counts};
}

bool IsOwned(Account& account, const AwardDefine& goods) {
  return goods.Type() == CommonAwardType::Emoticon &&
         Contains(account.State<Belongings>().Emoticons, goods.AwardItemID);
}

// Refused: a slot that the stock lacks, one sold out this period, goods that the account owns, a purse that is short.
AwardsAnswer Purchase(Account& account, Kind kind, int slotId) {
  StorePeriod& period = PeriodOf(account, kind);
  const std::vector<StoreSlotDefine> stock = Stock(kind, period.Period);
  if (slotId < 0 || slotId >= std::ssize(stock)) throw Refusal(PurchaseStoreItemResult::kNoSuchSlot);
  const StoreSlotDefine& slot = stock[slotId];
  auto count = std::ranges::find(period.Counts, slotId, &SlotState::ID);
  if (count == period.Counts.end()) count = period.Counts.insert(period.Counts.end(), {.ID = slotId});
  if (count->PurchaseCount >= slot.Limit) throw Refusal(PurchaseStoreItemResult::kSoldOut);
  if (IsOwned(account, slot.AwardDefine)) throw Refusal(PurchaseStoreItemResult::kAlreadyOwned);
  account.State<Wallet>().Spend(slot.PaymentType, ToInt(slot.Price), PurchaseStoreItemResult::kNotEnoughCurrency);
  ++count->PurchaseCount;
  return {.Result = CallResult::kSuccess, .Awards = GrantAwards(account, {slot.AwardDefine})};
}

// server cooling-store-ends KIND SECONDS: the kind's period ends that long from now.
void MoveEnd(Account& account, const Words& words) {
  PeriodOf(account, ParseEnum<Kind>(At(words, 0))).RefreshTime = account.Now().AddSeconds(std::stoi(At(words, 1)));
}

const Feature kCoolingStores([](Routes& routes) {
  routes.On<GetGuildStoreStateCommand>([](Account& account) { return StateOf(account, Kind::Guild); });
  routes.On<GetGuildStoreDefineCommand>([](Account& account) { return Defines(account, Kind::Guild); });
  routes.On<PurchaseGuildStoreItemCommand>([](Account& account, const PurchaseGuildStoreItemPackage& request) {
    return Purchase(account, Kind::Guild, request.SlotID);
  });
  routes.On<GetContestBattleStoreStateCommand>([](Account& account) { return StateOf(account, Kind::ContestBattle); });
  routes.On<GetContestBattleStoreDefineCommand>([](Account& account) { return Defines(account, Kind::ContestBattle); });
  routes.On<PurchaseContestBattleStoreItemCommand>(
      [](Account& account, const PurchaseContestBattleStoreItemPackage& request) {
        return Purchase(account, Kind::ContestBattle, request.SlotID);
      });
  routes.On<GetCountryEventStoreStateCommand>([](Account& account) { return StateOf(account, Kind::CountryEvent); });
  routes.On<GetCountryEventStoreDefineCommand>([](Account& account) { return Defines(account, Kind::CountryEvent); });
  routes.On<PurchaseCountryEventStoreItemCommand>(
      [](Account& account, const PurchaseCountryEventStoreItemPackage& request) {
        return Purchase(account, Kind::CountryEvent, request.SlotID);
      });

  // The event store wraps its answers, and names its banner.
  routes.On<GetEventStoreStateCommand>(
      [](Account& account) { return GetEventStoreStateResultPackage{.StoreState = StateOf(account, Kind::Event)}; });
  routes.On<GetEventStoreDefineCommand>([](Account& account) {
    return GetEventStoreDefineResultPackage{
        .StoreDefine = {.Slots = Defines(account, Kind::Event).Slots,
                        .TitleURL = account.GetRealm().Url("events/event-store.png")}};
  });
  routes.On<PurchaseEventStoreItemCommand>([](Account& account, const PurchaseEventStoreItemPackage& request) {
    return Purchase(account, Kind::Event, request.SlotID);
  });
  routes.ScriptCommand("cooling-store-ends", MoveEnd);
});

}  // namespace
}  // namespace zandrel::devserver
