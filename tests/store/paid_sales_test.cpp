// A payment taken delivers what it paid for, once, whatever its offer became while the payment waited: a day turned,
// a schedule ended, a limit reached, or a later payment of the same offer delivered first.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/platform/sandbox_store.h"
#include "devserver/app/wallet.h"
#include "devserver/rewards/season_pass.h"
#include "devserver/skins/battle_skins.h"
#include "devserver/store/cash.h"
#include "net/protocols/offers/gift_packs.h"
#include "net/protocols/offers/milestones.h"
#include "net/protocols/offers/piggy_bank.h"
#include "net/protocols/offers/top_up.h"
#include "net/protocols/rewards/season_pass.h"
#include "net/protocols/store/skin_store.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

constexpr double kDay = 86400;

class PaidSalesServer;

struct PaidSale {
  const char* Name;
  const char* ProductID;
  ResumePurchaseDefine Define;
  int Arg1 = -1;
  std::function<void(PaidSalesServer&)> Prepare;                      // before the payment
  std::function<void(PaidSalesServer&)> Pass;                         // while it waits, the sale passes
  std::function<int(PaidSalesServer&, const std::string&)> Purchase;  // the offer's own call, its Result
  std::function<int(devserver::Account&)> Measure;                    // what its delivery raises
  int Gain = 0;
  int PaidBack = 0;  // in vouchers, for the part of the goods that the player held already
  bool IsSoldAnew = false;
};

void PrintTo(const PaidSale& sale, std::ostream* out) { *out << sale.Name; }

class PaidSalesServer : public ServerTest {
 public:
  template <class CommandType>
  typename CommandType::Result Send(typename CommandType::Request request = {}) {
    return Call<CommandType>(std::move(request));
  }
  std::string Pay(const std::string& productId) {
    return Send<IssueSandboxReceiptCommand>({.ProductID = productId}).Receipt;
  }
  // Another payment of the same goods, delivered by its own call.
  void PayAndDeliverAgain() { ASSERT_EQ(sale_->Purchase(*this, Pay(sale_->ProductID)), 0); }
  void Wait(double seconds) { ServerTest::Wait(seconds); }
  void Script(const std::string& command, const std::vector<std::string>& words) {
    server_.RunScriptCommand(command, words);
  }

 protected:
  const PaidSale* sale_ = nullptr;
};

int Balance(devserver::Account& account, CurrencyType type) { return account.State<devserver::Wallet>().Balance(type); }
int Credits(devserver::Account& account) { return Balance(account, CurrencyType::Credit); }
int Diamonds(devserver::Account& account) { return Balance(account, CurrencyType::Diamond); }
int Vouchers(devserver::Account& account) { return Balance(account, CurrencyType::Voucher); }
int Tier(devserver::Account& account) { return devserver::CurrentPass(account).Tier; }

int BuyDaily(PaidSalesServer& test, const std::string& payload) {
  return test.Send<PurchaseDailyGiftPackCommand>({.Payload = payload}).Result;
}
int BuyTicket(int ticketTier, PaidSalesServer& test, const std::string& payload) {
  return static_cast<int>(test.Send<PurchasePassTicketCommand>({.TicketTier = ticketTier, .Payload = payload}).Result);
}

// Today's daily pack swapped to 102, as far as the day's swaps reach.
void SwapDailyTo102(PaidSalesServer& test) {
  for (int swap = 0; test.Send<GetDailyGiftPackInfoCommand>().GiftPackID != 102 && swap < 3; ++swap)
    test.Send<RefreshDailyGiftCommand>();
  ASSERT_EQ(test.Send<GetDailyGiftPackInfoCommand>().GiftPackID, 102);
}

// Pack 204 of the schedule that ends three hours after the player first saw it, two of it at most.
PaidSale EventPack(const char* name, std::function<void(PaidSalesServer&)> pass) {
  return {.Name = name,
          .ProductID = "giftpack.204",
          .Define = {ServerStoreType::GiftPack, 0, 204},
          .Arg1 = 2,
          .Prepare = [](PaidSalesServer& test) { test.Send<GetEventGiftPackDefineCommand>(); },
          .Pass = std::move(pass),
          .Purchase =
              [](PaidSalesServer& test, const std::string& payload) {
                return test.Send<PurchaseEventGiftPackCommand>({.ScheduleID = 2, .GiftPackID = 204, .Payload = payload})
                    .Result;
              },
          .Measure = Credits,
          .Gain = 3000};
}

// The card skin of the time-limited sale.
PaidSale Skin(const char* name, std::function<void(PaidSalesServer&)> pass, int gain, int paidBack) {
  return {.Name = name,
          .ProductID = "skins.card.2",
          .Define = {ServerStoreType::Skin, 0, 201},
          .Prepare = [](PaidSalesServer& test) { test.Send<GetSkinStoreDefineCommand>(); },
          .Pass = std::move(pass),
          .Purchase =
              [](PaidSalesServer& test, const std::string& payload) {
                return test
                    .Send<PurchaseSkinCommand>(
                        {.SkinType = SkinStoreType::PokerSkin, .SkinGoodsID = 201, .Payload = payload})
                    .Result;
              },
          .Measure = [](devserver::Account& account) { return devserver::OwnsPokerSkin(account, 2) ? 1 : 0; },
          .Gain = gain,
          .PaidBack = paidBack};
}

const PaidSale kSales[] = {
    {.Name = "DailyPackAfterTheDayTurned",
     .ProductID = "giftpack.102",
     .Define = {ServerStoreType::GiftPack, 2, 102},
     .Prepare = SwapDailyTo102,
     // The next day sells another pack, swapped for one where it happens to be the same.
     .Pass =
         [](PaidSalesServer& test) {
           test.Wait(kDay);
           if (test.Send<GetDailyGiftPackInfoCommand>().GiftPackID == 102) test.Send<RefreshDailyGiftCommand>();
           ASSERT_NE(test.Send<GetDailyGiftPackInfoCommand>().GiftPackID, 102);
         },
     .Purchase = BuyDaily,
     .Measure = Credits,
     .Gain = 12000,
     .IsSoldAnew = true},
    EventPack("EventPackAfterItsScheduleEnded", [](PaidSalesServer& test) { test.Wait(4 * 3600); }),
    EventPack("EventPackPastItsLimit",
              [](PaidSalesServer& test) {
                test.PayAndDeliverAgain();
                test.PayAndDeliverAgain();
              }),
    {.Name = "TieredTopUpAfterItsEventClosed",
     .ProductID = "giftpack.402",
     .Define = {ServerStoreType::GiftPack, 3, 402},
     .Arg1 = 0,
     .Prepare =
         [](PaidSalesServer& test) {
           ASSERT_EQ(test.Send<PurchaseTieredTopUpGiftPackCommand>({.EventID = 1, .Tier = 0}).Result, 0);
         },
     .Pass = [](PaidSalesServer& test) { test.Wait(9 * kDay); },
     .Purchase =
         [](PaidSalesServer& test, const std::string& payload) {
           return test.Send<PurchaseTieredTopUpGiftPackCommand>({.EventID = 1, .Tier = 1, .Payload = payload}).Result;
         },
     .Measure = Credits,
     .Gain = 3000},
    // Its week runs from the player's first look.
    {.Name = "PiggyBankAfterItsScheduleEnded",
     .ProductID = "piggybank",
     .Define = {ServerStoreType::PiggyBank, 0, 0},
     .Prepare = [](PaidSalesServer& test) { test.Send<GetPiggyBankStateCommand>(); },
     .Pass = [](PaidSalesServer& test) { test.Wait(9 * kDay); },
     .Purchase =
         [](PaidSalesServer& test, const std::string& payload) {
           return test.Send<PurchasePiggyBankItemCommand>({.Payload = payload}).Result;
         },
     .Measure = Diamonds,
     .Gain = 1500},
    {.Name = "PiggyBankBrokenByALaterPayment",
     .ProductID = "piggybank",
     .Define = {ServerStoreType::PiggyBank, 0, 0},
     .Pass = [](PaidSalesServer& test) { test.PayAndDeliverAgain(); },
     .Purchase =
         [](PaidSalesServer& test, const std::string& payload) {
           return test.Send<PurchasePiggyBankItemCommand>({.Payload = payload}).Result;
         },
     .Measure = Diamonds,
     .Gain = 1500},
    {.Name = "TicketThatALaterPaymentDelivered",
     .ProductID = "pass.ticket",
     .Define = {ServerStoreType::Ticket, 0, 1},
     .Pass = [](PaidSalesServer& test) { test.PayAndDeliverAgain(); },
     .Purchase = [](PaidSalesServer& test, const std::string& payload) { return BuyTicket(1, test, payload); },
     .Measure = Tier,
     .PaidBack = 899},
    // A ticket paid as its season ends is the ticket of the season that it is delivered in, which the player's pass
    // then shows, once.
    {.Name = "TicketAfterItsSeasonEnded",
     .ProductID = "pass.ticket",
     .Define = {ServerStoreType::Ticket, 0, 1},
     .Pass = [](PaidSalesServer& test) { test.Wait(31 * kDay); },
     .Purchase = [](PaidSalesServer& test, const std::string& payload) { return BuyTicket(1, test, payload); },
     .Measure = Tier,
     .Gain = 1,
     .IsSoldAnew = true},
    // The premium ticket holds the ticket, whose price comes back: the player is charged what the premium ticket costs.
    {.Name = "PremiumTicketAfterTheTicket",
     .ProductID = "pass.premium",
     .Define = {ServerStoreType::Ticket, 1, 2},
     .Pass = [](PaidSalesServer& test) { ASSERT_EQ(BuyTicket(1, test, test.Pay("pass.ticket")), 0); },
     .Purchase = [](PaidSalesServer& test, const std::string& payload) { return BuyTicket(2, test, payload); },
     .Measure = Tier,
     .Gain = 1,
     .PaidBack = 899,
     .IsSoldAnew = true},
    {.Name = "MilestonePackageThatALaterPaymentBought",
     .ProductID = "milestone.0",
     .Define = {ServerStoreType::MilestoneGiftPack, 0, 0},
     .Pass = [](PaidSalesServer& test) { test.PayAndDeliverAgain(); },
     .Purchase =
         [](PaidSalesServer& test, const std::string& payload) {
           return static_cast<int>(
               test.Send<PurchaseMilestonePackageCommand>({.PackageID = 0, .Payload = payload}).Result);
         },
     .Measure = Diamonds,
     .PaidBack = 99},
    Skin(
        "SkinAfterItsSaleEnded", [](PaidSalesServer& test) { test.Wait(4 * kDay); }, 1, 0),
    Skin(
        "SkinThatALaterPaymentDelivered", [](PaidSalesServer& test) { test.PayAndDeliverAgain(); }, 0, 499),
};

class PaidSalesTest : public PaidSalesServer, public testing::WithParamInterface<std::tuple<PaidSale, bool>> {};

// Delivered by the purchase's own call, or by the restore's claim; either way once, and neither delivers it again.
TEST_P(PaidSalesTest, APaymentTakenIsDeliveredOnceWhateverItsSaleBecame) {
  const auto& [sale, isClaimed] = GetParam();
  sale_ = &sale;
  if (sale.Prepare) sale.Prepare(*this);
  const std::string receipt = Pay(sale.ProductID);
  sale.Pass(*this);
  const int before = sale.Measure(player_);
  const int vouchers = Vouchers(player_);
  const auto claim = [&] {
    return static_cast<int>(
        Send<ResumePurchaseCommand>({.PurchaseDefine = sale.Define, .Arg1 = sale.Arg1, .Payload = receipt}).Result);
  };
  EXPECT_EQ(isClaimed ? claim() : sale.Purchase(*this, receipt), 0);
  EXPECT_EQ(sale.Measure(player_), before + sale.Gain);
  EXPECT_EQ(Vouchers(player_), vouchers + sale.PaidBack);
  sale.Purchase(*this, receipt);
  claim();
  EXPECT_EQ(sale.Measure(player_), before + sale.Gain);
  EXPECT_EQ(Vouchers(player_), vouchers + sale.PaidBack);
  EXPECT_TRUE(errors_.Lines().empty()) << testing::PrintToString(errors_.Lines());
}

INSTANTIATE_TEST_SUITE_P(Offers, PaidSalesTest, testing::Combine(testing::ValuesIn(kSales), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<PaidSale, bool>>& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  (std::get<1>(info.param) ? "ByTheRestore" : "ByItsOwnCall");
                         });

class NewSalesTest : public PaidSalesServer, public testing::WithParamInterface<PaidSale> {};

// A new sale in vouchers is refused once its offer has passed, and spends nothing.
TEST_P(NewSalesTest, ANewSaleOfAPassedOfferIsRefused) {
  const PaidSale& sale = GetParam();
  sale_ = &sale;
  if (sale.Prepare) sale.Prepare(*this);
  sale.Pass(*this);
  player_.State<devserver::Wallet>().Add(CurrencyType::Voucher, 100000);
  const int vouchers = Vouchers(player_);
  const int before = sale.Measure(player_);
  EXPECT_NE(sale.Purchase(*this, devserver::kVoucherPayload), 0);
  EXPECT_EQ(Vouchers(player_), vouchers);
  EXPECT_EQ(sale.Measure(player_), before);
}

// Where a new sale after the pass sells other goods, the next day's pack or the upgrade, there is none to refuse.
std::vector<PaidSale> NotSoldAnew() {
  std::vector<PaidSale> sales;
  for (const PaidSale& sale : kSales) {
    if (!sale.IsSoldAnew) sales.push_back(sale);
  }
  return sales;
}

INSTANTIATE_TEST_SUITE_P(Offers, NewSalesTest, testing::ValuesIn(NotSoldAnew()),
                         [](const testing::TestParamInfo<PaidSale>& info) { return std::string(info.param.Name); });

void OfferRecommended301(PaidSalesServer& test) {
  test.Script("gift-pack-notice", {"301"});
  const std::vector<RecommendPackInfo> offers = test.Send<GetRecommendPackInfoCommand>().PackInfos;
  ASSERT_TRUE(std::ranges::any_of(offers, [](const RecommendPackInfo& offer) { return offer.GiftPackID == 301; }));
}

// Sales that end and come again with the same goods: the daily pack on a later day whose pack is the same, and the
// recommended pack offered again after its day ran out.
const PaidSale kSalesAgain[] = {
    {.Name = "DailyPackOfALaterDay",
     .ProductID = "giftpack.102",
     .Define = {ServerStoreType::GiftPack, 2, 102},
     .Prepare = SwapDailyTo102,
     .Pass =
         [](PaidSalesServer& test) {
           test.Wait(4 * kDay);
           SwapDailyTo102(test);
         },
     .Purchase = BuyDaily,
     .Measure = Credits,
     .Gain = 12000},
    {.Name = "RecommendedPackOfferedAgain",
     .ProductID = "giftpack.301",
     .Define = {ServerStoreType::GiftPack, 1, 301},
     .Prepare = OfferRecommended301,
     .Pass =
         [](PaidSalesServer& test) {
           test.Wait(kDay + 1);
           OfferRecommended301(test);
         },
     .Purchase =
         [](PaidSalesServer& test, const std::string& payload) {
           return test.Send<PurchaseRecommendPackCommand>({.GiftPackID = 301, .Payload = payload}).Result;
         },
     .Measure = Vouchers,
     .Gain = -199},
    // Paid in the week's schedule, and asked for as of the later schedule that sells the same pack: counted in the
    // week's, which the receipt paid for.
    {.Name = "EventPackOfALaterSchedule",
     .ProductID = "giftpack.202",
     .Define = {ServerStoreType::GiftPack, 0, 202},
     .Arg1 = 3,
     .Prepare = [](PaidSalesServer& test) { test.Send<GetEventGiftPackDefineCommand>(); },
     .Pass = [](PaidSalesServer& test) { test.Wait(10 * kDay); },
     .Purchase =
         [](PaidSalesServer& test, const std::string& payload) {
           return test.Send<PurchaseEventGiftPackCommand>({.ScheduleID = 3, .GiftPackID = 202, .Payload = payload})
               .Result;
         },
     .Measure = Vouchers,
     .Gain = -999},
};

// A receipt settled already, asked of again by the restore, is told as delivered with what its delivery gave, whether
// its own call or a claim delivered it: a player whose answer went unheard never saw it.
TEST_F(PaidSalesServer, ASettledReceiptIsToldWithWhatItGave) {
  SwapDailyTo102(*this);
  const ResumePurchaseDefine daily{ServerStoreType::GiftPack, 2, 102};
  const std::string bought = Pay("giftpack.102");
  const std::vector<PurchasePackDefine> given = Send<PurchaseDailyGiftPackCommand>({.Payload = bought}).DailyPacks;
  const ResumePurchaseDefine diamonds{ServerStoreType::PersistentGoods, 0, 0};
  const std::string claimed = Pay("diamonds.80");
  const ResumePurchaseResultPackage delivered =
      Send<ResumePurchaseCommand>({.PurchaseDefine = diamonds, .Arg1 = -1, .Payload = claimed});
  ASSERT_EQ(delivered.Result, ResumePurchaseResult::Success);
  const int credits = Credits(player_);
  for (const auto& [define, receipt, awards] :
       {std::tuple{daily, bought, given}, std::tuple{diamonds, claimed, delivered.Awards}}) {
    ASSERT_FALSE(awards.empty());
    const ResumePurchaseResultPackage again =
        Send<ResumePurchaseCommand>({.PurchaseDefine = define, .Arg1 = -1, .Payload = receipt});
    EXPECT_EQ(again.Result, ResumePurchaseResult::HasPurchased);
    EXPECT_EQ(ToJson(again.Awards), ToJson(awards));
  }
  EXPECT_EQ(Credits(player_), credits);
}

class SalesAgainTest : public PaidSalesServer, public testing::WithParamInterface<std::tuple<PaidSale, bool>> {};

// A payment of the sale that ended is delivered without buying the sale of now, which is still to be bought.
TEST_P(SalesAgainTest, APaymentOfAnEndedSaleLeavesTheSaleOfNowToBeBought) {
  const auto& [sale, isClaimed] = GetParam();
  sale_ = &sale;
  sale.Prepare(*this);
  const std::string receipt = Pay(sale.ProductID);
  sale.Pass(*this);
  if (isClaimed) {
    EXPECT_EQ(
        Send<ResumePurchaseCommand>({.PurchaseDefine = sale.Define, .Arg1 = sale.Arg1, .Payload = receipt}).Result,
        ResumePurchaseResult::Success);
  } else {
    EXPECT_EQ(sale.Purchase(*this, receipt), 0);
  }
  player_.State<devserver::Wallet>().Add(CurrencyType::Voucher, 100000);
  const int before = sale.Measure(player_);
  EXPECT_EQ(sale.Purchase(*this, devserver::kVoucherPayload), 0);
  EXPECT_EQ(sale.Measure(player_), before + sale.Gain);
}

INSTANTIATE_TEST_SUITE_P(Offers, SalesAgainTest, testing::Combine(testing::ValuesIn(kSalesAgain), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<PaidSale, bool>>& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  (std::get<1>(info.param) ? "ByTheRestore" : "ByItsOwnCall");
                         });

}  // namespace
}  // namespace zandrel
