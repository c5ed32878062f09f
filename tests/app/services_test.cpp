#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "app/lifecycle/alert_presenter.h"
#include "app/lifecycle/start_the_day_facade.h"
#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/downloaded_sprites.h"
#include "app/model/player_game_setting.h"
#include "app/model/web_addresses.h"
#include "app/platform/ads_adapter.h"
#include "app/platform/ads_facade.h"
#include "app/platform/gallery_facade.h"
#include "app/platform/platform_services.h"
#include "app/platform/store_iap_handler.h"
#include "app/web/web_facade.h"
#include "app/web/web_handlers.h"
#include "app/web/web_page.h"
#include "driver/journeys.h"
#include "engine/base/paths.h"
#include "engine/render/bitmap.h"
#include "framework/files/encryption.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"
#include "framework/text/format.h"
#include "net/host.h"
#include "net/lanes.h"
#include "tests/app/main_scene_test.h"
#include "tests/support/server_test.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {

namespace {

using Texts = std::vector<std::string>;
using Records = RecordPurchaseHistoryTxtModel::Records;

class ServicesTest : public MainSceneTest {
 protected:
  using MainSceneTest::MainSceneTest;

  void SetUp() override {
    LogIn();
    Get<CompositeAdsPlayer>().RegisterOnPlaySuccess([this] { heard_.push_back("reward"); });
    Get<CompositeAdsPlayer>().RegisterOnPlayFailed([this] { heard_.push_back("no reward"); });
    Get<GetCashProductIDDefineProtocolModel>().SetDefines({{IAPProductType::Diamond, 0, "diamonds.80"}});
    Get<StoreIAPHandler>().RegisterOnPurchaseCompletedEvent(
        [this](const Texts& ids, const std::string&) { heard_ = ids; });
  }

  static void PlayAd() { Get<CompositeAdsPlayer>().PlayAds(false); }
  static void Buy() {
    Get<StoreIAPHandler>().PurchaseProductEvent(IAPProductType::Diamond, 0,
                                                {.Title = "<b>Gems</b> & {Odo}", .Price = "USD 4.99"});
  }

  Texts heard_;
};

class NoSandboxTest : public ServicesTest {
 protected:
  NoSandboxTest() : ServicesTest(DriverOptions{.Sandbox = false}) {}
};

TEST_F(ServicesTest, ANewDayIsAnnouncedOnceAndOnlyInTheLobby) {
  int days = 0;
  auto& day = Get<StartTheDayFacade>();
  day.RegisterOnStartNewDayEvent([&] { ++days; });
  Play("server clock 11h\nwait 5.1");
  EXPECT_EQ(days, 0);
  Play("server clock 1h\nwait 10.1");
  EXPECT_EQ(days, 1);
  day.EnterBattleRoom();
  Play("server clock 2d\nwait 5.1");
  EXPECT_EQ(days, 1);
  day.EnterLobbyFromBattleRoom();
  Play("wait 5.1");
  EXPECT_EQ(days, 2);
}

TEST_F(ServicesTest, ComingBackWithdrawsTheRemindersAndSetsTheClock) {
  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  Play("minimise");
  Get<ApplicationAlertPresenter>().LaunchAlert(60, "Your chest is open");
  const auto& planned = DeviceServiceRecord::Current().Notifications;
  const auto chest = std::ranges::find(planned, "Your chest is open", &PlannedNotification::Text);
  ASSERT_NE(chest, planned.end());
  EXPECT_EQ(chest->Seconds, 60);
  // A reminder without a title of its own takes the game's.
  EXPECT_EQ(chest->Title, "Zandrel");
  Play("restore\nwait 0.1\nserver expect GetServerTime 2");
  EXPECT_TRUE(planned.empty());
}

TEST_F(ServicesTest, EveryEndOfAnAdTakesTheOverlayDown) {
  for (const std::string button : {"cancel", "fail", "succeed"}) {
    Play("server clock 2m\nwait 1.1");
    PlayAd();
    Play("wait wait_for_ad\ntap sandbox_sheet/" + button + "\nexpect no wait_for_ad");
  }
  // An ad closed before its end runs neither callback.
  EXPECT_EQ(heard_, (Texts{"no reward", "reward"}));
  Play("server expect LogPlayerAdsError 1\nwait 1.1");
  PlayAd();
  Play("expect @NoAdsCurrently");
  Get<CompositeAdsPlayer>().PlayAds(true);
  EXPECT_EQ(heard_.size(), 3u);
}

TEST_F(ServicesTest, AnAdFailureThatIsNotThePlayersDoingStillPays) {
  using enum EngineRewardedAdFailType;
  for (const auto type : {ShowFailedNoInternet, Unknown, ShowFailedAdUnavailable}) {
    Get<LevelPlayAdapter>().OnPlayFailed({.Type = type});
  }
  EXPECT_EQ(heard_, (Texts{"reward", "no reward"}));
}

TEST_F(ServicesTest, TheHourlyLimitCoolsTheButtonUntilTheHourIsOver) {
  Get<GetPlayerAdsInfoProtocolModel>().SetPackage({0, 99, "2026-06-10T11:59:00+08:00", "2026-06-10T11:40:00+08:00"});
  Play("wait 1.1");
  const AdsButtonStateData state = Get<AdsButtonBuilder>().BuildAdsButtonViewData().InCDStateData;
  EXPECT_EQ(state.WatchType, AdsButtonState::Hour);
  EXPECT_NEAR(state.MaskPercentage, 40, 0.5);
}

TEST_F(ServicesTest, AGuestIsRemindedBeforeTheFirstPurchaseOnly) {
  Get<StoreIAPHandler>().InitIAP([](const std::vector<std::string>&) {});
  Buy();
  Play(R"(allow "OnPurchaseFailed, reason: UserCancelled"
expect simple_dialog/@RemainBindAccountWhenPurchase
tap simple_dialog/confirm
shot purchase
expect sandbox_sheet/request "Buy <b>Gems</b> & {Odo} for USD 4.99"
tap sandbox_sheet/cancel
expect simple_dialog/content @UserCancelled
tap simple_dialog/confirm)");
  EXPECT_TRUE(heard_.empty());
  Buy();
  Play("tap sandbox_sheet/succeed\nexpect no wait_for_purchase");
  EXPECT_EQ(heard_, Texts{"diamonds.80"});
}

// A declined payment failed; a cancel is the player's own, and a payment still on its way may yet be taken, so those
// two say only what happened.
TEST_F(ServicesTest, OnlyAPaymentThatWentWrongIsCalledAFailedPurchase) {
  struct Case {
    const char* Button;
    const char* Message;
    bool IsReceiptLost = false;
  };
  Get<StoreIAPHandler>().InitIAP([](const std::vector<std::string>&) {});
  Play("allow \"OnPurchaseFailed, reason\"");
  bool reminded = false;
  for (const Case& each : {Case{"cancel", "@UserCancelled"}, Case{"fail", "@PurchaseFailed \" : \" @PaymentDeclined"},
                           Case{"succeed", "@PaymentPending", true}}) {
    Buy();
    if (!std::exchange(reminded, true)) Play("tap simple_dialog/confirm");
    if (each.IsReceiptLost) Play("server fail SandboxIssueReceipt");
    Play(Format("tap sandbox_sheet/{0}\nexpect simple_dialog/content {1}", each.Button, each.Message));
    if (each.IsReceiptLost) Play("tap connection_failed/confirm");
    Play("tap simple_dialog/confirm");
  }
  EXPECT_TRUE(heard_.empty());
}

TEST_F(NoSandboxTest, AdsAndPurchasesAreUnavailable) {
  Play("allow \"PurchasingUnavailable\"");
  PlayAd();
  Play("expect @AvailableInPreparation");
  Get<StoreIAPHandler>().InitIAP([](const std::vector<std::string>&) {});
  Buy();
  Play("tap simple_dialog/confirm\nexpect simple_dialog/content \"* unavailable *\"");
  EXPECT_TRUE(heard_.empty());
}

TEST_F(ServicesTest, APageOpensOnlyWebAddressesAndRedeemsItsCodeOnce) {
  auto& web = Get<WebObserver>();
  int claims = 0;
  web.RegisterOnClaimAwards([&](const auto&) { ++claims; });
  web.OpenWebView(HostDefine::BaseUrl(Server::App) + "welcome/index.html", {{-320, -400}, {320, 400}});
  Play("wait \"Welcome to Zandrel\"\nshot web-view\ntap \"Watch the trailer\"\ntap \"Tell us what you think\"");
  for (const char* message : {"open://file:///etc/passwd", "other://open", "video://mailto:a@example.com",
                              "action://Redirect;Questionnaire;market://x"}) {
    Get<WebFacade>().OnReceiveMessage(message);
  }
  web.CloseWebView();
  Get<WebFacade>().OnReceiveMessage("open://https//example.com/late");
  EXPECT_EQ(Device().OpenedUrls, (Texts{"https://example.com/trailer", "https://example.com/survey"}));
  Play("minimise\nrestore\nwait 0.1\nminimise\nrestore\nwait 0.1\nserver expect ExchangeGiftCard 1");
  EXPECT_EQ(claims, 1);
}

TEST_F(ServicesTest, APageRefusedForItsCertificatesDatesAsksForTheDate) {
  auto& web = Get<WebObserver>();
  const std::string address = HostDefine::BaseUrl(Server::App) + "welcome/index.html";
  Play("server certificate expired");
  web.OpenWebView(address, {{-320, -400}, {320, 400}});
  Play("wait web_view/@WrongTimeInfo\nshot web-view-wrong-time");
  web.CloseWebView();
  Play("server certificate valid");
  web.OpenWebView(address, {{-320, -400}, {320, 400}});
  Play("wait \"Welcome to Zandrel\"\nexpect no web_view/@WrongTimeInfo");
}

TEST_F(ServicesTest, ThePlayersIdGoesOnlyToEncryptedAddresses) {
  for (const char* address : {"http://127.0.0.1:1/news", "https://127.0.0.1:1/news"}) {
    Get<WebObserver>().OpenWebView(address, {{-320, -400}, {320, 400}});
    Play("tap web_view/browser");
  }
  EXPECT_EQ(Device().OpenedUrls,
            (Texts{"http://127.0.0.1:1/news", "https://127.0.0.1:1/news?player_id=" + Get<AccountInfo>().PlayerId()}));
}

TEST(WebPages, ActionsNeedTheirPrefixAndExactName) {
  for (const char* action : {"", "Redirect", "Go;Store", "Redirect;store"}) {
    EXPECT_EQ(WebEventDataBuilder::ConvertActionInformation(action).ActionType, WebActionType::None) << action;
  }
  EXPECT_EQ(WebEventDataBuilder::ConvertActionInformation("Redirect;Battle;3").ActionMotion, Texts{"3"});
}

TEST(WebPages, AreReadDownToTextAndLinks) {
  EXPECT_EQ(
      ReadWebPage(
          "<script>a<b</script><H1>News</H1><p>A <b>big</b>\n &amp;lt; day<a class=x href='b?c=1&amp;d'>More</a><p"),
      (std::vector<WebBlock>{{"News", "", true}, {"A big &lt; day"}, {"More", "b?c=1&d"}}));
  EXPECT_TRUE(ReadWebPage("<style>never closed").empty());
  const std::pair<const char*, const char*> links[] = {{"c", "https://h/a/c"},
                                                       {"/c", "https://h/c"},
                                                       {"//g/c", "https://g/c"},
                                                       {"open://x", "open://x"},
                                                       {"#top", "https://h/a/b#top"}};
  for (const auto& [link, target] : links) EXPECT_EQ(ResolveLink("https://h/a/b?player_id=1", link), target);
}

TEST(WebPages, MoveToTheDeploymentsSiteWithTheirPathAndQuery) {
  WebAddressTable table;
  table.Add({"Terms", "https://example.com/en/terms?x=1"});
  table.Add({"Root", "https://example.com"});
  table.Add({"Mail", "mailto:help@example.com"});
  const HostSettings former = HostDefine::Settings();
  const std::pair<const char*, std::vector<std::string>> sites[] = {
      {"", {"https://example.com/en/terms?x=1", "https://example.com", "mailto:help@example.com"}},
      {"https://127.0.0.1:9/", {"https://127.0.0.1:9/en/terms?x=1", "https://127.0.0.1:9/", "mailto:help@example.com"}},
      {"https://h:9/site", {"https://h:9/site/en/terms?x=1", "https://h:9/site/", "mailto:help@example.com"}}};
  for (const auto& [site, addresses] : sites) {
    HostDefine::Configure({.WebSite = site});
    EXPECT_EQ((Texts{table.GetWebURL("Terms"), table.GetWebURL("Root"), table.GetWebURL("Mail")}), addresses) << site;
    EXPECT_EQ(table.GetWebURL("Missing"), "");
  }
  HostDefine::Configure(former);
}

TEST(Pictures, AreSavedInsideTheGalleryAndSharedByPath) {
  const App app;
  Texts paths;
  NativeGalleryManager::GetInstance().RegisterOnImageSaved(
      [&](bool, const std::string& path) { paths.push_back(path); });
  NativeGalleryManager::GetInstance().SaveImage("first", "../hero");
  NativeGalleryManager::GetInstance().SaveImage("second", "other");
  EXPECT_EQ(paths, Texts{IDevice::Current().PicturesFolder() + "/.._hero.png"});
  NativeShareManager::ShareImage("shared");
  EXPECT_EQ(ReadWholeFile(IDevice::Current().ClipboardText()), "shared");
}

// Starts at the third attempt, and never has an ad.
struct EmptyAdService : IAdService {
  void Initialize(Callback<bool> onEnd) override { onEnd(++Starts == 3); }
  bool IsAdReady() const override { return false; }
  void LoadAd(Callback<bool> onEnd) override {
    ++Loads;
    onEnd(false);
  }
  void ShowAd(const AdListener&) override { ADD_FAILURE() << "There is no ad to show"; }

  int Starts = 0;
  int Loads = 0;
};

TEST(AdsAdapter, TriesThreeTimesToStartAndToLoad) {
  Kernel kernel;
  kernel.BindTo<IAdService, EmptyAdService>();
  kernel.Bind<LevelPlayAdapter>();
  auto& adapter = kernel.Get<LevelPlayAdapter>();
  AdFailure failure;
  adapter.OnPlayFailed = [&](const AdFailure& heard) { failure = heard; };
  adapter.SetUp();
  adapter.PlayADs();
  EXPECT_EQ(failure.Type, EngineRewardedAdFailType::ShowFailedNoADS);
  EXPECT_EQ(dynamic_cast<EmptyAdService&>(kernel.Get<IAdService>()).Loads, 3);
}

class LocalRecordsTest : public ServerTest {
 protected:
  LocalRecordsTest()
      : ServerTest([this](devserver::Routes& routes) {
          routes.OnDownload("pictures", [this](devserver::Realm&, const std::string& name) {
            ++downloads_;
            // A PNG cut inside a chunk, which once kept its reader going round.
            if (name.starts_with("damaged")) return ReadWholeFile(ContentFolder() + "/../test-pictures/cut-chunk.png");
            return EncodePng(Bitmap(4, 4, {0, 0, 0, 255}));
          });
        }) {
    if (!kernel_->IsBound<AccountInfo>()) kernel_->Bind<AccountInfo>();
  }

  RecordPurchaseHistoryTxtModel& HistoryOf(const std::string& playerId) {
    kernel_->Get<AccountInfo>().SetPlayerId(playerId);
    return kernel_->Get<RecordPurchaseHistoryTxtModel>();
  }

  int downloads_ = 0;
};

TEST_F(LocalRecordsTest, PicturesComeInOrderAndAFailedSaveStallsNothing) {
  auto& queue = kernel_->Get<GetSpriteQueueCommand>();
  Texts outcomes;
  for (const std::string& name : Texts{"a.png", std::string(300, 'x'), "other/a.png", "b.png"}) {
    queue.RegisterRequest(
        HostDefine::BaseUrl(Server::App) + "pictures/" + name, [&, name](const Sprite&) { outcomes.push_back(name); },
        [&](const std::exception&) { outcomes.push_back("error"); });
    queue.Execute();
  }
  server_.Settle();
  EXPECT_EQ(outcomes, (Texts{"a.png", "error", "other/a.png", "b.png"}));
  EXPECT_EQ(downloads_, 3);
  EXPECT_FALSE(GetSpriteProtocolModel::IsSafeFileName(".."));

  // A new scene answers from memory alone: the file is read away from the frames after the first look.
  NewScene();
  auto& cache = kernel_->Get<GetSpriteProtocolModel>();
  EXPECT_FALSE(cache.LoadByUrl("https://elsewhere/a.png").isFindSuccess);
  server_.Settle();
  EXPECT_TRUE(cache.LoadByUrl("https://elsewhere/a.png").isFindSuccess);
  cache.ForceUpdate();
  EXPECT_FALSE(cache.LoadByUrl("https://elsewhere/a.png").isFindSuccess);
}

// A cached picture that can't be read safely is shown as none, removed, and downloaded again; a download of one is a
// failure that leaves nothing in the cache, and isn't tried again.
TEST_F(LocalRecordsTest, ADamagedPictureIsRefusedRemovedAndDownloadedAgain) {
  const std::string cached = AccountDataPath("DownloadSprites/a.png");
  WriteWholeFile(cached, ReadWholeFile(ContentFolder() + "/../test-pictures/cut-chunk.png"));
  auto& cache = kernel_->Get<GetSpriteProtocolModel>();
  EXPECT_FALSE(cache.TryLoadByFileName("a.png"));
  server_.Settle();
  EXPECT_FALSE(cache.TryLoadByFileName("a.png"));
  EXPECT_FALSE(FileExists(cached));

  auto& queue = kernel_->Get<GetSpriteQueueCommand>();
  Texts outcomes;
  for (const std::string name : {"a.png", "damaged.png"}) {
    queue.RegisterRequest(
        HostDefine::BaseUrl(Server::App) + "pictures/" + name, [&, name](const Sprite&) { outcomes.push_back(name); },
        [&](const std::exception&) { outcomes.push_back("error"); });
    queue.Execute();
  }
  server_.Settle();
  EXPECT_EQ(outcomes, (Texts{"a.png", "error"}));
  EXPECT_TRUE(cache.TryLoadByFileName("a.png"));
  EXPECT_FALSE(FileExists(AccountDataPath("DownloadSprites/damaged.png")));
  EXPECT_EQ(downloads_, 2);
}

// A folder where a picture should be kept is set aside and named to the player, and the picture is kept in its place,
// so that a new scene finds it in the cache.
TEST_F(LocalRecordsTest, AFolderInAPicturesPlaceIsSetAsideAndThePictureKept) {
  SetAsideFiles::TakeUntold();
  WriteWholeFile(AccountDataPath("DownloadSprites/a.svg/kept"), "kept");
  for (int scene = 0; scene < 2; ++scene) {
    NewScene();
    auto& queue = kernel_->Get<GetSpriteQueueCommand>();
    Texts outcomes;
    queue.RegisterRequest(
        HostDefine::BaseUrl(Server::App) + "pictures/a.svg", [&](const Sprite&) { outcomes.push_back("a.svg"); },
        [&](const std::exception&) { outcomes.push_back("error"); });
    queue.Execute();
    server_.Settle();
    EXPECT_EQ(outcomes, Texts{"a.svg"}) << scene;
  }
  EXPECT_EQ(downloads_, 1);
  EXPECT_TRUE(FileExists(AccountDataPath("DownloadSprites/a.svg")));
  EXPECT_EQ(ReadWholeFile(AccountDataPath("DownloadSprites/a.svg.unreadable-1/kept")), "kept");
  EXPECT_EQ(SetAsideFiles::TakeUntold(), Texts{"DownloadSprites/a.svg"});
}

// A payment, or one that the store may yet hand over, waits through a logout for its player, whose receipts mark
// only their own records.
TEST_F(LocalRecordsTest, APaymentWaitsThroughALogoutForItsPlayer) {
  HistoryOf("ann").RecordPurchaseProduct({.PlayerID = "ann", .IAPProductID = "gems", .Arg1 = 1});
  HistoryOf("ann").RecordPurchaseProduct({.PlayerID = "ann", .IAPProductID = "gems", .Arg1 = 2});
  HistoryOf("ann").RecordFirstPurchaseProductIAPSuccess({"gems"}, "receipt");
  HistoryOf("ann").DeleteFile();
  EXPECT_TRUE(HistoryOf("bob").GetRecordPurchasedArray().empty());
  auto records = HistoryOf("ann").GetRecordPurchasedArray();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Arg1, 2);
  EXPECT_EQ(records[0].Payload, "receipt");
  EXPECT_FALSE(records[1].IsIAPSuccess);

  HistoryOf("ann").RecordPurchaseProduct({.PlayerID = "bob", .IAPProductID = "gems", .Arg1 = 3});
  HistoryOf("ann").RecordFirstPurchaseProductIAPSuccess({"gems"}, "second");
  records = HistoryOf("ann").GetRecordPurchasedArray();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_FALSE(records[0].IsIAPSuccess);
  EXPECT_EQ(records[2].Payload, "second");
  HistoryOf("ann").RemoveUnpaidPurchase("gems");
  EXPECT_EQ(HistoryOf("ann").GetRecordPurchasedArray().size(), 3u);
  HistoryOf("ann").SetAsideOtherPlayersPurchases();
  EXPECT_EQ(HistoryOf("ann").GetRecordPurchasedArray().size(), 2u);
  HistoryOf("bob").SetAsideOtherPlayersPurchases();
  records = HistoryOf("bob").GetRecordPurchasedArray();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Arg1, 3);
}

TEST_F(LocalRecordsTest, OneReceiptKeepsEachProductThatItPaidFor) {
  const Texts products = {"gems", "pass"};
  for (const std::string& product : products)
    HistoryOf("ann").RecordPurchaseProduct({.PlayerID = "ann", .IAPProductID = product});
  HistoryOf("ann").RecordFirstPurchaseProductIAPSuccess(products, "receipt");
  HistoryOf("ann").DeleteFile();
  EXPECT_EQ(HistoryOf("ann").GetRecordPurchasedArray().size(), 2u);
}

// A receipt of a product that no record names, as the store hands one over once the player's folder was removed: the
// record is written anew, paid, where the product names one goods whose receipt needs nothing else to be delivered
// (a ticket's step, a piggy bank and a skin, whose receipts fix what they paid for, as diamonds), and once however
// often the store hands it over; the other products (a gift pack's, whose id names one of several kinds) are given
// back to be told each time, and nothing is written. A damaged copy lying aside, which may have named it, changes none
// of it: it never reads.
TEST_F(LocalRecordsTest, AReceiptThatNoRecordNamesIsRecordedAnewWhereItsProductNamesOneGoods) {
  WriteWholeFile(AccountDataPath("RecordPurchaseHistory.txt.unreadable-1"), "damaged\n");
  kernel_->Get<GetCashProductIDDefineProtocolModel>().SetDefines({{IAPProductType::Diamond, 1, "gems"},
                                                                  {IAPProductType::MonthlyCard, 2, "card"},
                                                                  {IAPProductType::MilestoneGiftPack, 12, "arena"},
                                                                  {IAPProductType::GiftPack, 3, "pack"},
                                                                  {IAPProductType::Ticket, 1, "pass"},
                                                                  {IAPProductType::Ticket, 2, "premium"},
                                                                  {IAPProductType::Ticket, 3, "upgrade"},
                                                                  {IAPProductType::PiggyBank, 0, "piggy"},
                                                                  {IAPProductType::Skin, 201, "skin"},
                                                                  {IAPProductType::Diamond, 4, "twice"},
                                                                  {IAPProductType::MonthlyCard, 4, "twice"}});
  struct Row {
    std::string product;
    std::optional<ResumePurchaseDefine> goods;
  };
  const std::vector<Row> rows = {
      {"gems", ResumePurchaseDefine{ServerStoreType::PersistentGoods, 0, 1}},
      {"card", ResumePurchaseDefine{ServerStoreType::MonthlyCard, 2, -1}},
      {"arena", ResumePurchaseDefine{ServerStoreType::MilestoneGiftPack, 1, 2}},
      {"pack", std::nullopt},
      {"pass", ResumePurchaseDefine{ServerStoreType::Ticket, 0, 1}},
      {"premium", ResumePurchaseDefine{ServerStoreType::Ticket, 1, 2}},
      {"upgrade", ResumePurchaseDefine{ServerStoreType::Ticket, 2, 2}},
      {"piggy", ResumePurchaseDefine{ServerStoreType::PiggyBank, 0, 0}},
      {"skin", ResumePurchaseDefine{ServerStoreType::Skin, 0, 201}},
      {"twice", std::nullopt},
      {"sold nowhere", std::nullopt},
  };
  const auto& history = HistoryOf("ann");
  std::size_t kept = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.product);
    const std::string receipt = "receipt of " + row.product;
    for (int handedOver = 0; handedOver < 2; ++handedOver) {
      const Texts told = history.RecordFirstPurchaseProductIAPSuccess({row.product}, receipt);
      EXPECT_EQ(told, row.goods ? Texts{} : Texts{row.product}) << handedOver;
    }
    const Records records = history.GetRecordPurchasedArray();
    if (!row.goods) {
      EXPECT_EQ(records.size(), kept);
      continue;
    }
    ASSERT_EQ(records.size(), ++kept);
    EXPECT_EQ(records.front().PlayerID, "ann");
    EXPECT_TRUE(records.front().IsIAPSuccess);
    EXPECT_EQ(records.front().IAPProductID, row.product);
    EXPECT_EQ(records.front().Payload, receipt);
    EXPECT_TRUE(records.front().PurchaseDefine.Same(*row.goods)) << ToJson(records.front().PurchaseDefine);
  }
}

TEST_F(LocalRecordsTest, AnUnreadableHistoryIsSetAside) {
  const std::string path = AccountDataPath("RecordPurchaseHistory.txt");
  for (const char* content : {R"({"Items":[]})", "damaged", "damaged again"}) {
    WriteWholeFile(path, content);
    EXPECT_TRUE(HistoryOf("ann").GetRecordPurchasedArray().empty());
  }
  EXPECT_EQ(ReadWholeFile(path + ".unreadable-1"), "damaged\n");
  EXPECT_EQ(ReadWholeFile(path + ".unreadable-2"), "damaged again\n");
  EXPECT_TRUE(HistoryOf("ann").HasUnreadableRecords());
}

// A receipt handed over while a copy set aside fails to be read for a moment, as with no descriptor left: the paid
// record that the copy holds is in one file or the other afterwards, never saved over by a reading from before the
// copy was taken back. Asking whether records lie aside reads nothing, and writes nothing.
TEST_F(LocalRecordsTest, ACopyThatFailsToBeReadForAMomentLosesNoRecord) {
  const std::string path = AccountDataPath("RecordPurchaseHistory.txt");
  const std::string copy = path + ".unreadable-1";
  const auto& history = HistoryOf("ann");
  history.RecordPurchaseProduct({.PlayerID = "ann", .IsIAPSuccess = true, .IAPProductID = "gems", .Payload = "first"});
  ASSERT_EQ(std::rename(path.c_str(), copy.c_str()), 0);
  const std::string aside = ReadWholeFile(copy);
  EXPECT_TRUE(history.HasUnreadableRecords());
  EXPECT_EQ(ReadWholeFile(copy), aside);
  EXPECT_FALSE(std::filesystem::exists(path));
  {
    const int answered = GoneOnceOpened::Answered();
    const GoneOnceOpened failing(copy, EMFILE, 1);
    EXPECT_EQ(history.RecordFirstPurchaseProductIAPSuccess({"pass"}, "second"), Texts{"pass"});
    EXPECT_EQ(GoneOnceOpened::Answered(), answered + 1);
  }
  const Records records = history.GetRecordPurchasedArray();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Payload, "first");
  EXPECT_FALSE(FileExists(copy));
}

// A copy set aside is read once, and not again at each reading of the records while it stays as it was: its size, its
// time of writing and its rights tell, as a large one would be read whole each time. Once it has changed, the records
// that it holds come back.
TEST_F(LocalRecordsTest, ACopySetAsideIsReadAgainOnlyOnceItHasChanged) {
  const std::string path = AccountDataPath("RecordPurchaseHistory.txt");
  const std::string copy = path + ".unreadable-1";
  const auto& history = HistoryOf("ann");
  history.RecordPurchaseProduct({.PlayerID = "ann", .IAPProductID = "gems"});
  const std::string readable = ReadWholeFile(path);
  history.RemoveUnpaidPurchase("gems");
  WriteWholeFile(copy, std::string(readable.size() - 1, 'x') + "\n");
  EXPECT_EQ(history.GetRecordPurchasedArray().size(), 0u);
  EXPECT_TRUE(history.HasUnreadableRecords());

  // What would read now, in a copy of the same size, time and rights as the one that was read.
  const auto written = std::filesystem::last_write_time(copy);
  WriteWholeFile(copy, readable);
  std::filesystem::last_write_time(copy, written);
  for (int reading = 0; reading < 3; ++reading) EXPECT_EQ(history.GetRecordPurchasedArray().size(), 0u);
  EXPECT_TRUE(FileExists(copy));

  std::filesystem::last_write_time(copy, written + std::chrono::seconds(1));
  EXPECT_EQ(history.GetRecordPurchasedArray().size(), 1u);
  EXPECT_FALSE(FileExists(copy));
  EXPECT_FALSE(history.HasUnreadableRecords());
}

// Each record that the file holds is read, from every line, and one bit flipped anywhere never passes for another.
TEST_F(LocalRecordsTest, EveryRecordLineIsKeptAndDamageIsNeverReadAsAnotherRecord) {
  const std::string path = AccountDataPath("RecordPurchaseHistory.txt");
  const auto productsOf = [](const Records& records) {
    Texts products;
    for (const RecordPurchaseData& record : records) products.push_back(record.IAPProductID);
    return products;
  };
  const auto& history = HistoryOf("ann");
  history.RecordPurchaseProduct({.PlayerID = "ann", .IAPProductID = "gems", .Arg1 = 1});
  history.RecordFirstPurchaseProductIAPSuccess({"gems"}, "receipt");
  // A line of the history as it was written before it had a check, and before a record held its goods' awards, after
  // it.
  constexpr std::string_view kNoAwards = R"(,"Awards":[])";
  std::string earlier = JsonHelper::ToJson(Records{{.PlayerID = "ann", .IAPProductID = "pass", .Arg1 = 2}});
  earlier.erase(earlier.find(kNoAwards), kNoAwards.size());
  WriteWholeFile(path, ReadWholeFile(path) + EncryptionTool::Encrypt(earlier) + "\n");
  EXPECT_EQ(productsOf(history.GetRecordPurchasedArray()), (Texts{"gems", "pass"}));
  EXPECT_EQ(FileLoader::LoadFile(path).size(), 1u);
  EXPECT_FALSE(history.HasUnreadableRecords());

  const Records original = history.GetRecordPurchasedArray();
  const std::string line = FileLoader::LoadFile(path).at(0);
  int damaged = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    std::string flipped = line;
    flipped[at] = flipped[at] == 'A' ? 'B' : 'A';
    WriteWholeFile(path, flipped);
    const Records read = history.GetRecordPurchasedArray();
    if (read.empty()) {
      ++damaged;
      EXPECT_TRUE(history.HasUnreadableRecords()) << at;
      EXPECT_EQ(ReadWholeFile(path + ".unreadable-1"), flipped + "\n") << at;
    } else {
      EXPECT_EQ(ToJson(JsonHelper::Wrapper<RecordPurchaseData>{read}),
                ToJson(JsonHelper::Wrapper<RecordPurchaseData>{original}))
          << at;
    }
    for (const std::string& copy : UnreadableCopiesOf(path)) DeleteFileIfExist(copy);
  }
  EXPECT_GT(damaged, static_cast<int>(line.size()) * 9 / 10);

  // An earlier line whose name was garbled: its record has no product, and is not taken for one.
  std::string garbled = JsonHelper::ToJson(original);
  garbled.replace(garbled.find("IAPProductID"), 12, "IAPProductIE");
  WriteWholeFile(path, EncryptionTool::Encrypt(garbled));
  EXPECT_TRUE(history.GetRecordPurchasedArray().empty());

  // What was set aside comes back once it reads, line by line: the copy keeps only what still doesn't.
  WriteWholeFile(path + ".unreadable-5", line + "\nstill damaged\n");
  EXPECT_EQ(productsOf(history.GetRecordPurchasedArray()), (Texts{"gems", "pass"}));
  EXPECT_EQ(ReadWholeFile(path + ".unreadable-5"), "still damaged\n");
  EXPECT_EQ(UnreadableCopiesOf(path), (Texts{path + ".unreadable-1", path + ".unreadable-5"}));
  EXPECT_TRUE(history.HasUnreadableRecords());
}

// A damaged line of another user's file, the history or a player's waiting records, is set aside only with the
// rewrite that drops it: the failed rewrite leaves no copy and names nothing, however often it is read, and once the
// file is the game's user's the line is set aside once.
TEST_F(LocalRecordsTest, ALineOfAnotherUsersFileIsSetAsideOnlyWithTheRewriteThatDropsIt) {
  const auto& history = HistoryOf("ann");
  const auto waiting = [] {
    const auto entries = std::filesystem::directory_iterator(AccountDataPath("UnsettledPurchases"));
    return std::ranges::find_if(entries, [](const auto& entry) { return entry.is_regular_file(); })->path().string();
  };
  const std::pair<const char*, std::function<std::string()>> files[] = {
      {"the history", [] { return AccountDataPath("RecordPurchaseHistory.txt"); }},
      {"a player's waiting records",
       [&] {
         history.DeleteFile();
         return waiting();
       }},
  };
  for (const auto& [what, place] : files) {
    history.RecordPurchaseProduct({.PlayerID = "ann", .IAPProductID = "gems"});
    const std::string path = place();
    WriteWholeFile(path, "damaged\n" + ReadWholeFile(path));
    const std::string damaged = ReadWholeFile(path);
    // Readable by any user, as after a start with other rights.
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    SetAsideFiles::TakeUntold();
    for (int reading = 0; reading < 2; ++reading) EXPECT_THROW(history.GetRecordPurchasedArray(), SaveError) << what;
    EXPECT_THAT(UnreadableCopiesOf(path), testing::IsEmpty()) << what;
    EXPECT_THAT(SetAsideFiles::Untold(), testing::IsEmpty()) << what;
    EXPECT_EQ(ReadWholeFile(path), damaged) << what;

    ASSERT_EQ(chown(path.c_str(), geteuid(), getegid()), 0);
    for (int reading = 0; reading < 2; ++reading) EXPECT_EQ(history.GetRecordPurchasedArray().size(), 1u) << what;
    EXPECT_EQ(UnreadableCopiesOf(path), Texts{path + ".unreadable-1"}) << what;
    EXPECT_EQ(ReadWholeFile(path + ".unreadable-1"), "damaged\n") << what;
    EXPECT_EQ(SetAsideFiles::TakeUntold(), Texts{std::filesystem::relative(path, AccountDataPath("")).string()})
        << what;
    history.RemoveUnpaidPurchase("gems");
  }
}

// A folder where the history should be is set aside with what it holds, and told; the history starts anew.
TEST_F(LocalRecordsTest, AFolderInTheHistorysPlaceStopsNothing) {
  const std::string path = AccountDataPath("RecordPurchaseHistory.txt");
  WriteWholeFile(path + "/inside", "kept");
  SetAsideFiles::TakeUntold();
  const auto& history = HistoryOf("ann");
  EXPECT_TRUE(history.GetRecordPurchasedArray().empty());
  history.RecordPurchaseProduct({.PlayerID = "ann", .IAPProductID = "gems"});
  EXPECT_EQ(history.GetRecordPurchasedArray().size(), 1u);
  EXPECT_EQ(ReadWholeFile(path + ".unreadable-1/inside"), "kept");
  EXPECT_FALSE(history.HasUnreadableRecords());
  EXPECT_EQ(SetAsideFiles::TakeUntold(), Texts{"RecordPurchaseHistory.txt"});
}

// Each old switch silences its own channel, and only it: the other keeps its level, clamped.
TEST_F(LocalRecordsTest, OldMuteSwitchesBecomeVolumes) {
  struct Case {
    std::string_view Saved;
    int Music;
    int Effects;
  };
  for (const Case& saved :
       {Case{R"({"bgmIsMute":true,"soundVolume":14})", 0, 10}, Case{R"({"soundIsMute":true,"bgmVolume":7})", 7, 0},
        Case{R"({"bgmIsMute":true,"soundIsMute":true,"bgmVolume":3,"soundVolume":5})", 0, 0}}) {
    WriteWholeFile(AccountDataPath("PlayerGameSetting.txt"), fmt::format(R"({{"Items":[{}]}})", saved.Saved));
    const PlayerGameSettingTxtModel settings;
    EXPECT_EQ(settings.GetBgmVolume(), saved.Music) << saved.Saved;
    EXPECT_EQ(settings.GetSoundVolume(), saved.Effects) << saved.Saved;
    // Read again, as the next start does, once the switch has become its volume.
    EXPECT_EQ(PlayerGameSettingTxtModel().GetSoundVolume(), saved.Effects) << saved.Saved;
    settings.WriteBgmVolume(4);
    EXPECT_EQ(settings.GetBgmVolume(), 4) << saved.Saved;
    EXPECT_EQ(settings.GetSoundVolume(), saved.Effects) << saved.Saved;
  }
}

}  // namespace

}  // namespace zandrel
