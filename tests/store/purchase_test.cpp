// The real-money road and the restore, played in the lobby against the local server's ledger of receipts.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/purchase_records.h"
#include "app/platform/sandbox_store.h"
#include "app/store_observer.h"
#include "devserver/app/wallet.h"
#include "devserver/heroes/heroes.h"
#include "devserver/rewards/season_pass.h"
#include "devserver/store/cash.h"
#include "engine/net/http_client.h"
#include "framework/files/encryption.h"
#include "framework/files/files.h"
#include "framework/localization/localization.h"
#include "net/protocols/offers/milestones.h"
#include "offers/model/gift_packs.h"
#include "rewards/common_award_observer.h"
#include "store/cash/recover_purchased_facade.h"
#include "store/model/goods_names.h"
#include "store/page/store_refresh_observer.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/untrusted_files.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

using Records = RecordPurchaseHistoryTxtModel::Records;
using Texts = std::vector<std::string>;

// The diamonds for 4.99 dollars are the store's first card; the credits for 50 diamonds the fourth.
class PurchaseTest : public LobbyTest {
 protected:
  void OpenStore() { Play("tap @LobbyMenuStore\nwait season_pass"); }
  void OpenDiamonds(int pack = 0) {
    Play("reveal diamonds/goods_card[" + std::to_string(pack) + "]\ntap diamonds/goods_card[" + std::to_string(pack) +
         "]\nwait purchase_dialog/buy");
  }
  // Up to the sandbox sheet; a guest is first reminded to bind the account.
  void PayOnSheet(const std::string& outcome) {
    Play(
        "tap purchase_dialog/buy\nif simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm\n"
        "wait sandbox_sheet\ntap sandbox_sheet/" +
        outcome);
  }
  // Paid on the sheet, but the server refuses the delivery: the record waits, paid, for the restore.
  void PayButRefused() {
    OpenDiamonds();
    Play("server refuse PurchasePersistentGoods");
    PayOnSheet("succeed");
    // The dialog that sold them closes: its Buy would pay for them again at once.
    Play("wait simple_dialog/@PaidDeliveryKept\ntap simple_dialog/confirm\nexpect no purchase_dialog");
  }
  // The same in the store, every failure's notice allowed: the diamonds before it.
  int RefusedWithAnyFailureAllowed() {
    Play("allow \"\"");
    OpenStore();
    const int diamonds = Diamonds();
    PayButRefused();
    return diamonds;
  }
  void Restore() {
    Get<RecoverPurchasedFacade>().StartRecoverPurchasedFlow();
    Play("wait 0.5");
  }
  // Up to the sandbox sheet, opened on the diamonds' dialog.
  void OpenSheet() {
    Play(
        "tap purchase_dialog/buy\nif simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm\n"
        "wait sandbox_sheet");
  }
  // The player's folder lost, as clearing the game's data or reinstalling it on a phone that keeps its device id loses
  // it: the next start is a first one, and the guest that it signs in the same, with none of its records.
  void RestartWithoutTheRecords() {
    Play("allow \"No such file or directory\"");
    std::filesystem::remove_all(AccountDataFolder());
    driver_.Restart();
    driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  }
  void GiveVouchers(int vouchers) {
    Play("server balance Voucher " + std::to_string(vouchers));
    Restart();
    OpenStore();
  }
  int Diamonds() { return Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Diamond); }
  std::string LastReceipt() {
    const std::vector<std::string> receipts = devserver::IssuedReceipts(Server().Player());
    return receipts.empty() ? "" : receipts.back();
  }
  static Records History() { return Get<RecordPurchaseHistoryTxtModel>().GetRecordPurchasedArray(); }
  // The pack of 80 diamonds bought from `before` is delivered once, and no record of it is left for the restore.
  void ExpectDeliveredOnce(int before) {
    EXPECT_EQ(Diamonds(), before + 80);
    EXPECT_THAT(History(), testing::IsEmpty());
  }
  // This player's paid record, as a payment whose delivery never came leaves it.
  static void RecordPaid(const std::string& productId, const ResumePurchaseDefine& define, const std::string& payload) {
    Get<RecordPurchaseHistoryTxtModel>().RecordPurchaseProduct({.PlayerID = Get<AccountInfo>().PlayerId(),
                                                                .IsIAPSuccess = true,
                                                                .IAPProductID = productId,
                                                                .PurchaseDefine = define,
                                                                .Payload = payload});
  }
  // A history that can't be written, as another user's, or can't be read now: how it is planted, told by a panel, and
  // put right before Try Again.
  struct HistoryFault {
    std::string name;
    std::string plant;
    std::string panelAtStart;  // Where the start itself can't read it; the connection panel's elsewhere.
    std::string title;
    std::string told;
    std::string mend;
  };
  static const std::vector<HistoryFault>& HistoryFaults() {
    static const std::vector<HistoryFault> faults = {
        {"another user's", "allow \"belongs to another user\"\nfile others RecordPurchaseHistory.txt",
         "connection_failed", "@CannotSaveTitle", "*/AccountData/RecordPurchaseHistory.txt*nobody*",
         "file own RecordPurchaseHistory.txt"},
        {"unreadable now", "allow \"RecordPurchaseHistory.txt\"\nfile unreadable RecordPurchaseHistory.txt",
         "unreadable_files", "@UnreadableFilesTitle", "*/AccountData/RecordPurchaseHistory.txt*",
         "file readable RecordPurchaseHistory.txt"},
    };
    return faults;
  }
  // The fault told by `panel`, put right, and Try Again.
  void TryAgainPast(const HistoryFault& fault, const std::string& panel = "connection_failed") {
    Play("wait " + panel + "/" + fault.title + "\nexpect " + panel + " \"" + fault.told + "\"\n" + fault.mend +
         "\ntap " + panel + "/@ButtonTryAgain\nwait no " + panel);
  }
  // From the lobby up to the sandbox sheet of each kind of goods that the restore delivers, by its own call.
  struct SoldGoods {
    std::string name;
    std::string call;
    std::string open;
  };
  static const SoldGoods& Sold(std::string_view name) {
    static const std::vector<SoldGoods> goods = {
        {"diamonds", "PurchasePersistentGoods",
         "tap @LobbyMenuStore\nwait season_pass\nreveal diamonds/goods_card[0]\ntap diamonds/goods_card[0]\n"
         "tap purchase_dialog/buy"},
        {"the daily gift pack", "PurchaseDailyGiftPack",
         "tap @LobbyMenuStore\nwait season_pass\nreveal daily_pack/slot/gift_pack\ntap daily_pack/slot/gift_pack\n"
         "tap purchase_dialog/buy"},
        {"the season pass ticket", "Player/PurchasePassTicket",
         "tap @LobbyMenuStore\nwait season_pass\ntap season_pass\nwait pass_purchase/offers/buy_pass\n"
         "tap pass_purchase/offers/buy_pass"},
        {"a hero skin", "PurchaseSkin",
         "tap @LobbyMenuStore\nwait season_pass\ntap store_tags/@StoreTagsSkin\nwait skin_store/section[1]/goods[1]\n"
         "tap skin_store/section[1]/goods[1]\nwait select_hero_skin/purchase\ntap select_hero_skin/purchase"},
        {"the piggy bank", "PurchasePiggyBankItem", "tap piggy_bank_button\ntap piggy_bank/buy"},
    };
    return *std::ranges::find(goods, name, &SoldGoods::name);
  }
  void OpenSheetOf(const SoldGoods& goods) {
    Play(goods.open +
         "\nwait 0.5\nif @ButtonConfirm tap @ButtonConfirm\nif simple_dialog/@RemainBindAccountWhenPurchase tap "
         "simple_dialog/confirm\nwait sandbox_sheet");
  }
  std::vector<HeroState> ServerHeroes() { return Server().Player().State<devserver::HeroCollection>().Heroes; }
  // `told` names each hero whose state the server changed since `before`, and there is one.
  void ExpectNamesTheHeroesThatCame(const std::string& told, const std::vector<HeroState>& before) {
    int named = 0;
    for (const HeroState& hero : ServerHeroes()) {
      if (std::ranges::find(before, ToJson(hero), [](const HeroState& each) { return ToJson(each); }) != before.end())
        continue;
      EXPECT_THAT(told,
                  testing::HasSubstr(Get<CommonAwardObserver>().GetAwardName({CommonAwardType::Hero, hero.HeroID, 1})));
      ++named;
    }
    EXPECT_GT(named, 0);
  }
  static int Purchases() {
    const auto& events = DeviceServiceRecord::Current().AttributionEvents;
    return static_cast<int>(std::ranges::count(events, "af_purchase", &TrackedEvent::Name));
  }
};

TEST_F(PurchaseTest, TheFirstVisitLoadsInItsOrderOnceAndWithinASecond) {
  const double start = driver_.Seconds();
  const auto calls = CallsDuring([&] { OpenStore(); });
  EXPECT_LT(driver_.Seconds() - start, 1.0);
  const std::vector<std::string> chain = {"GetChestStore",    "GetSpecificHeroChestStore", "GetDailyStoreInfo",
                                          "GetEmoticonStore", "GetEvolveStoreDefine",      "GetEvolveStoreState"};
  EXPECT_THAT(calls, testing::IsSupersetOf(chain));
  std::vector<std::string> inOrder;
  for (const std::string& call : calls) {
    if (std::ranges::find(chain, call) != chain.end()) inOrder.push_back(call);
  }
  EXPECT_EQ(inOrder, chain);
  Play("tap @LobbyMenuLobby\nwait 1");
  for (const std::string& call : CallsDuring([&] { OpenStore(); }))
    EXPECT_THAT(chain, testing::Not(testing::Contains(call)));
}

// Chests whose every value is out of range, their currency among them: the row leaves them out, and the store's
// other sections still come.
TEST_F(PurchaseTest, ChestsPricedInNoKnownCurrencyAreLeftOutOfAStoreThatStillOpens) {
  Play("allow \"\"\nserver extreme GetChestStore negative");
  OpenStore();
  Play(
      "expect no chests/goods_card\nreveal diamonds/goods_card[0]\ntap diamonds/goods_card[0]\nwait "
      "purchase_dialog/buy");
}

// A purchase or a reward asks the open tab to rebuild: it builds every card again at once, in the same frame and from
// what the store holds, without a call, and leaves none twice. What it costs is the StoreTabRebuild benchmark's.
TEST_F(PurchaseTest, ATabRebuildsEveryCardAtOnceWithoutACall) {
  OpenStore();
  const auto cards = [] {
    std::vector<std::pair<const Object*, std::string>> shown;
    for (const Object* card : FindWidgets("store_page/goods_card", Sight::AlsoScrolledAway))
      shown.emplace_back(card, TextOf(*card));
    return shown;
  };
  auto before = cards();
  ASSERT_GE(before.size(), 10u);
  for (int rebuild = 0; rebuild < 3; ++rebuild) {
    SCOPED_TRACE(rebuild);
    const std::vector<std::string> calls = CallsDuring([] { Get<StoreRefreshObserver>().RefreshStorePage(); });
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_EQ(HttpClient::Shared().InFlight(), 0);
    const auto after = cards();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t card = 0; card < after.size(); ++card) {
      EXPECT_NE(after[card].first, before[card].first) << "card " << card << " was not built again";
      EXPECT_EQ(after[card].second, before[card].second) << "card " << card;
    }
    before = after;
  }
  Play("wait 0.5");
  EXPECT_EQ(cards().size(), before.size());
}

TEST_F(PurchaseTest, VouchersPayWhenTheyCoverThePriceExactly) {
  GiveVouchers(499);
  const int diamonds = Diamonds();
  OpenDiamonds();
  Play("tap purchase_dialog/buy\nwait no purchase_dialog\nexpect no sandbox_sheet");
  EXPECT_EQ(Diamonds(), diamonds + 80);
  EXPECT_EQ(Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Voucher), 0);
  EXPECT_THAT(History(), testing::IsEmpty());
  EXPECT_EQ(Purchases(), 0);
}

// As a float, 39.99 × 100 is a little over 3999.
TEST_F(PurchaseTest, TheRoundedVoucherPriceIsTheOneAsked) {
  GiveVouchers(3999);
  OpenDiamonds(2);
  Play("expect purchase_dialog/price \"3999\"\ntap purchase_dialog/buy\nwait no purchase_dialog");
  EXPECT_EQ(Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Voucher), 0);
}

TEST_F(PurchaseTest, OneVoucherShortGoesToTheSheetWithTheRecordWrittenFirst) {
  GiveVouchers(498);
  const int diamonds = Diamonds();
  OpenDiamonds();
  Play(
      "tap purchase_dialog/buy\nif simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm\n"
      "wait sandbox_sheet");
  ASSERT_EQ(History().size(), 1u);
  EXPECT_FALSE(History().front().IsIAPSuccess);
  Play("tap sandbox_sheet/succeed\nwait no purchase_dialog\nserver unsettled-receipts 0");
  ExpectDeliveredOnce(diamonds);
  EXPECT_EQ(Purchases(), 1);
}

TEST_F(PurchaseTest, ACancelledPaymentLeavesNoRecord) {
  OpenStore();
  OpenDiamonds();
  Play("allow \"OnPurchaseFailed\"");
  PayOnSheet("cancel");
  Play("tap simple_dialog/confirm");
  EXPECT_THAT(History(), testing::IsEmpty());
}

// A tap on the sheet's Cancel as soon as the sheet shows, wherever in the button it lands, is the button's: the sheet
// stays where it opens, so the button never moves from under the pointer between the press and the release.
TEST_F(PurchaseTest, ATapAsSoonAsTheSheetShowsReachesItsButton) {
  OpenStore();
  OpenDiamonds();
  Play("allow \"OnPurchaseFailed\"");
  ExpectATapAsSoonAsItShowsTakes(
      "sandbox_sheet/cancel",
      [&] {
        Play("tap purchase_dialog/buy\nif simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm");
      },
      "expect no sandbox_sheet\nexpect simple_dialog/@UserCancelled\ntap simple_dialog/confirm");
  EXPECT_THAT(History(), testing::IsEmpty());
}

// The mend: an answer that refuses the delivery is no proof that the payment was settled.
TEST_F(PurchaseTest, ARefusedDeliveryKeepsThePaymentForTheRestore) {
  OpenStore();
  const int diamonds = Diamonds();
  PayButRefused();
  ASSERT_EQ(History().size(), 1u);
  EXPECT_TRUE(History().front().IsIAPSuccess);
  Play("server unsettled-receipts 1");
  Restore();
  Play("wait record_purchased/claim\ntap record_purchased/claim\nwait no record_purchased");
  ExpectDeliveredOnce(diamonds);
  Restore();
  Play("expect no record_purchased");
  EXPECT_EQ(Diamonds(), diamonds + 80);
}

// Goods whose payment waits for the restore are paid for again, on the sheet or in vouchers, only once the player,
// told so, still wants them: the question names them, and its cancel takes nothing and leaves their dialog open. Other
// goods ask nothing. The restore still delivers the payment that waited.
TEST_F(PurchaseTest, ASecondPaymentOfGoodsWhosePaymentWaitsIsAskedFirst) {
  OpenStore();
  const int diamonds = Diamonds();
  PayButRefused();
  const std::string asked = Get<LocalizationTextDefineModel>().GetTextByKey(
      "PaidPurchaseWaitsPayAgain", Get<StoreObserver>().GetStoreGoodsName(StoreType::Currency, 0));
  EXPECT_THAT(asked, testing::HasSubstr("Restore Purchases"));
  OpenDiamonds();
  Play("tap purchase_dialog/buy\nwait double_check_dialog");
  EXPECT_EQ(TextOf(driver_.WaitFor("double_check_dialog/content")), asked);
  Play(R"(tap double_check_dialog/cancel
          wait no double_check_dialog
          expect no sandbox_sheet
          expect purchase_dialog/buy
          tap purchase_dialog/buy
          wait double_check_dialog
          tap double_check_dialog/confirm
          if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
          wait sandbox_sheet
          tap sandbox_sheet/succeed
          wait no purchase_dialog
          server unsettled-receipts 1)");
  EXPECT_EQ(Diamonds(), diamonds + 80);
  ASSERT_EQ(History().size(), 1u);
  OpenDiamonds(1);
  Play(R"(allow "OnPurchaseFailed"
          tap purchase_dialog/buy
          wait sandbox_sheet
          expect no double_check_dialog
          tap sandbox_sheet/cancel
          tap simple_dialog/confirm
          tap purchase_dialog/close
          server balance Voucher 499)");
  Restart();
  Play("wait simple_dialog/@PaidPurchaseWaits\ntap simple_dialog/confirm");
  OpenStore();
  OpenDiamonds();
  Play(R"(tap purchase_dialog/buy
          wait double_check_dialog
          tap double_check_dialog/confirm
          wait no purchase_dialog
          expect no sandbox_sheet)");
  EXPECT_EQ(Diamonds(), diamonds + 160);
  EXPECT_EQ(Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Voucher), 0);
  Restore();
  Play(
      "wait record_purchased/claim\ntap record_purchased/claim\nwait no record_purchased\nserver unsettled-receipts 0");
  EXPECT_EQ(Diamonds(), diamonds + 240);
}

// Whatever a purchase's delivery reads again, the restore's delivery reads again too: the first payment, delivered by
// the restore, makes the first top-up's gift claimable at once.
TEST_F(PurchaseTest, TheFirstPaymentDeliveredByTheRestoreOffersTheFirstTopUpGift) {
  OpenStore();
  PayButRefused();
  Restore();
  Play(R"(wait record_purchased/claim
          tap record_purchased/claim
          tap item_reward/continue
          wait no item_reward
          tap @LobbyMenuLobby
          tap first_top_up_button
          wait first_top_up/claim
          expect no first_top_up/store)");
}

class DayTurnPurchaseTest : public PurchaseTest, public testing::WithParamInterface<bool> {};

// The day turns while the sheet of the day's pack is open, a day later or as the sheet opened at 23:58 stays open
// three minutes, the store's countdown to midnight running out meanwhile: the payment taken delivers that pack, though
// the server now sells the next day's, and leaves nothing for the restore.
TEST_P(DayTurnPurchaseTest, ThePaymentOfTheDaysPackTakenAsTheDayTurnsDeliversIt) {
  const bool isAtTheDaysEnd = GetParam();
  if (isAtTheDaysEnd) {
    const DateTime now = Server().Player().Now();
    const int seconds = static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds()) - 120;
    Play("server clock " + std::to_string(seconds) + "s\nphone zone 5h");
  }
  OpenStore();
  // The day turns at the server's midnight, in the phone's zone or another.
  if (isAtTheDaysEnd) Play("reveal daily_pack/remain\nexpect daily_pack/remain \"1m 5*s\"");
  const auto& daily = Get<GetDailyGiftPackInfoProtocolModel>();
  const int bought = daily.GetPackage().GiftPackID;
  Play("reveal daily_pack/slot/gift_pack\ntap daily_pack/slot/gift_pack\nwait purchase_dialog/buy");
  OpenSheet();
  Play(std::string(isAtTheDaysEnd ? "server clock 3m\nwait 2" : "server clock 1d") + R"(
          tap sandbox_sheet/succeed
          wait no sandbox_sheet
          wait 2
          expect no simple_dialog
          server unsettled-receipts 0)");
  EXPECT_EQ(Purchases(), 1);
  EXPECT_THAT(History(), testing::IsEmpty());
  // The store tells of the new day and loads again: the next day's pack is still to be bought.
  Play("wait card_reward/continue");
  driver_.RunFile(JourneyPath("parts/play-awards.drive"));
  Play("wait simple_dialog/@StoreExpiredInfo\ntap simple_dialog/confirm\nwait no simple_dialog\nwait 1");
  EXPECT_NE(daily.GetPackage().GiftPackID, bought);
  EXPECT_FALSE(daily.GetPackage().Purchased);
}

INSTANTIATE_TEST_SUITE_P(Store, DayTurnPurchaseTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return std::string(info.param ? "ThreeMinutesFrom2358" : "ADayLater");
});

// An offer passes while its dialog is open, an event pack's schedule ending or a recommended pack's day of offer
// running out: its Buy no longer opens the sheet for a new sale in dollars, and the store tells that it has changed.
TEST_F(PurchaseTest, AnOfferThatPassedWhileItsDialogWasOpenIsNotSold) {
  struct Row {
    std::string name;
    std::function<void()> offer;
    std::string card;
    std::string pass;
  };
  const Row rows[] = {
      {"an event pack after its schedule's end", [] {},
       "event_packs/blocks/gift_pack_event_block[1]/cards/gift_pack[0]", "3h"},
      {"a recommended pack after its day of offer",
       [this] {
         Play("server gift-pack-notice 301");
         Restart();
         Play("wait 2\nif gift_pack_pop_up/close tap gift_pack_pop_up/close\nwait no gift_pack_pop_up");
       },
       "recommended_packs/cards/gift_pack[1]", "1d"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.offer();
    OpenStore();
    Play("reveal " + row.card + "\ntap " + row.card + "\nwait purchase_dialog/buy\nserver clock " + row.pass + R"(
          wait 2
          tap purchase_dialog/buy
          if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
          wait 2
          expect no sandbox_sheet
          wait no purchase_dialog
          wait simple_dialog/@StoreExpiredInfo
          tap simple_dialog/confirm
          server unsettled-receipts 0)");
    EXPECT_THAT(History(), testing::IsEmpty());
  }
}

// The day turns while the dialog of the day's pack is open, and its Buy would be paid in vouchers: the server sells
// only the next day's pack, which the player didn't choose, so nothing is sold or spent, and the store loads the new
// day.
TEST_F(PurchaseTest, TheDaysPackIsNotSoldInVouchersOnceTheDayHasTurned) {
  const DateTime now = Server().Player().Now();
  Play("server clock " + std::to_string(static_cast<int>((now.Date().AddDays(1) - now).TotalSeconds()) - 120) + "s");
  GiveVouchers(100000);
  const auto& daily = Get<GetDailyGiftPackInfoProtocolModel>();
  Play("reveal daily_pack/refresh");
  for (int swap = 0; daily.GetPackage().GiftPackID != 102 && swap < 3; ++swap) Play("tap daily_pack/refresh\nwait 1");
  ASSERT_EQ(daily.GetPackage().GiftPackID, 102);
  Play("reveal daily_pack/slot/gift_pack\ntap daily_pack/slot/gift_pack\nwait purchase_dialog/buy");
  Play("server clock 3m\nwait 2\ntap purchase_dialog/buy\nwait 2");
  EXPECT_EQ(Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Voucher), 100000);
  Play("wait no purchase_dialog\nwait simple_dialog/@StoreExpiredInfo\ntap simple_dialog/confirm\nwait 1");
  EXPECT_NE(daily.GetPackage().GiftPackID, 102);
  EXPECT_FALSE(daily.GetPackage().Purchased);
}

// A payment that waits, as a refused delivery leaves it, while its offer passes: the restore still shows its goods and
// the server delivers them once, an event pack after its schedule's end, and a milestone package that a later payment
// bought first as its price in vouchers.
TEST_F(PurchaseTest, APaymentWhoseOfferPassedIsRestoredOnce) {
  struct Row {
    std::string name;
    std::string product;
    ResumePurchaseDefine define;
    int arg1;
    std::function<void()> pass;
    CurrencyType currency;
    int gain;
  };
  const auto pay = [this](const std::string& product) {
    Get<IssueSandboxReceiptCommand>().Send({.ProductID = product}, [](const IssueSandboxReceiptResultPackage&) {});
    Play("wait 0.5");
    return LastReceipt();
  };
  const Row rows[] = {
      {"an event pack after its schedule's end", "giftpack.204",
       ResumePurchaseDefineModel::BuildEventGiftPackDefine(204), 2, [this] { Play("server clock 4h"); },
       CurrencyType::Credit, 3000},
      {"a milestone package that a later payment bought", "milestone.0",
       ResumePurchaseDefineModel::BuildMilestoneGiftPackDefine(0), -1,
       [&] {
         Get<PurchaseMilestonePackageCommand>().Send({.PackageID = 0, .Payload = pay("milestone.0")},
                                                     [](const PurchaseMilestonePackageResultPackage&) {});
         Play("wait 0.5\nserver expect PurchaseMilestonePackage 1");
       },
       CurrencyType::Voucher, 99},
  };
  OpenStore();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Get<RecordPurchaseHistoryTxtModel>().RecordPurchaseProduct({.PlayerID = Get<AccountInfo>().PlayerId(),
                                                                .IsIAPSuccess = true,
                                                                .IAPProductID = row.product,
                                                                .PurchaseDefine = row.define,
                                                                .Payload = pay(row.product),
                                                                .Arg1 = row.arg1});
    row.pass();
    Play("server unsettled-receipts 1");
    const int before = Server().Player().State<devserver::Wallet>().Balance(row.currency);
    Restore();
    Play("wait record_purchased/claim\ntap record_purchased/claim");
    // Vouchers paid back are told why first.
    if (row.currency == CurrencyType::Voucher)
      Play("wait simple_dialog/@PaidBackInVouchers\ntap simple_dialog/confirm");
    Play("wait no record_purchased\nserver unsettled-receipts 0");
    driver_.RunFile(JourneyPath("parts/play-awards.drive"));
    EXPECT_EQ(Server().Player().State<devserver::Wallet>().Balance(row.currency), before + row.gain);
    EXPECT_THAT(History(), testing::IsEmpty());
  }
}

TEST_F(PurchaseTest, TenLostAnswersAreSentAgainAndTheEleventhLeadsToTheLogin) {
  OpenStore();
  OpenDiamonds();
  Play("allow \"PurchasePersistentGoods\"\nserver fail PurchasePersistentGoods times 10");
  const auto calls = CallsDuring([&] {
    PayOnSheet("succeed");
    Play("wait no purchase_dialog\ntap network_panel/confirm");
  });
  EXPECT_EQ(std::ranges::count(calls, "PurchasePersistentGoods"), 11);
  EXPECT_THAT(History(), testing::IsEmpty());

  OpenDiamonds();
  Play("server fail PurchasePersistentGoods times 11");
  const auto failed = CallsDuring([&] {
    PayOnSheet("succeed");
    Play("tap network_panel/confirm\nwait simple_dialog/@PurchaseFailedResumeApp");
  });
  EXPECT_EQ(std::ranges::count(failed, "PurchasePersistentGoods"), 11);
  ASSERT_EQ(History().size(), 1u);
  EXPECT_TRUE(History().front().IsIAPSuccess);
}

// The server delivers the payment while every answer of it is lost: after "Log in again", the game, which never closed,
// tells it as delivered with its answer lost, with what it gave, once.
TEST_F(PurchaseTest, APaymentDeliveredAsItsAnswersWereLostIsToldSoAfterLoggingInAgain) {
  OpenStore();
  const int diamonds = Diamonds();
  OpenDiamonds();
  Play("allow \"PurchasePersistentGoods\"\nserver lose PurchasePersistentGoods times 11");
  PayOnSheet("succeed");
  Play("tap network_panel/confirm\nwait simple_dialog/@PurchaseFailedResumeApp\ntap simple_dialog/confirm");
  Play("wait no login_page");
  SettleInLobby();
  Play(R"(wait simple_dialog/@PaidPurchaseDeliveredAnswerLost
          tap simple_dialog/confirm
          tap reward_list/confirm
          wait no reward_list
          server unsettled-receipts 0)");
  SettleInLobby();
  ExpectDeliveredOnce(diamonds);
}

// Vouchers are spent by the send that the server serves: an answer lost on the way sends nothing again.
TEST_F(PurchaseTest, ALostVoucherAnswerIsNotSentAgain) {
  GiveVouchers(998);
  const int diamonds = Diamonds();
  OpenDiamonds();
  Play("allow \"PurchasePersistentGoods\"\nserver delay PurchasePersistentGoods 20");
  const auto calls = CallsDuring([&] { Play("tap purchase_dialog/buy\nwait network_panel/confirm 30\nwait 5"); });
  EXPECT_EQ(std::ranges::count(calls, "PurchasePersistentGoods"), 1);
  EXPECT_EQ(Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Voucher), 499);
  ExpectDeliveredOnce(diamonds);
}

// The day's pack paid in vouchers, its answer coming after the game stopped waiting: once the re-read is sure of it,
// the pack reads sold out and the heroes that it brought are named, once.
TEST_F(PurchaseTest, APackPaidInVouchersWhoseAnswerCameLateNamesTheHeroesThatCame) {
  GiveVouchers(100000);
  const std::vector<HeroState> before = ServerHeroes();
  Play(R"(reveal daily_pack/slot/gift_pack
          tap daily_pack/slot/gift_pack
          wait purchase_dialog/buy
          allow "PurchaseDailyGiftPack"
          server delay PurchaseDailyGiftPack 20
          tap purchase_dialog/buy
          wait network_panel/confirm 30
          tap network_panel/confirm
          wait simple_dialog/@PaidInVouchersDelivered 130)");
  const std::string told = TextOf(driver_.WaitFor("simple_dialog/content"));
  ExpectNamesTheHeroesThatCame(told, before);
  Play("tap simple_dialog/confirm\nwait 35\nexpect no simple_dialog/@PaidInVouchersDelivered");
  EXPECT_TRUE(Get<GetDailyGiftPackInfoProtocolModel>().GetPackage().Purchased);
}

// A spending whose answer is lost is read again once the player has confirmed the connection panel: the bar shows what
// the server gave and took, and what the store offers stands on it. Nothing is sent again for it. The server does the
// write a second after the game gave up on it, as the player reads the panel.
TEST_F(PurchaseTest, WhatALostAnswerSpentIsReadAgainOnceTheConnectionIsBack) {
  const std::string kLostAndConfirmed = "wait network_panel/confirm 30\nwait 2\ntap network_panel/confirm\nwait 3";
  const auto expectShownAsServerHolds = [this] {
    const devserver::Wallet& wallet = Server().Player().State<devserver::Wallet>();
    Play("wait currency_bar/diamonds/\"" + std::to_string(wallet.Balance(CurrencyType::Diamond)) + "\" 5");
    for (const CurrencyType type : {CurrencyType::Diamond, CurrencyType::Voucher, CurrencyType::Credit})
      EXPECT_EQ(Get<AccountInfo>().GetCurrentCurrency(type), wallet.Balance(type)) << EnumName(type);
  };
  {
    SCOPED_TRACE("499 vouchers for 80 diamonds");
    GiveVouchers(499);
    const int diamonds = Diamonds();
    OpenDiamonds();
    Play("allow \"PurchasePersistentGoods\"\nserver delay PurchasePersistentGoods 16");
    const auto calls = CallsDuring([&] { Play("tap purchase_dialog/buy\n" + kLostAndConfirmed); });
    EXPECT_EQ(std::ranges::count(calls, "PurchasePersistentGoods"), 1);
    ASSERT_EQ(Diamonds(), diamonds + 80);
    expectShownAsServerHolds();
    // The vouchers are gone: the dialog that offered them has closed, and opened again offers dollars and goes to the
    // sheet, rather than being refused.
    Play("expect no purchase_dialog");
    // The re-read showed what the purchase did, so the game is sure of it: its purchase is offered again at once, and
    // its dialog stays.
    OpenDiamonds();
    Play(
        "expect purchase_dialog/buy enabled\nexpect purchase_dialog/price \"USD 4.99\"\nwait 31\nexpect "
        "purchase_dialog");
    OpenSheet();
    Play("tap sandbox_sheet/succeed\nwait no purchase_dialog\nexpect no simple_dialog/@PurchaseFailed");
    EXPECT_EQ(Diamonds(), diamonds + 160);
    expectShownAsServerHolds();
  }
  {
    SCOPED_TRACE("diamonds for a chest");
    Play("server balance Diamond 400");
    Restart();
    OpenStore();
    Play("reveal chests/goods_card[0]\ntap chests/goods_card[0]\nwait chest_info");
    Play("allow \"PurchaseChestGoods\"\nserver delay PurchaseChestGoods 16");
    Play("tap chest_info/pay\n" + kLostAndConfirmed);
    ASSERT_LT(Diamonds(), 400);
    expectShownAsServerHolds();
  }
  // Goods of a dialog of their own, bought with the vouchers that their price asks: the dialog, which offered them as
  // the player held nothing of them, shows them held once read again, rather than offering them for dollars on the
  // sheet, for goods that the server has given already.
  struct Row {
    std::string goods;
    int vouchers;
    std::string open;  // Up to its buy, from the store.
    std::string buy;
    std::string call;
    std::string shownHeld;
  };
  const std::vector<Row> rows = {
      {"the season pass ticket", 899, "tap season_pass\nwait pass_purchase/offers/buy_pass",
       "tap pass_purchase/offers/buy_pass", "Player/PurchasePassTicket",
       "expect no pass_purchase\ntap season_pass\nwait pass_purchase\nexpect no pass_purchase/offers/buy_pass"},
      {"a hero skin", 999,
       "tap store_tags/@StoreTagsSkin\nwait skin_store/section[1]/goods[1]\ntap skin_store/section[1]/goods[1]\n"
       "wait select_hero_skin/purchase",
       "tap select_hero_skin/purchase", "PurchaseSkin",
       "expect select_hero_skin/use\nexpect no select_hero_skin/purchase"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.goods);
    GiveVouchers(row.vouchers);
    const std::string name = row.call.substr(row.call.rfind('/') + 1);
    Play(row.open + "\nallow \"" + name + "\"\nserver delay " + row.call + " 16");
    const auto calls = CallsDuring([&] { Play(row.buy + "\n" + kLostAndConfirmed); });
    EXPECT_EQ(std::ranges::count(calls, row.call), 1);
    ASSERT_EQ(Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Voucher), 0);
    expectShownAsServerHolds();
    Play(row.shownHeld);
  }
}

// A payment asked while the last purchase is unsure, a chest whose answer timed out and which the server does only
// after the re-read: the sheet doesn't open, since the delivery that it would bring stands on what the chest may have
// changed; the player is told to wait, nothing is taken, and the payment goes once the game is sure of the chest.
TEST_F(PurchaseTest, APaymentAskedWhileTheLastPurchaseIsUnsureOpensNoSheet) {
  Play("server balance Diamond 400");
  Restart();
  OpenStore();
  Play(R"(reveal chests/goods_card[0]
          tap chests/goods_card[0]
          wait chest_info
          allow "PurchaseChestGoods"
          server delay PurchaseChestGoods 20
          tap chest_info/pay
          wait network_panel/confirm 30
          tap network_panel/confirm
          wait 1
          if chest_info tap chest_info/close
          wait no chest_info)");
  ASSERT_EQ(Diamonds(), 400) << "not done yet";
  OpenDiamonds();
  Play("tap purchase_dialog/buy\nwait toast/@WriteStillBeingChecked\nwait 1\nexpect no sandbox_sheet");
  EXPECT_THAT(History(), testing::IsEmpty()) << "no payment begun";
  Play("wait 20\nif purchase_dialog tap purchase_dialog/close\nwait no purchase_dialog");
  const int afterChest = Diamonds();
  ASSERT_LT(afterChest, 400);
  Play("wait currency_bar/diamonds/\"" + std::to_string(afterChest) + "\" 5");
  OpenDiamonds();
  PayOnSheet("succeed");
  Play("wait no purchase_dialog\nexpect no simple_dialog/@PurchaseFailed");
  EXPECT_EQ(Diamonds(), afterChest + 80);
}

// The sheet took the money but its receipt never came: the restore asks the store again and delivers it once.
TEST_F(PurchaseTest, APaymentWhoseReceiptWasLostIsRestoredInTheSameRun) {
  OpenStore();
  const int diamonds = Diamonds();
  OpenDiamonds();
  Play("allow \"SandboxIssueReceipt\"\nallow \"OnPurchaseFailed\"\nserver delay SandboxIssueReceipt 20");
  PayOnSheet("succeed");
  Play(
      "wait network_panel/confirm 30\ntap network_panel/confirm\nwait 5\n"
      "if simple_dialog/confirm tap simple_dialog/confirm\ntap purchase_dialog/close\nserver unsettled-receipts 1");
  ASSERT_EQ(History().size(), 1u);
  EXPECT_FALSE(History().front().IsIAPSuccess);
  EXPECT_TRUE(History().front().IsPending);
  Restore();
  Play("wait record_purchased/claim\ntap record_purchased/claim\ntap item_reward/continue\nwait no item_reward");
  ExpectDeliveredOnce(diamonds);
  Play("server unsettled-receipts 0");
}

// The sheet's receipt lost, as the game says "not confirmed yet": the payment waits as a paid one does. The same goods,
// at once or after the two minutes in which the store hands the payment over, ask first, naming it as not confirmed or
// as kept; their cancel takes nothing, and their confirm opens a sheet that pays, never told as not confirmed. The
// day's pack is so never paid twice with no question, and the restore delivers the first payment once.
TEST_F(PurchaseTest, APaymentNotConfirmedYetWaitsAsAPaidOneDoes) {
  struct Case {
    std::string goods;
    std::string wait;
    const char* asked;
  };
  for (const Case& each :
       {Case{"diamonds", "", "PendingPurchaseWaitsPayAgain"}, Case{"diamonds", "wait 125", "PaidPurchaseWaitsPayAgain"},
        Case{"the daily gift pack", "wait 125", "PaidPurchaseWaitsPayAgain"}}) {
    SCOPED_TRACE(each.goods + " " + each.wait);
    Restart();
    const int diamonds = Diamonds();
    const SoldGoods& goods = Sold(each.goods);
    Play("allow \"SandboxIssueReceipt\"\nallow \"OnPurchaseFailed\"\nserver lose SandboxIssueReceipt");
    OpenSheetOf(goods);
    Play(R"(tap sandbox_sheet/succeed
            wait network_panel/confirm 30
            tap network_panel/confirm
            wait simple_dialog/@PaymentPending
            tap simple_dialog/confirm
            server unsettled-receipts 1)");
    ASSERT_EQ(History().size(), 1u);
    EXPECT_TRUE(History().front().IsPending);
    Play(each.wait + "\nif purchase_dialog tap purchase_dialog/close\nwait no purchase_dialog");
    EXPECT_EQ(History().front().IsIAPSuccess, each.wait != "");
    // The question's words around the goods' name.
    const std::string asked = Get<LocalizationTextDefineModel>().GetTextByKey(each.asked, "\n");
    // In the store already, scrolled where the first payment left it.
    const std::string inStore = goods.open.substr(goods.open.find("wait season_pass\n") + 17);
    const auto ask = [&] {
      Play(inStore + "\nwait double_check_dialog");
      const std::string content = TextOf(driver_.WaitFor("double_check_dialog/content"));
      EXPECT_THAT(content, testing::StartsWith(asked.substr(0, asked.find('\n'))));
      EXPECT_THAT(content, testing::EndsWith(asked.substr(asked.find('\n') + 1)));
    };
    ask();
    Play("tap double_check_dialog/cancel\nwait no double_check_dialog\nwait 1\nexpect no sandbox_sheet");
    Play("if purchase_dialog tap purchase_dialog/close\nwait no purchase_dialog");
    ask();
    Play(R"(tap double_check_dialog/confirm
            if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
            wait sandbox_sheet
            tap sandbox_sheet/succeed
            wait no sandbox_sheet
            wait 2
            expect no simple_dialog/@PaymentPending
            expect no toast/@WriteStillBeingChecked
            server unsettled-receipts 1)");
    driver_.RunFile(JourneyPath("parts/play-awards.drive"));
    if (each.goods != "diamonds") continue;
    EXPECT_EQ(Diamonds(), diamonds + 80);
    Restore();
    Play(
        "wait record_purchased/claim\ntap record_purchased/claim\nwait no record_purchased\nserver unsettled-receipts "
        "0");
    driver_.RunFile(JourneyPath("parts/play-awards.drive"));
    EXPECT_EQ(Diamonds(), diamonds + 160);
    EXPECT_THAT(History(), testing::IsEmpty());
  }
}

// A dialog that the player opens while a receipt is unsure, of other goods, stays open through the re-reads and as the
// receipt turns sure: nothing but its own goods' answers closes it.
TEST_F(PurchaseTest, ADialogOpenedWhileAReceiptIsUnsureStaysOpen) {
  OpenStore();
  OpenDiamonds();
  Play("allow \"SandboxIssueReceipt\"\nallow \"OnPurchaseFailed\"\nserver lose SandboxIssueReceipt");
  PayOnSheet("succeed");
  Play(R"(wait network_panel/confirm 30
          tap network_panel/confirm
          wait simple_dialog/@PaymentPending
          tap simple_dialog/confirm
          wait 1
          if purchase_dialog tap purchase_dialog/close
          wait no purchase_dialog
          reveal credits/goods_card[0]
          tap credits/goods_card[0]
          wait purchase_dialog/buy
          wait 35
          expect purchase_dialog/buy
          wait 90
          expect purchase_dialog/buy)");
  ASSERT_EQ(History().size(), 1u);
  EXPECT_TRUE(History().front().IsIAPSuccess) << "handed over once sure";
}

// A receipt that the server never issued, its call failing outright: once the store is sure of it, it is forgotten,
// and the same goods ask nothing. The Monarch Pass's so waiting asks before the Season Pass's sheet opens.
TEST_F(PurchaseTest, APaymentNeverTakenIsForgottenOnceTheStoreIsSure) {
  OpenStore();
  Play("allow \"SandboxIssueReceipt\"\nallow \"OnPurchaseFailed\"\nserver lose SandboxIssueReceipt");
  Play("tap season_pass\nwait pass_purchase/offers/buy_premium\ntap pass_purchase/offers/buy_premium");
  Play(R"(if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
          wait sandbox_sheet
          tap sandbox_sheet/succeed
          wait network_panel/confirm 30
          tap network_panel/confirm
          wait simple_dialog/@PaymentPending
          tap simple_dialog/confirm
          wait 1
          if pass_purchase/offers/buy_pass tap pass_purchase/offers/buy_pass
          wait double_check_dialog
          tap double_check_dialog/cancel
          wait no double_check_dialog
          expect no sandbox_sheet)");
  Restart();
  Play("wait simple_dialog/@PaidPurchaseWaits\ntap simple_dialog/confirm");
  Restore();
  Play(
      "wait record_purchased/claim\ntap record_purchased/claim\nwait no record_purchased\nserver unsettled-receipts 0");
  EXPECT_THAT(History(), testing::IsEmpty());

  // The store no longer offers the pass that the player holds.
  Play("tap @LobbyMenuStore\nwait store_page\nwait 1");
  OpenDiamonds();
  Play("server fail SandboxIssueReceipt");
  PayOnSheet("succeed");
  Play(R"(wait network_panel/confirm 30
          tap network_panel/confirm
          wait simple_dialog/@PaymentPending
          tap simple_dialog/confirm
          wait 2
          server unsettled-receipts 0)");
  ASSERT_EQ(History().size(), 1u);
  EXPECT_FALSE(History().front().IsPending);
  Play(R"(tap purchase_dialog/buy
          wait 1
          expect no double_check_dialog
          wait sandbox_sheet
          tap sandbox_sheet/cancel
          tap simple_dialog/confirm)");
}

// The mend: a receipt that the store hands over again can't take the place of another record's.
TEST_F(PurchaseTest, AReceiptMarksTheNewestUnpaidRecordOnce) {
  OpenStore();
  const auto& history = Get<RecordPurchaseHistoryTxtModel>();
  const std::string player = Get<AccountInfo>().PlayerId();
  history.RecordPurchaseProduct({.PlayerID = player, .IAPProductID = "diamonds.80"});
  history.RecordFirstPurchaseProductIAPSuccess({"diamonds.80"}, "first");
  history.RecordPurchaseProduct({.PlayerID = player, .IAPProductID = "diamonds.80"});
  history.RecordFirstPurchaseProductIAPSuccess({"diamonds.80"}, "first");
  EXPECT_FALSE(History().front().IsIAPSuccess);
  history.RecordFirstPurchaseProductIAPSuccess({"diamonds.80"}, "second");
  ASSERT_EQ(History().size(), 2u);
  EXPECT_EQ(History().front().Payload, "second");
  EXPECT_EQ(History().back().Payload, "first");
  history.RemovePurchasedProduct("diamonds.80", "first");
  ASSERT_EQ(History().size(), 1u);
  EXPECT_EQ(History().front().Payload, "second");
}

// The mend: the pipeline's resends belong to its own flow, not to the command that the next purchase shares.
TEST_F(PurchaseTest, ALaterPurchaseThatFailsSendsNothingAgain) {
  OpenStore();
  OpenDiamonds();
  PayOnSheet("succeed");
  Play("wait no purchase_dialog\nreveal credits/goods_card[0]\ntap credits/goods_card[0]\nwait purchase_dialog/buy");
  Play("allow \"PurchasePersistentGoods\"\nserver fail PurchasePersistentGoods");
  const auto calls = CallsDuring([&] { Play("tap purchase_dialog/buy\nwait network_panel/confirm\nwait 1"); });
  EXPECT_EQ(std::ranges::count(calls, "PurchasePersistentGoods"), 1);
}

// The mend: a purchase without rewards to play holds no news of the page back.
TEST_F(PurchaseTest, ADayChangeAfterACurrencyPurchaseIsToldAtOnce) {
  OpenStore();
  Play("reveal credits/goods_card[0]\ntap credits/goods_card[0]\ntap purchase_dialog/buy\nwait no purchase_dialog");
  // With the notice, the day's goods are read again.
  const auto calls = CallsDuring([&] { Play("server clock 20h\nwait simple_dialog/@StoreExpiredInfo 10\nwait 1"); });
  EXPECT_THAT(calls, testing::IsSupersetOf({"Player/GetSeasonPassInfo", "GetEmoticonStore", "GetDailyStoreInfo",
                                            "GetSpecificHeroChestStore"}));
}

// The mends: another player's payment waits for them, and goods that can't be drawn still get their card.
TEST_F(PurchaseTest, TheRestoreKeepsWhatItCannotDeliverNow) {
  OpenStore();
  const auto& history = Get<RecordPurchaseHistoryTxtModel>();
  history.RecordPurchaseProduct(
      {.PlayerID = "someone else", .IsIAPSuccess = true, .IAPProductID = "diamonds.80", .Payload = "sandbox-theirs"});
  RecordPaid("pack.gone", {ServerStoreType::GiftPack, 7, 3}, "sandbox-forged");
  Play("allow \"ResumePurchase Failed\"");
  Restore();
  Play(
      "wait record_purchased\nexpect record_purchased/goods_name @RecoveredGoods_1\ntap record_purchased/claim\n"
      "wait simple_dialog/@ResumePurchaseRefusedKept\ntap simple_dialog/confirm\nwait no record_purchased");
  ASSERT_EQ(History().size(), 1u);
  EXPECT_EQ(History().front().Payload, "sandbox-forged");
}

TEST_F(PurchaseTest, AFailedClaimCanBeTriedAgain) {
  OpenStore();
  PayButRefused();
  Play("allow \"ResumePurchase\"\nserver fail ResumePurchase");
  Restore();
  Play(
      "tap record_purchased/claim\nwait network_panel/confirm\ntap network_panel/confirm\n"
      "tap record_purchased/claim\nwait no record_purchased");
  EXPECT_THAT(History(), testing::IsEmpty());
}

// A claim that the server refuses for good, by the resume's own code or the calls' common one, is told as a payment
// kept, with the player ID and the way to support; a code that no call defines is a failure to try again. Either way
// its record is kept for the next restore, which delivers it once, and no code that the calls define is unknown.
TEST_F(PurchaseTest, ARefusedClaimIsToldAndKept) {
  OpenStore();
  const int diamonds = Diamonds();
  PayButRefused();
  Play("allow \"ResumePurchase Failed\"\nallow \"Unknown ResumePurchaseResult: 7\"");
  const std::string kept =
      Get<LocalizationTextDefineModel>().GetTextByKey("ResumePurchaseRefusedKept", Get<AccountInfo>().PlayerId());
  EXPECT_THAT(kept, testing::HasSubstr("Report a Problem"));
  for (const auto& [result, told] : {std::pair{"-2", kept}, std::pair{"1", kept},
                                     std::pair{"7", Get<LocalizationTextDefineModel>().GetTextByKey("GetFailed")}}) {
    SCOPED_TRACE(result);
    Play(std::string("server refuse ResumePurchase ") + result);
    Restore();
    Play("tap record_purchased/claim\nwait simple_dialog");
    EXPECT_EQ(TextOf(driver_.WaitFor("simple_dialog/message")), told);
    Play(R"(tap simple_dialog/confirm
            wait no record_purchased
            server unsettled-receipts 1)");
    ASSERT_EQ(History().size(), 1u);
  }
  Restore();
  Play("tap record_purchased/claim\ntap item_reward/continue\nwait no item_reward\nserver unsettled-receipts 0");
  ExpectDeliveredOnce(diamonds);
}

// The server delivered a claim whose answer was lost: claimed again, it is settled, with no failure to tell.
TEST_F(PurchaseTest, AClaimDeliveredUnheardEndsWithoutAFailure) {
  OpenStore();
  const int diamonds = Diamonds();
  PayButRefused();
  Play("allow \"ResumePurchase\"\nserver delay ResumePurchase 20");
  Restore();
  Play(
      "tap record_purchased/claim\nwait network_panel/confirm 30\ntap network_panel/confirm\nwait 5\n"
      "tap record_purchased/claim\nwait no record_purchased\nexpect no simple_dialog");
  EXPECT_EQ(Diamonds(), diamonds + 80);
  EXPECT_EQ(Get<AccountInfo>().GetCurrentCurrency(CurrencyType::Diamond), diamonds + 80);
  EXPECT_THAT(History(), testing::IsEmpty());
}

// A payment that the server delivered while its answer was lost, its record left paid, as a kill or a lost answer after
// the start told it as waiting leaves it: the restore tells it as delivered, plays what it gave and reads the balances
// again, where it said that nothing waited over a bar of the diamonds before.
TEST_F(PurchaseTest, APaymentDeliveredUnheardIsToldWithWhatItGave) {
  OpenStore();
  const int diamonds = Diamonds();
  std::string receipt;
  Get<IssueSandboxReceiptCommand>().Send(
      {.ProductID = "diamonds.80"}, [&](const IssueSandboxReceiptResultPackage& answer) { receipt = answer.Receipt; },
      [](const std::exception&) {});
  Play("wait 0.5");
  RecordPaid("diamonds.80", ResumePurchaseDefineModel::BuildPersistentGoodsDefine(0), receipt);
  Get<PurchasePersistentGoodsCommand>().Send(
      {.GoodsID = 0, .Payload = receipt}, [](const PurchasePersistentGoodsResultPackage&) {},
      [](const std::exception&) {});
  const auto bar = [](int shown) { return "expect currency_bar/diamonds/number \"" + std::to_string(shown) + "\""; };
  Play("wait 0.5\nserver unsettled-receipts 0\n" + bar(diamonds));
  Restore();
  Play(
      "wait simple_dialog/@ResumePurchaseAlreadyDelivered\ntap simple_dialog/confirm\nwait reward_list/confirm\n"
      "tap reward_list/confirm\nwait no reward_list\nexpect no record_purchased\nexpect no "
      "@ReplenishmentNothingWaits\n" +
      bar(diamonds + 80));
  ExpectDeliveredOnce(diamonds);
}

// The premium ticket claimed over the ticket that the player bought meanwhile: the ticket's price comes back in
// vouchers, which the player hears of, and why, before they play; as a skin held already, by its own call.
TEST_F(PurchaseTest, GoodsHeldAlreadyArePaidBackAndToldWhy) {
  OpenStore();
  std::string receipt;
  Get<IssueSandboxReceiptCommand>().Send(
      {.ProductID = "pass.premium"}, [&](const IssueSandboxReceiptResultPackage& answer) { receipt = answer.Receipt; },
      [](const std::exception&) {});
  Play("wait 0.5\nserver state season-ticket");
  RecordPaid("pass.premium", ResumePurchaseDefineModel::BuildSeasonPassDefine(2, 2), receipt);
  const auto vouchers = [this] { return Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Voucher); };
  const int before = vouchers();
  Restore();
  Play("wait record_purchased/claim\ntap record_purchased/claim\nwait simple_dialog");
  EXPECT_EQ(TextOf(driver_.WaitFor("simple_dialog/message")),
            Get<LocalizationTextDefineModel>().GetTextByKey("PaidBackInVouchers", 899));
  Play("tap simple_dialog/confirm\nwait item_reward/continue\ntap item_reward/continue\nwait no item_reward");
  EXPECT_EQ(vouchers(), before + 899);
  EXPECT_THAT(History(), testing::IsEmpty());
  // A skin paid for on the sheet that the player came to hold meanwhile, delivered by the purchase's own call: told the
  // same, before its vouchers play.
  // The store sells no season pass to a premium holder.
  Restart();
  OpenSheetOf({.open = "tap @LobbyMenuStore\nwait store_tags\ntap store_tags/@StoreTagsSkin\nwait "
                       "skin_store/section[1]/goods[1]\ntap skin_store/section[1]/goods[1]\nwait "
                       "select_hero_skin/purchase\ntap select_hero_skin/purchase"});
  devserver::GrantHeroSkin(Server().Player(), 20031, 1);
  Play("tap sandbox_sheet/succeed\nwait simple_dialog");
  EXPECT_EQ(TextOf(driver_.WaitFor("simple_dialog/message")),
            Get<LocalizationTextDefineModel>().GetTextByKey("PaidBackInVouchers", 999));
  Play(
      "expect no item_reward\ntap simple_dialog/confirm\nwait item_reward/continue\ntap item_reward/continue\nwait no "
      "item_reward\nserver unsettled-receipts 0");
  EXPECT_EQ(vouchers(), before + 899 + 999);
}

// A receipt that the server settled answers a claim as delivered, whatever the record that claims it names, as goods
// no longer sold, so that a copy of the record that reads later, on a store that doesn't tell what it settled, pays
// nothing twice and is not kept as a failure to try again.
TEST_F(PurchaseTest, ASettledReceiptAnswersEveryClaimAsDelivered) {
  OpenStore();
  OpenDiamonds();
  PayOnSheet("succeed");
  Play("wait no purchase_dialog\nserver unsettled-receipts 0");
  const int diamonds = Diamonds();
  for (const ResumePurchaseDefine& define : {ResumePurchaseDefineModel::BuildPersistentGoodsDefine(0),
                                             ResumePurchaseDefineModel::BuildPersistentGoodsDefine(99),
                                             ResumePurchaseDefineModel::BuildDailyGiftPackDefine(999)}) {
    SCOPED_TRACE(ToJson(define));
    std::optional<ResumePurchaseResult> result;
    Get<ResumePurchaseCommand>().Send(
        {.PlayerID = Get<AccountInfo>().PlayerId(), .PurchaseDefine = define, .Arg1 = -1, .Payload = LastReceipt()},
        [&](const ResumePurchaseResultPackage& answer) { result = answer.Result; }, [](const std::exception&) {});
    Play("wait 0.5");
    EXPECT_EQ(result, ResumePurchaseResult::HasPurchased);
  }
  EXPECT_EQ(Diamonds(), diamonds);
}

// The restore and the store's first visit both wait for the store's reads, and the one that asks second starts them
// again: neither is left waiting. The touch block goes, and the record is offered. Every call blocks touches, so the
// restore is started here as the settings' button would start it, while the store's page opens.
TEST_F(PurchaseTest, ARestoreAsTheStoreFirstOpensLeavesNeitherWaiting) {
  RecordPaid("diamonds.80", {ServerStoreType::PersistentGoods, 0, 0}, "sandbox-unknown");
  Play("server delay GetChestStore 2\ntap @LobbyMenuStore");
  Restore();
  Play("wait record_purchased/claim 10\nexpect record_purchased/goods_name \"Diamonds ×80\"\nwait season_pass");
  EXPECT_FALSE(Get<PlayerBehaviourBlock>().IsActive());
}

// The player's folder removed while the sheet of any kind of goods is open: the sheet takes the payment, and Can't Save
// tells of the folder, offering only to close the game. The flow holds what it sold and asks for its delivery at once,
// which the server settles once, so that the next start, which finds no record of it, has nothing to tell or deliver.
TEST_F(PurchaseTest, APaymentWhoseRecordsGoAsTheSheetIsOpenIsDeliveredByItsFlow) {
  struct Row {
    std::string goods;
    int diamonds;
  };
  const std::vector<Row> rows = {{"diamonds", 80},
                                 {"the daily gift pack", 0},
                                 {"the season pass ticket", 0},
                                 {"a hero skin", 0},
                                 {"the piggy bank", 1500}};
  Play("allow \"No such file or directory\"");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.goods);
    const SoldGoods& goods = Sold(row.goods);
    const int diamonds = Diamonds();
    OpenSheetOf(goods);
    Play(R"(folder records-removed
            tap sandbox_sheet/succeed
            wait connection_failed/@CannotSaveTitle
            expect connection_failed/description @CannotSaveFolderRemoved
            wait 2
            server unsettled-receipts 0)");
    Play("server expect " + goods.call + " 1");
    EXPECT_EQ(Diamonds(), diamonds + row.diamonds);
    Play("tap connection_failed/confirm\nexpect quit");
    RestartWithoutTheRecords();
    Restore();
    Play(R"(wait @ReplenishmentNothingWaits
            expect no record_purchased
            expect no simple_dialog/@UnknownPurchaseKept
            server unsettled-receipts 0)");
    EXPECT_EQ(Diamonds(), diamonds + row.diamonds);
  }
}

// The player's folder removed while the store's sheet is open, and the delivery refused: the store hands the payment
// over again at each start, where no record names it. Its product names its goods, whose worth its receipt fixes where
// that moves (the piggy bank's), so its record is written anew, once however often the store hands it over, and the
// restore delivers it once: a claim whose answer was lost is not paid again.
TEST_F(PurchaseTest, APaymentWhoseRecordsWentWhileTheSheetWasOpenIsDeliveredOnce) {
  struct Row {
    std::string goods;
    std::string product;
    ResumePurchaseDefine define;
    std::function<int(devserver::Account&)> measure;  // What the delivery raises, by `gain`.
    int gain;
  };
  const auto diamondsOf = [](devserver::Account& account) {
    return account.State<devserver::Wallet>().Balance(CurrencyType::Diamond);
  };
  const std::vector<Row> rows = {
      {"diamonds", "diamonds.80", ResumePurchaseDefineModel::BuildPersistentGoodsDefine(0), diamondsOf, 80},
      {"the piggy bank", "piggybank", ResumePurchaseDefineModel::BuildPiggyBankDefine(), diamondsOf, 1500},
      {"the season pass ticket", "pass.ticket", ResumePurchaseDefineModel::BuildSeasonPassDefine(1, 1),
       [](devserver::Account& account) { return devserver::CurrentPass(account).Tier; }, 1},
      {"a hero skin", "skins.hero.20031.1", ResumePurchaseDefineModel::BuildSkinStoreDefine(302),
       [](devserver::Account& account) {
         return static_cast<int>(
             std::ranges::count_if(account.State<devserver::HeroCollection>().OwnedSkins,
                                   [](const HeroSkinState& skin) { return skin.HeroID == 20031 && skin.SkinID == 1; }));
       },
       1},
  };
  Play(R"(allow "No such file or directory"
          allow "ResumePurchase")");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.goods);
    const SoldGoods& goods = Sold(row.goods);
    const int before = row.measure(Server().Player());
    OpenSheetOf(goods);
    Play("allow \"" + goods.call + "\"\nserver refuse " + goods.call + R"(
          folder records-removed
          tap sandbox_sheet/succeed
          wait connection_failed/@CannotSaveTitle
          expect connection_failed/description @CannotSaveFolderRemoved
          wait 2
          server expect )" +
         goods.call + R"( 1
          tap connection_failed/confirm
          expect quit)");
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start);
      start == 0 ? RestartWithoutTheRecords() : Restart();
      // The payment that the store hands over waits for the restore, which the player hears of at each start.
      Play("wait simple_dialog/@PaidPurchaseWaits\ntap simple_dialog/confirm\nserver unsettled-receipts 1");
      EXPECT_EQ(row.measure(Server().Player()), before);
      const Records records = History();
      ASSERT_EQ(records.size(), 1u);
      EXPECT_TRUE(records[0].IsIAPSuccess);
      EXPECT_EQ(records[0].IAPProductID, row.product);
      EXPECT_EQ(records[0].Payload, LastReceipt());
      EXPECT_TRUE(records[0].PurchaseDefine.Same(row.define));
    }
    Play("server delay ResumePurchase 20");
    Restore();
    Play(R"(wait record_purchased/claim
            tap record_purchased/claim
            wait network_panel/confirm 30
            tap network_panel/confirm
            wait 5
            tap record_purchased/claim
            wait no record_purchased
            expect no simple_dialog
            server unsettled-receipts 0)");
    driver_.RunFile(JourneyPath("parts/play-awards.drive"));
    EXPECT_EQ(row.measure(Server().Player()), before + row.gain);
    EXPECT_THAT(History(), testing::IsEmpty());
    Restart();
    Restore();
    Play("wait @ReplenishmentNothingWaits\nexpect no record_purchased");
    EXPECT_EQ(row.measure(Server().Player()), before + row.gain);
  }
}

// Payments that no record names, for goods that their products don't tell, as gift packs', which packs of several
// kinds sell: the player is told at each start and at the restore, in one notice that names each product, and how many
// payments it holds where more than one, with the player ID and the way to support, and the payments stay unsettled,
// with nothing written for them. Where a damaged copy of the records lies aside, which may hold theirs, the notice
// names the copy kept for support in place of a device that holds no record.
TEST_F(PurchaseTest, APaymentOfNoRecordWhoseGoodsItsProductDoesntTellIsToldAndKept) {
  OpenStore();
  std::vector<std::string> products;
  for (const std::string& id : Get<GetCashProductIDDefineProtocolModel>().GetIAPProductIDs()) {
    if (id.starts_with("giftpack.") && std::ranges::find(products, id) == products.end()) products.push_back(id);
  }
  ASSERT_GE(products.size(), 2u);
  // The sheet's payments, whose records went with the player's folder: two of one pack, and one of another between.
  for (const std::string& product : {products[0], products[1], products[0]}) {
    Get<IssueSandboxReceiptCommand>().Send({.ProductID = product}, [](const IssueSandboxReceiptResultPackage&) {});
    Play("wait 0.5");
  }
  Play("server unsettled-receipts 3");
  const int diamonds = Diamonds();
  const auto& texts = Get<LocalizationTextDefineModel>();
  const std::string pack = texts.GetTextByKey("RecoveredGoods_1");
  const std::string payments = pack + " (" + products[0] + ") ×2, " + pack + " (" + products[1] + ")";
  const std::string playerId = Get<AccountInfo>().PlayerId();
  const std::string toldKept = texts.GetTextByKey("UnknownPurchaseKept", payments, playerId);
  const std::string toldDamaged =
      texts.GetTextByKey("UnknownPurchaseDamaged", payments, "RecordPurchaseHistory.txt.unreadable-1", playerId);
  EXPECT_THAT(toldKept, testing::HasSubstr("Report a Problem"));
  EXPECT_THAT(toldDamaged, testing::HasSubstr("Report a Problem"));
  EXPECT_THAT(toldDamaged, testing::Not(testing::HasSubstr("holds no record")));
  for (int start = 0; start < 3; ++start) {
    SCOPED_TRACE(start);
    if (start < 2) {
      RestartWithoutTheRecords();
    } else {
      WriteWholeFile(AccountDataPath("RecordPurchaseHistory.txt.unreadable-1"), "damaged\n");
      Restore();
    }
    const std::string& told = start < 2 ? toldKept : toldDamaged;
    Play("wait simple_dialog/message\nexpect log \"" + products[1] + "\"");
    EXPECT_EQ(TextOf(driver_.WaitFor("simple_dialog/message")), told);
    Play(R"(expect no record_purchased
            expect no @ReplenishmentNothingWaits
            tap simple_dialog/confirm
            wait no simple_dialog
            server unsettled-receipts 3)");
    EXPECT_THAT(History(), testing::IsEmpty());
  }
  EXPECT_EQ(Diamonds(), diamonds);
}

// A payment of no record that the store hands over while the history can't be written, as another user's, or can't be
// read now, at the start or at the restore: a panel tells the file, and once Try Again finds it the game's user's, or
// readable, the record is written anew and the restore delivers it once.
TEST_F(PurchaseTest, APaymentOfNoRecordHandedOverAsTheHistoryCantBeWrittenOrReadIsRecordedOnTryAgain) {
  OpenStore();
  for (const HistoryFault& fault : HistoryFaults()) {
    for (const bool isAtStart : {false, true}) {
      SCOPED_TRACE(fault.name + (isAtStart ? ", at the start" : ", at the restore"));
      const int diamonds = Diamonds();
      if (!isAtStart) {
        driver_.Restart();
        SettleInLobby();
      }
      // The sheet's payment, whose record went with the player's folder.
      Get<IssueSandboxReceiptCommand>().Send({.ProductID = "diamonds.80"},
                                             [](const IssueSandboxReceiptResultPackage&) {});
      Play("wait 0.5\nserver unsettled-receipts 1\n" + fault.plant);
      if (isAtStart) {
        driver_.Restart();
      } else {
        Play("tap menu/toggle\ntap menu/Setting\ntap restore");
      }
      TryAgainPast(fault, isAtStart ? fault.panelAtStart : "connection_failed");
      if (isAtStart) {
        SettleInLobby();
        Play("wait simple_dialog/@PaidPurchaseWaits\ntap simple_dialog/confirm");
        ASSERT_EQ(History().size(), 1u);
        EXPECT_TRUE(History().front().IsIAPSuccess);
        EXPECT_EQ(History().front().Payload, LastReceipt());
        Restore();
      }
      Play(R"(wait record_purchased/claim
              tap record_purchased/claim
              tap item_reward/continue
              wait no item_reward
              server unsettled-receipts 0)");
      ExpectDeliveredOnce(diamonds);
    }
  }
}

// The history can't be written, as another user's, or can't be read now, as the sheet takes the payment or as the
// delivery's answer comes: the panel tells the file, and once Try Again finds it the game's user's, or readable, the
// purchase is delivered once and its record goes, with no send that the player did not ask for and no failure told.
TEST_F(PurchaseTest, APurchaseWhoseHistoryCantBeWrittenOrReadIsDeliveredOnceOnTryAgain) {
  OpenStore();
  int purchases = 0;
  for (const HistoryFault& fault : HistoryFaults()) {
    for (const bool isAtAnswer : {false, true}) {
      SCOPED_TRACE(fault.name + (isAtAnswer ? ", as the delivery answers" : ", as the sheet pays"));
      const int diamonds = Diamonds();
      OpenDiamonds();
      OpenSheet();
      if (isAtAnswer) Play("server delay PurchasePersistentGoods 3\ntap sandbox_sheet/succeed\nwait 1");
      Play(fault.plant);
      if (!isAtAnswer) Play("tap sandbox_sheet/succeed");
      TryAgainPast(fault);
      Play("wait no purchase_dialog\nexpect no simple_dialog\nserver unsettled-receipts 0");
      // Each payment sent once.
      Play("server expect PurchasePersistentGoods " + std::to_string(++purchases));
      ExpectDeliveredOnce(diamonds);
      EXPECT_EQ(Purchases(), purchases);
    }
  }
}

// The history can't be written, as another user's, or can't be read now, as the restore's claim is answered: the
// rewards play and the dialog closes, the panel telling the file, and once Try Again finds it the game's user's, or
// readable, the record goes and the restore ends, the claim sent once.
TEST_F(PurchaseTest, AClaimWhoseHistoryCantBeWrittenOrReadAsItIsAnsweredIsPlayedOnce) {
  const int diamonds = RefusedWithAnyFailureAllowed();
  int claims = 0;
  for (const HistoryFault& fault : HistoryFaults()) {
    SCOPED_TRACE(fault.name);
    if (claims > 0) PayButRefused();
    Restore();
    Play("wait record_purchased/claim\n" + fault.plant + "\ntap record_purchased/claim");
    TryAgainPast(fault);
    Play(R"(tap item_reward/continue
            wait no item_reward
            expect no record_purchased
            expect no simple_dialog
            server unsettled-receipts 0)");
    Play("server expect ResumePurchase " + std::to_string(++claims));
    EXPECT_EQ(Diamonds(), diamonds + 80 * claims);
    EXPECT_THAT(History(), testing::IsEmpty());
  }
}

// A kill between the payment and the delivery costs the player nothing, and pays nothing twice.
class PurchaseKillTest : public PurchaseTest {
 protected:
  void KillDuring(const std::string& script, KillMoment moment = KillMoment::BeforeAnAnswer, int frames = 1) {
    driver_.KillAfter(frames, moment);
    EXPECT_THROW(driver_.Run(script), GameKilled);
    SettleInLobby();
  }
  void RestoreOnce(const std::string& outcome) {
    Restore();
    Play("tap record_purchased/claim\n" + outcome);
    Restore();
    Play("expect no record_purchased");
  }
};

TEST_F(PurchaseKillTest, AfterTheReceiptWasIssued) {
  OpenStore();
  const int diamonds = Diamonds();
  OpenDiamonds();
  Play(
      "tap purchase_dialog/buy\nif simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm\n"
      "wait sandbox_sheet");
  KillDuring("tap sandbox_sheet/succeed\nwait 5");
  // The next start tells that the payment is kept, and that the restore delivers it.
  Play("wait simple_dialog/@PaidPurchaseWaits\ntap simple_dialog/confirm\nserver unsettled-receipts 1");
  EXPECT_EQ(Diamonds(), diamonds);
  RestoreOnce("tap item_reward/continue\nwait no item_reward");
  EXPECT_EQ(Diamonds(), diamonds + 80);
  Play("server unsettled-receipts 0");
  EXPECT_THAT(History(), testing::IsEmpty());
}

// The day's pack paid as the game is killed, and the day turns before the restore: the restore delivers that pack
// once, charged once, and the next day's pack is still to be bought.
TEST_F(PurchaseKillTest, AfterTheReceiptOfTheDaysPackAsTheDayTurns) {
  OpenStore();
  const int bought = Get<GetDailyGiftPackInfoProtocolModel>().GetPackage().GiftPackID;
  const int cents = static_cast<int>(std::lround(Get<GiftPackDefineParser>().GetDailyPack(bought).Payment.Price * 100));
  Play("reveal daily_pack/slot/gift_pack\ntap daily_pack/slot/gift_pack\nwait purchase_dialog/buy");
  OpenSheet();
  KillDuring("tap sandbox_sheet/succeed\nwait 5");
  Play(
      "wait simple_dialog/@PaidPurchaseWaits\ntap simple_dialog/confirm\nserver unsettled-receipts 1\nserver clock 1d");
  RestoreOnce("wait card_reward/continue");
  Play("server unsettled-receipts 0\nserver charged " + std::to_string(cents));
  EXPECT_THAT(History(), testing::IsEmpty());
  std::optional<GetDailyGiftPackInfoResultPackage> today;
  Get<GetDailyGiftPackInfoCommand>().Send({}, [&](const GetDailyGiftPackInfoResultPackage& info) { today = info; });
  Play("wait 0.5");
  ASSERT_TRUE(today);
  EXPECT_NE(today->GiftPackID, bought);
  EXPECT_FALSE(today->Purchased);
}

// A kill that loses the delivery's answer leaves the record paid while the server has settled its receipt. The next
// start tells it as delivered, with what it gave, and drops the record: the goods ask nothing of a payment that waits,
// and the restore has nothing to claim.
TEST_F(PurchaseKillTest, AfterItWasDelivered) {
  OpenStore();
  const int diamonds = Diamonds();
  OpenDiamonds();
  OpenSheet();
  // The receipt comes a second after the tap, and the delivery is asked for while the step still waits: the kill falls
  // in the frame in which the server delivered, however long the step goes on.
  Play("server delay SandboxIssueReceipt 1\ntap sandbox_sheet/succeed");
  Play("kill after PurchasePersistentGoods wait 3\nserver heal");
  SettleInLobby();
  Play(R"(wait simple_dialog/@PaidPurchaseDeliveredUnheard
          tap simple_dialog/confirm
          tap reward_list/confirm
          wait no reward_list
          expect no simple_dialog
          server unsettled-receipts 0)");
  ExpectDeliveredOnce(diamonds);
  OpenStore();
  OpenDiamonds();
  Play(R"(tap purchase_dialog/buy
          wait 1
          expect no double_check_dialog
          if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
          wait sandbox_sheet
          tap sandbox_sheet/cancel
          tap simple_dialog/confirm
          tap purchase_dialog/close)");
  Restore();
  Play("wait @ReplenishmentNothingWaits\nexpect no record_purchased");
  EXPECT_EQ(Diamonds(), diamonds + 80);
}

// A pass's tier, which the delivery's awards don't show, delivered as the game is killed before its answer: the next
// start names it.
TEST_F(PurchaseKillTest, AfterAPassWasDelivered) {
  OpenStore();
  Play(R"(tap season_pass
          wait pass_purchase/offers/buy_premium
          tap pass_purchase/offers/buy_premium
          if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
          wait sandbox_sheet
          server delay SandboxIssueReceipt 1
          tap sandbox_sheet/succeed)");
  Play("kill after Player/PurchasePassTicket wait 3\nserver heal");
  SettleInLobby();
  const LocalizationTextDefineModel& texts = Get<LocalizationTextDefineModel>();
  EXPECT_EQ(TextOf(driver_.WaitFor("simple_dialog/content")),
            texts.GetTextByKey("PaidGoodsDeliveredUnheard", texts.GetTextByKey("SeasonMonarchTitle")));
  Play("tap simple_dialog/confirm\nwait 1\nexpect no simple_dialog\nserver unsettled-receipts 0");
  EXPECT_THAT(History(), testing::IsEmpty());
}

// Delivered as the game is killed before its answer, with what comes between the kill and the next start: the payment
// is told as delivered wherever its record still reads, a line that the game never wrote set aside before it, and is
// never delivered twice. Lost records tell nothing at the start, the server having delivered.
TEST_F(PurchaseKillTest, AfterItWasDeliveredWhateverCameBeforeTheNextStart) {
  struct Row {
    std::string name;
    std::string meanwhile;  // Played between the kill and the next start; none: the records are lost.
    bool isTold;            // At the next start.
    std::string atRestore;  // What the restore says then.
  };
  const std::vector<Row> rows = {
      {"the day turned", "server clock 1d", true, "wait @ReplenishmentNothingWaits"},
      {"the records damaged",
       "allow \"the data is not Base64\"\nallow \"Phone write purchase error\"\nfile damage RecordPurchaseHistory.txt",
       true, "wait simple_dialog/@ReplenishmentDamaged\ntap simple_dialog/confirm"},
      {"the records lost", "", false, "wait @ReplenishmentNothingWaits"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenStore();
    const int diamonds = Diamonds();
    OpenDiamonds();
    OpenSheet();
    Play("kill after PurchasePersistentGoods tap sandbox_sheet/succeed");
    if (row.meanwhile.empty()) {
      RestartWithoutTheRecords();
    } else {
      Play(row.meanwhile + "\nrestart");
      SettleInLobby();
    }
    if (row.isTold) {
      Play(R"(wait simple_dialog/@PaidPurchaseDeliveredUnheard
              tap simple_dialog/confirm
              tap reward_list/confirm
              wait no reward_list)");
    }
    Play("wait 1\nexpect no simple_dialog\nserver unsettled-receipts 0");
    EXPECT_EQ(Diamonds(), diamonds + 80);
    Restore();
    Play(row.atRestore + "\nexpect no record_purchased");
    ExpectDeliveredOnce(diamonds);
  }
}

// The start's telling of a payment delivered unheard fails: its record stays for the restore, but its goods ask nothing
// of a payment that waits, the store knowing that receipt settled.
TEST_F(PurchaseKillTest, AsTheStartFailsToTellADeliveryUnheard) {
  OpenStore();
  const int diamonds = Diamonds();
  OpenDiamonds();
  OpenSheet();
  Play(
      "kill after PurchasePersistentGoods tap sandbox_sheet/succeed\nallow \"ResumePurchase\"\n"
      "server fail ResumePurchase\nrestart");
  SettleInLobby();
  Play("wait network_panel/confirm 30\nserver heal\ntap network_panel/confirm\nwait no network_panel/confirm");
  EXPECT_EQ(History().size(), 1u);
  OpenStore();
  OpenDiamonds();
  Play(R"(tap purchase_dialog/buy
          wait 1
          expect no double_check_dialog
          if simple_dialog/@RemainBindAccountWhenPurchase tap simple_dialog/confirm
          wait sandbox_sheet
          tap sandbox_sheet/cancel
          tap simple_dialog/confirm
          tap purchase_dialog/close)");
  EXPECT_EQ(Diamonds(), diamonds + 80);
}

// A kill as the start tells the payment delivered before it leaves the record to the next start, which tells it
// again: what it gave is shown twice, and given once.
TEST_F(PurchaseKillTest, AsTheStartTellsADeliveryUnheard) {
  OpenStore();
  const int diamonds = Diamonds();
  OpenDiamonds();
  OpenSheet();
  Play("kill after PurchasePersistentGoods tap sandbox_sheet/succeed");
  driver_.KillAfterCall("ResumePurchase");
  EXPECT_THROW(SettleInLobby(), GameKilled);
  SettleInLobby();
  Play(R"(wait simple_dialog/@PaidPurchaseDeliveredUnheard
          tap simple_dialog/confirm
          tap reward_list/confirm
          wait no reward_list
          expect no simple_dialog
          server unsettled-receipts 0)");
  ExpectDeliveredOnce(diamonds);
  Play("server expect ResumePurchase 2");
}

// The day's pack delivered as the game is killed before its answer: the next start tells it with the hero that it
// gave, listed as the server holds it rather than counted once more onto the hero's card, and the pack reads sold out.
TEST_F(PurchaseKillTest, AfterTheDaysPackWasDelivered) {
  OpenStore();
  const int bought = Get<GetDailyGiftPackInfoProtocolModel>().GetPackage().GiftPackID;
  Play("reveal daily_pack/slot/gift_pack\ntap daily_pack/slot/gift_pack\nwait purchase_dialog/buy");
  OpenSheet();
  const std::vector<HeroState> before = ServerHeroes();
  Play("kill after PurchaseDailyGiftPack tap sandbox_sheet/succeed");
  SettleInLobby();
  // The notice names the hero that the pack gave, whose tile tells only how many.
  const std::string told = TextOf(driver_.WaitFor("simple_dialog/content"));
  const std::string words = Get<LocalizationTextDefineModel>().GetTextByKey("PaidGoodsDeliveredUnheard", "\n");
  EXPECT_THAT(told, testing::StartsWith(words.substr(0, words.find('\n'))));
  ExpectNamesTheHeroesThatCame(told, before);
  Play(R"(tap simple_dialog/confirm
          wait reward_list/confirm
          expect no card_reward
          tap reward_list/confirm
          wait no reward_list
          expect no simple_dialog
          server unsettled-receipts 0)");
  EXPECT_THAT(History(), testing::IsEmpty());
  EXPECT_EQ(Get<GetDailyGiftPackInfoProtocolModel>().GetPackage().GiftPackID, bought);
  EXPECT_TRUE(Get<GetDailyGiftPackInfoProtocolModel>().GetPackage().Purchased);
  Restore();
  Play("wait @ReplenishmentNothingWaits\nexpect no record_purchased");
}

// The records lost besides, as a reinstall loses them, wherever the kill fell: a payment that the server has not
// settled the store hands over again, and its record, written anew, is delivered once by the restore, even where a kill
// loses the answer of its claim; what the server delivered is not offered again.
TEST_F(PurchaseKillTest, WithTheRecordsLostBesides) {
  struct Row {
    std::string name;
    bool isDelivered;  // By the purchase's own call, before the kill.
    bool isClaimKilled;
  };
  const std::vector<Row> rows = {
      {"after the receipt was issued", false, false},
      {"after it was delivered", true, false},
      {"after the receipt was issued, and as its claim is answered", false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenStore();
    const int diamonds = Diamonds();
    OpenDiamonds();
    OpenSheet();
    if (row.isDelivered) {
      Play("kill after PurchasePersistentGoods tap sandbox_sheet/succeed");
      SettleInLobby();
    } else {
      KillDuring("tap sandbox_sheet/succeed\nwait 5");
    }
    RestartWithoutTheRecords();
    Play(row.isDelivered
             ? "expect no simple_dialog\nserver unsettled-receipts 0"
             : "wait simple_dialog/@PaidPurchaseWaits\ntap simple_dialog/confirm\nserver unsettled-receipts 1");
    EXPECT_EQ(Diamonds(), row.isDelivered ? diamonds + 80 : diamonds);
    EXPECT_EQ(History().size(), row.isDelivered ? 0u : 1u);
    Restore();
    if (row.isDelivered) {
      Play("wait @ReplenishmentNothingWaits\nexpect no record_purchased");
    } else if (row.isClaimKilled) {
      // The kill falls before the claim's answer was played: the record that it left is told as delivered at the next
      // start, with what it gave, and the restore has nothing to claim.
      Play("wait record_purchased/claim\nkill after ResumePurchase tap record_purchased/claim");
      SettleInLobby();
      Play(R"(wait simple_dialog/@PaidPurchaseDeliveredUnheard
              tap simple_dialog/confirm
              tap reward_list/confirm
              wait no reward_list)");
      Restore();
      Play("wait @ReplenishmentNothingWaits\nexpect no record_purchased");
    } else {
      RestoreOnce("tap item_reward/continue\nwait no item_reward");
    }
    EXPECT_EQ(Diamonds(), diamonds + 80);
    Play("server unsettled-receipts 0");
    EXPECT_THAT(History(), testing::IsEmpty());
  }
}

// Records that can't be read are kept aside and told, in place of a failure, by the restore alone: a damaged line as
// kept for support, a copy that can't be read now as one that the restore offers once it reads, as it then does.
TEST_F(PurchaseTest, ARestoreTellsOfRecordsThatCantBeReadAndOffersThemOnceTheyRead) {
  const int diamonds = RefusedWithAnyFailureAllowed();
  const std::string path = AccountDataPath("RecordPurchaseHistory.txt");
  WriteWholeFile(path, "damaged\n" + ReadWholeFile(path));
  Restore();
  Play(
      "wait record_purchased/claim\ntap record_purchased/claim\nwait no record_purchased\n"
      "wait simple_dialog/@ReplenishmentDamaged\nexpect no connection_failed\nexpect no @SetAsideFilesInfo\n"
      "tap simple_dialog/confirm\ntap item_reward/continue\nwait no item_reward");
  EXPECT_EQ(Diamonds(), diamonds + 80);
  EXPECT_EQ(ReadWholeFile(path + ".unreadable-1"), "damaged\n");

  // A folder in the history's place is set aside, and the restore stops at nothing.
  DeleteFileIfExist(path);
  WriteWholeFile(path + "/kept", "kept");
  Restore();
  Play("wait simple_dialog/@ReplenishmentDamaged\nexpect no connection_failed\ntap simple_dialog/confirm");
  EXPECT_EQ(ReadWholeFile(path + ".unreadable-2/kept"), "kept");

  // A record that was set aside, as an earlier version did with a whole file, is offered again; the damaged line is
  // still told.
  PayButRefused();
  ASSERT_EQ(std::rename(path.c_str(), (path + ".unreadable-3").c_str()), 0);
  Restore();
  Play(
      "wait record_purchased/claim\ntap record_purchased/claim\nwait no record_purchased\n"
      "wait simple_dialog/@ReplenishmentDamaged\ntap simple_dialog/confirm\ntap item_reward/continue\n"
      "server unsettled-receipts 0");
  EXPECT_EQ(Diamonds(), diamonds + 160);
  EXPECT_THAT(History(), testing::IsEmpty());

  // A copy that is another user's, as after a start with other rights, could not be removed once taken back: it waits
  // whole, told as a save that failed by that copy and whose it is, and with it logged; once it is the game's user's,
  // Try Again goes on with the restore.
  PayButRefused();
  const std::string copy = path + ".unreadable-4";
  ASSERT_EQ(std::rename(path.c_str(), copy.c_str()), 0);
  ASSERT_EQ(chown(copy.c_str(), 65534, 65534), 0);
  const LogCapture log(LogLevelEnum::Warn);
  Restore();
  Play(
      "wait connection_failed/@CannotSaveTitle\nexpect connection_failed/description @CannotTakeBackOthersRecords\n"
      "expect connection_failed/description \"*/AccountData/RecordPurchaseHistory.txt.unreadable-4*nobody*\"\n"
      "expect no record_purchased\nexpect no simple_dialog/@ReplenishmentDamaged\n"
      "tap connection_failed/confirm\nwait 0.5\nexpect connection_failed/@CannotSaveTitle");
  EXPECT_THAT(log.Lines(), testing::Contains(testing::HasSubstr(copy + ": it belongs to another user, nobody")));
  struct stat found {};
  ASSERT_EQ(stat(copy.c_str(), &found), 0);
  EXPECT_EQ(found.st_uid, 65534u);
  ASSERT_EQ(chown(copy.c_str(), geteuid(), getegid()), 0);
  Play(
      "tap connection_failed/confirm\nwait record_purchased/claim\nexpect no connection_failed\n"
      "tap record_purchased/claim\nwait no record_purchased\n"
      "wait simple_dialog/@ReplenishmentDamaged\ntap simple_dialog/confirm\ntap item_reward/continue\n"
      "server unsettled-receipts 0");
  EXPECT_EQ(Diamonds(), diamonds + 240);
  EXPECT_FALSE(std::filesystem::exists(copy));

  // A copy that fails to be read now whatever its rights, as with no descriptor left, is told as one that the restore
  // reads again, as one whose rights are mended is; the payment that it names, which the store hands over again, is
  // recorded anew and delivered meanwhile, and once the copy reads, its record is settled, paying nothing twice, and
  // told as delivered, without what it gave, which the player saw as it was delivered. The damaged line kept besides
  // is still told as kept for support, after it, not as one offered once it reads.
  PayButRefused();
  ASSERT_EQ(std::rename(path.c_str(), copy.c_str()), 0);
  {
    const GoneOnceOpened failing(copy, EMFILE);
    Restore();
    Play(
        "wait record_purchased/claim\ntap record_purchased/claim\nwait no record_purchased\n"
        "wait simple_dialog/@ReplenishmentUnreadable\ntap simple_dialog/confirm\n"
        "wait simple_dialog/@ReplenishmentDamaged\nexpect simple_dialog \"*RecordPurchaseHistory.txt.unreadable-1 *\"\n"
        "tap simple_dialog/confirm\nwait no simple_dialog\ntap item_reward/continue\nserver unsettled-receipts 0");
  }
  EXPECT_EQ(Diamonds(), diamonds + 320);
  EXPECT_TRUE(std::filesystem::exists(copy));
  Restore();
  Play(
      "wait simple_dialog/@ResumePurchaseAlreadyDelivered\ntap simple_dialog/confirm\n"
      "wait simple_dialog/@ReplenishmentDamaged\nexpect no record_purchased\ntap simple_dialog/confirm\nwait 1\n"
      "expect no item_reward");
  EXPECT_EQ(Diamonds(), diamonds + 320);
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_THAT(History(), testing::IsEmpty());
}

// A paid record whose line was damaged, one letter of it changed as a flipped bit does, or that stands in a line the
// game never wrote: the store hands its payment over at the next start, and its product names its goods, so that it is
// recorded anew and the restore delivers it once. The copy is told as damaged, by the start's notice and the restore,
// and kept for support, never as one that the restore offers once it can be read; once it reads after all, as an
// earlier version's copy may, its payment is settled, told as delivered, and nothing is paid twice.
TEST_F(PurchaseTest, APaymentWhoseRecordWasDamagedIsDeliveredOnceAndItsCopyKept) {
  const std::string path = AccountDataPath("RecordPurchaseHistory.txt");
  const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
      {"a letter changed",
       [](std::string line) {
         const std::size_t at =
             line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", line.size() / 2);
         line.at(at) ^= 0x20;
         return line;
       }},
      {"a line the game never wrote",
       [](const std::string& line) {
         std::string json = EncryptionTool::Decrypt(line);
         json.erase(json.rfind(R"(,"Check":")")).append("}").insert(1, " ");
         return EncryptionTool::Encrypt(json);
       }},
  };
  Play("allow \"\"");
  const int diamonds = Diamonds();
  std::string readable;
  int copies = 0;
  for (const auto& [what, damage] : damages) {
    SCOPED_TRACE(what);
    OpenStore();
    PayButRefused();
    readable = FileLoader::LoadFile(path).at(0);
    const std::string damaged = damage(readable);
    WriteWholeFile(path, damaged + "\n");
    // Told once the entry's pop-ups are over, the history being read as the store hands over the payment.
    driver_.Restart();
    Play(R"(wait lobby_hero
            wait no loading_page
            wait 0.5
            if season_dialog tap season_dialog/confirm
            wait 0.2
            if login_awards tap login_awards/close
            wait 0.2
            if news tap news/close
            wait simple_dialog/@PaidPurchaseWaits
            tap simple_dialog/confirm
            wait simple_dialog/@SetAsideFilesInfo
            expect simple_dialog "*RecordPurchaseHistory.txt*"
            tap simple_dialog/confirm)");
    SettleInLobby();
    ASSERT_EQ(UnreadableCopiesOf(path).size(), ++copies);
    EXPECT_EQ(ReadWholeFile(UnreadableCopiesOf(path).back()), damaged + "\n");
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History().front().Payload, LastReceipt());
    Restore();
    Play(R"(wait record_purchased/claim
            expect record_purchased/goods_name "Diamonds ×80"
            tap record_purchased/claim
            wait no record_purchased
            wait simple_dialog/@ReplenishmentDamaged
            expect simple_dialog "*RecordPurchaseHistory.txt.unreadable-*"
            expect no @ReplenishmentUnreadable
            tap simple_dialog/confirm
            tap item_reward/continue
            wait no item_reward
            server unsettled-receipts 0)");
    EXPECT_EQ(Diamonds(), diamonds + 80 * copies);
    EXPECT_THAT(History(), testing::IsEmpty());
    EXPECT_EQ(UnreadableCopiesOf(path).size(), copies);
  }
  // A copy of the record delivered, as one that an earlier version set aside: told as delivered, without the diamonds
  // that the player saw as they were delivered.
  WriteWholeFile(path + ".unreadable-9", readable + "\n");
  Restore();
  Play(R"(wait simple_dialog/@ResumePurchaseAlreadyDelivered
          tap simple_dialog/confirm
          wait simple_dialog/@ReplenishmentDamaged
          expect no record_purchased
          tap simple_dialog/confirm
          wait 1
          expect no item_reward)");
  EXPECT_EQ(Diamonds(), diamonds + 80 * copies);
  EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-9"));
  EXPECT_THAT(History(), testing::IsEmpty());
}

// A damaged line of a history that is another user's is set aside only with the rewrite that drops it: the restore
// tells the file and whose it is, and nothing as made anew; once it is the game's user's, Try Again goes on with the
// restore, which sets the line aside once and tells of it.
TEST_F(PurchaseTest, ARestorePastAnotherUsersDamagedHistoryGoesOnOnceItIsTheGames) {
  const int diamonds = RefusedWithAnyFailureAllowed();
  const std::string path = AccountDataPath("RecordPurchaseHistory.txt");
  Play(R"(file damage RecordPurchaseHistory.txt
          file others RecordPurchaseHistory.txt
          tap @LobbyMenuLobby
          tap menu/toggle
          tap menu/Setting
          tap restore
          wait connection_failed/@CannotSaveTitle
          expect connection_failed/description "*/AccountData/RecordPurchaseHistory.txt*nobody*"
          wait 1
          expect no @SetAsideFilesInfo
          expect no record_purchased)");
  EXPECT_TRUE(UnreadableCopiesOf(path).empty());
  EXPECT_TRUE(ReadWholeFile(path).starts_with("damaged\n"));
  Play(R"(tap connection_failed/confirm
          wait 1
          expect connection_failed/@CannotSaveTitle
          file own RecordPurchaseHistory.txt
          tap connection_failed/confirm
          wait record_purchased/claim
          expect no connection_failed
          tap record_purchased/claim
          wait no record_purchased
          wait simple_dialog/@ReplenishmentDamaged
          expect no @SetAsideFilesInfo
          tap simple_dialog/confirm
          tap item_reward/continue
          wait no item_reward
          server unsettled-receipts 0)");
  EXPECT_EQ(Diamonds(), diamonds + 80);
  EXPECT_EQ(UnreadableCopiesOf(path), Texts{path + ".unreadable-1"});
  EXPECT_EQ(ReadWholeFile(path + ".unreadable-1"), "damaged\n");

  // The next restore tells of the line still kept aside, and of nothing else.
  Play(R"(tap restore
          wait simple_dialog/@ReplenishmentDamaged
          expect no record_purchased
          expect no connection_failed
          tap simple_dialog/confirm
          wait 1
          expect no simple_dialog)");
  EXPECT_EQ(UnreadableCopiesOf(path), Texts{path + ".unreadable-1"});
}

}  // namespace
}  // namespace zandrel
