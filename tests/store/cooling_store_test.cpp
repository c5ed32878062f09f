// The rotating-stock stores' models, steps and cache against the local server, and the server's own rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/model/server_dates.h"
#include "devserver/app/wallet.h"
#include "devserver/rewards/awards.h"
#include "store/model/cooling_store.h"
#include "store/model/cooling_store_sender.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum CoolingStoreType;

constexpr double kDay = 24 * 3600;

class CoolingStoreModelTest : public ServerTest {
 protected:
  CoolingStoreModelTest() { kernel_->BindEach<CoolingStoreProtocolSender, CoolingStoreRefreshHandler>(); }

  // The flow that runs before the screen opens; true once it has come to its end.
  bool Open(CoolingStoreType type) {
    bool ended = false;
    bool failed = false;
    auto& refresh = kernel_->Get<CoolingStoreRefreshHandler>();
    refresh.RegisterOnRefreshFlowEnd([&] { ended = true; });
    refresh.RegisterOnReceiveFailed([&] { failed = true; });
    refresh.StartFlow(type);
    server_.Settle();
    EXPECT_NE(ended, failed);
    return ended;
  }
  // Settles the purchase and answers its result.
  int Buy(CoolingStoreType type, int slot) {
    int result = 999;
    kernel_->Get<CoolingStoreProtocolSender>().SendPurchaseProtocol(
        type, slot, [&](int answer, const std::vector<PurchasePackDefine>&) { result = answer; }, {});
    server_.Settle();
    return result;
  }
  CoolingStoreDefineProtocolModel& Defines() { return kernel_->Get<CoolingStoreDefineProtocolModel>(); }
  CoolingStoreStateProtocolModel& States() { return kernel_->Get<CoolingStoreStateProtocolModel>(); }
  devserver::Wallet& Wallet() { return player_.State<devserver::Wallet>(); }
  static TxtModel<std::vector<CoolingStoreData>> File(std::string_view path) {
    return TxtModel<std::vector<CoolingStoreData>>("CoolingStore/" + std::string(path) + ".txt");
  }
};

// The stock is fetched once a period: the state every time, the stock again only once the period has turned over.
TEST_F(CoolingStoreModelTest, TheStockIsFetchedAgainOnlyForANewPeriod) {
  ASSERT_TRUE(Open(Guild));
  ASSERT_TRUE(Open(Guild));
  EXPECT_EQ(CountRequests("GetGuildStoreState"), 2);
  EXPECT_EQ(CountRequests("GetGuildStoreDefine"), 1);
  const auto firstPeriod = File("GetGuildStoreDefine").TryLoad();
  ASSERT_TRUE(firstPeriod && firstPeriod->size() == 1);
  EXPECT_EQ(DateTimeConverter::ConvertTextToDateTime(firstPeriod->front().RefreshTime), States().GetRefreshTime(Guild));

  NewScene();  // The file outlives the scene.
  kernel_->BindEach<CoolingStoreProtocolSender, CoolingStoreRefreshHandler>();
  ASSERT_TRUE(Open(Guild));
  EXPECT_EQ(CountRequests("GetGuildStoreDefine"), 1);
  EXPECT_TRUE(Defines().CheckHasDefine(Guild));

  Wait(kDay);
  ASSERT_TRUE(Open(Guild));
  EXPECT_EQ(CountRequests("GetGuildStoreState"), 4);
  EXPECT_EQ(CountRequests("GetGuildStoreDefine"), 2);
  EXPECT_NE(File("GetGuildStoreDefine").TryLoad()->front().RefreshTime, firstPeriod->front().RefreshTime);
  // Each period has its own hero on sale.
  EXPECT_NE(Defines().GetSlotDefine(Guild, 1).AwardDefine.AwardItemID,
            firstPeriod->front().Defines.at(1).AwardDefine.AwardItemID);

  kernel_->Get<GetGuildStoreDefineQueueCommand>().ForceUpdate();
  EXPECT_FALSE(File("GetGuildStoreDefine").CheckFileIsExist());
  ASSERT_TRUE(Open(Guild));
  EXPECT_EQ(CountRequests("GetGuildStoreDefine"), 3);
}

// Each kind has its own calls and file; the event kind's wrapped answers carry a result and a banner.
TEST_F(CoolingStoreModelTest, EachKindReachesItsOwnCallsAndKeepsItsOwnFile) {
  const struct {
    CoolingStoreType Type;
    const char* Define;
    CurrencyType Coin;
  } kinds[] = {{Guild, "GetGuildStoreDefine", CurrencyType::Materia},
               {ContestBattle, "GetContestBattleStoreDefine", CurrencyType::HonorCoin},
               {Event, "GetEventStoreDefine", CurrencyType::EventCoin},
               {CountryEvent, "GetCountryEventStoreDefine", CurrencyType::CountryEventCoin}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.Define);
    ASSERT_TRUE(Open(kind.Type));
    EXPECT_EQ(CountRequests(kind.Define), 1);
    EXPECT_TRUE(File(kind.Define).CheckFileIsExist());
    EXPECT_EQ(Defines().GetAllCurrencyTypes(kind.Type).front(), kind.Coin);
    EXPECT_EQ(Defines().GetBannerURL(kind.Type).empty(), kind.Type != Event);
  }
  EXPECT_EQ(CountRequests("events/event-store.png"), 1);
  // First appearance, each once.
  EXPECT_EQ(Defines().GetAllCurrencyTypes(Event), (std::vector{CurrencyType::EventCoin, CurrencyType::Credit}));
}

// The server numbers its slots 10, 13, 16...: the client knows them by position, and buys by position.
TEST_F(CoolingStoreModelTest, SlotsAreKnownAndBoughtByTheirPosition) {
  ASSERT_TRUE(Open(Event));
  const std::vector<StoreSlotDefine> slots = Defines().GetAllSlotDefine(Event);
  ASSERT_GE(slots.size(), 3u);
  for (int index = 0; index < std::ssize(slots); ++index) EXPECT_EQ(slots[index].SlotIndex, index);
  // The file keeps the server's numbers and no payment types; loading it again sets both.
  const CoolingStoreData kept = File("GetEventStoreDefine").TryLoad()->front();
  EXPECT_EQ(kept.Defines.at(1).SlotIndex, 13);
  EXPECT_TRUE(kept.PaymentTypes.empty());

  Wallet().EventCoins = 300;
  EXPECT_EQ(Buy(Event, 2), 0);  // 800 credits for 50 event coins, twice a period
  ASSERT_TRUE(Open(Event));
  EXPECT_EQ(States().GetPurchaseTimes(Event, 2), 1);
  EXPECT_EQ(States().GetPurchaseTimes(Event, 1), 0);
  EXPECT_EQ(States().GetPurchaseTimes(Event, 16), 0);
  EXPECT_EQ(Wallet().EventCoins, 250);
  EXPECT_EQ(Defines().GetSlotDefine(Event, 42).Limit, 0);  // No such slot: an empty one.
}

// A refused stock is no stock to keep: the next open asks again though the period is the same.
TEST_F(CoolingStoreModelTest, ARefusedEventStockIsAskedForAgain) {
  ASSERT_TRUE(Open(Event));
  File("GetEventStoreDefine").Update([](std::vector<CoolingStoreData>& items) { items.front().Result = 3; });
  NewScene();
  kernel_->BindEach<CoolingStoreProtocolSender, CoolingStoreRefreshHandler>();
  ASSERT_TRUE(Open(Event));
  EXPECT_EQ(CountRequests("GetEventStoreDefine"), 2);
  EXPECT_TRUE(Defines().IsReceiveSuccess(Event));
}

TEST_F(CoolingStoreModelTest, AnUnreadableFileIsLoggedAndTheStockAskedFor) {
  ASSERT_TRUE(Open(ContestBattle));
  File("GetContestBattleStoreDefine").WriteLines({"{not json"});
  NewScene();
  kernel_->BindEach<CoolingStoreProtocolSender, CoolingStoreRefreshHandler>();
  ASSERT_TRUE(Open(ContestBattle));
  EXPECT_EQ(CountRequests("GetContestBattleStoreDefine"), 2);
  EXPECT_TRUE(std::ranges::any_of(errors_.Lines(), [](const std::string& line) {
    return line.find("Cannot analyze CoolingStore/GetContestBattleStoreDefine.txt file.") != std::string::npos;
  }));
}

// A banner that can't be downloaded must not keep the store shut.
TEST_F(CoolingStoreModelTest, TheStoreOpensWithoutABannerThatFailed) {
  server_.SetFault("events/event-store.png",
                   {.What = devserver::Fault::Kind::Fail, .Times = devserver::Fault::kAlways});
  EXPECT_TRUE(Open(Event));
}

// Limits per period, whole units, goods owned already, and a purse that is short; each refusal changes nothing.
TEST_F(CoolingStoreModelTest, TheServerSellsWithinLimitsAndChargesWholeUnits) {
  ASSERT_TRUE(Open(ContestBattle));
  Wallet().HonorCoins = 300;
  EXPECT_EQ(Buy(ContestBattle, 0), 0);  // 99.9 honour coins
  EXPECT_EQ(Buy(ContestBattle, 0), 0);
  EXPECT_EQ(Wallet().HonorCoins, 102);
  EXPECT_NE(Buy(ContestBattle, 0), 0);  // Twice a period.
  EXPECT_EQ(Wallet().HonorCoins, 102);
  EXPECT_NE(Buy(ContestBattle, 1), 0);  // 500: short.
  EXPECT_NE(Buy(ContestBattle, 9), 0);  // No such slot.
  EXPECT_EQ(Wallet().HonorCoins, 102);

  ASSERT_TRUE(Open(Event));
  Wallet().EventCoins = 100;
  player_.State<devserver::Belongings>().Emoticons.push_back(Defines().GetSlotDefine(Event, 3).AwardDefine.AwardItemID);
  EXPECT_EQ(Buy(Event, 3), -4);
  EXPECT_EQ(Wallet().EventCoins, 100);

  Wait(kDay);  // A new period: the counts start again.
  Wallet().HonorCoins = 200;
  EXPECT_EQ(Buy(ContestBattle, 0), 0);
  ASSERT_TRUE(Open(ContestBattle));
  EXPECT_EQ(States().GetPurchaseTimes(ContestBattle, 0), 1);
}

}  // namespace
}  // namespace zandrel
