
#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "devserver/rewards/season_pass.h"
#include "framework/localization/localization.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/season_pass_content.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "rewards/season_pass/season_pass_handlers.h"
#include "rewards/season_pass/season_pass_views.h"
#include "tests/rewards/season_pass_fixtures.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using enum SeasonRewardState;

constexpr int kNormal = 30;
constexpr int kPremium = 10;

class SeasonPassPanel : public LobbyTest {
 protected:
  static void Road(int normal, int premium) {
    const SeasonPassRoad road(normal, premium);
    Get<GetSeasonPassDefineProtocolModel>().SetPackage(road.Rows);
    Get<GetSeasonPassDefineProtocolModel>().SetPackage(road.PremiumRows);
  }

  static void Stand(const SeasonPassStanding& at) {
    Get<GetSeasonPassInfoProtocolModel>().SetReceivedProtocolPackage(at.Info());
    Get<GetCurrentSeasonPassInfoProtocolModel>().SetPackage(at.Season());
  }

  struct Built {
    std::vector<SeasonPassData> Rows;
    std::vector<SeasonPassPremiumData> PremiumRows;
  };
  static Built Build() {
    auto& builder = Get<SeasonPassContentBuilder>();
    Built built{builder.BuildContentData(), builder.BuildPremiumContentData()};
    builder.ReleaseData();
    return built;
  }
  static std::vector<int> BuyRows(const Built& built) {
    std::vector<int> rows;
    for (const SeasonPassData& row : built.Rows) {
      if (row.SeasonPassLevelContentData.IsPurchaseButtonActive) rows.push_back(row.Level);
    }
    for (const SeasonPassPremiumData& row : built.PremiumRows) {
      if (row.SeasonPassLevelContentData.IsPurchaseButtonActive) rows.push_back(row.Level);
    }
    return rows;
  }
};

TEST_F(SeasonPassPanel, WithoutATicketTheFreeTrackIsClaimedInOrderUpToItsOpenings) {
  Road(kNormal, kPremium);
  Stand({.Level = 12, .OpenSlot = 8, .Normal = 5});
  const Built built = Build();
  for (int i = 0; i < kNormal; ++i) {
    const SeasonRewardState free = i <= 5 ? AlreadyClaimed : i == 6 ? EnableClaim : i <= 8 ? PleaseOrderClaim : Lock;
    EXPECT_EQ(built.Rows[i].NormalRewardContentData.State, free) << i;
    EXPECT_EQ(built.Rows[i].PaidRewardContentData.State, Lock) << i;
    EXPECT_EQ(built.Rows[i].SeasonPassLevelContentData.IsTimeLimitActive, i >= 8 && i <= kNormal - 2) << i;
  }
  EXPECT_TRUE(BuyRows(built).empty());  // The flags have passed the last opening: no level is for sale.
  Stand({.Level = 8, .OpenSlot = 8, .Normal = 5});
  EXPECT_EQ(BuyRows(Build()), std::vector<int>{8});
  EXPECT_TRUE(built.Rows[4].NormalRewardContentData.RewardAmountMessage.empty());  // A chest.
  EXPECT_FALSE(built.Rows[3].NormalRewardContentData.RewardAmountMessage.empty());
}

TEST_F(SeasonPassPanel, ATicketOpensItsTrackWhateverTheOpenings) {
  Road(kNormal, kPremium);
  Stand({.Tier = 1, .Level = 12, .OpenSlot = 2, .Normal = 12, .Ticket = 12});
  const Built built = Build();
  for (int i = 0; i < kNormal; ++i) {
    EXPECT_EQ(built.Rows[i].PaidRewardContentData.State, i <= 12 ? AlreadyClaimed : Lock) << i;
    EXPECT_TRUE(built.Rows[i].PaidRewardContentData.IsPaidUser);
  }
  EXPECT_EQ(BuyRows(built), std::vector<int>{12});
  Stand({.Tier = 1, .Level = kNormal - 1});
  EXPECT_TRUE(BuyRows(Build()).empty());
  Stand({.Tier = 2, .Level = kNormal - 1});
  EXPECT_EQ(BuyRows(Build()), std::vector<int>{kNormal - 1});
  Stand({.Tier = 2, .Level = kNormal + kPremium - 1});
  EXPECT_TRUE(BuyRows(Build()).empty());
}

// Behind "Purchase complete!", the panel's header: the premium ticket's badge for the premium ticket only. The pass is
// bought, then the upgrade.
TEST_F(SeasonPassPanel, ABoughtTicketShowsTheBadgeOfTheTierBoughtBehindItsCompletion) {
  for (const auto& [buy, badged] : {std::pair{"pass_purchase/offers/buy_pass", false},
                                    std::pair{"pass_purchase/upgrade_offer/buy_premium", true}}) {
    SCOPED_TRACE(buy);
    Restart();
    Play(std::string(R"(tap season_pass
wait season_pass_panel/buy_pass
tap season_pass_panel/buy_pass
tap )") + buy +
         R"(
wait 0.5
if @ButtonConfirm tap @ButtonConfirm
tap sandbox_sheet/succeed
wait @PurchaseSuccess_1)");
    Play(badged ? "expect season_pass_panel/activated\nexpect no season_pass_panel/buy_pass"
                : "expect no season_pass_panel/activated\nexpect season_pass_panel/buy_pass");
    Play("tap simple_dialog/confirm\nwait no simple_dialog\ntap season_pass_panel/close\nwait no season_pass_panel");
  }
}

// A ticket whose delivery the server pays back, as one bought from a panel that shows less than the server holds: the
// vouchers that came back are told, and why, as the answer gives them, whatever else the balance gained meanwhile, and
// the panel shows the tier that the server holds, not the one bought. The whole ticket comes back under the premium
// ticket; the ticket's part under the premium ticket bought over it.
TEST_F(SeasonPassPanel, ATicketThatTheServerPaysBackIsToldAndShowsTheTierHeld) {
  struct Row {
    const char* name;
    const char* buy;
    const char* heldMeanwhile;  // Set on the server once the purchase dialog shows none.
    int vouchers;               // Held before: enough pays for the ticket without the sheet, and only where it sells.
    int paidBack;
    int givenMeanwhile = 0;  // Vouchers that the server gives besides, unseen, once the purchase dialog shows.
  };
  for (const Row& row :
       {Row{"the ticket over the premium ticket", "offers/buy_pass", "season-premium", 0, 899},
        Row{"the premium ticket over the ticket", "offers/buy_premium", "season-ticket", 0, 899},
        Row{"the premium ticket over none", "offers/buy_premium", "", 0, 0},
        Row{"the premium ticket over none, in vouchers", "offers/buy_premium", "", 1300, 0},
        Row{"the premium ticket over none, vouchers given meanwhile", "offers/buy_premium", "", 0, 0, 500},
        Row{"the ticket over the premium ticket, vouchers given meanwhile", "offers/buy_pass", "season-premium", 0, 899,
            300}}) {
    SCOPED_TRACE(row.name);
    devserver::CurrentPass(Server().Player()).Tier = 0;
    Play("server balance Voucher " + std::to_string(row.vouchers));
    Restart();
    Play(std::string("tap season_pass\nwait season_pass_panel/buy_pass\ntap season_pass_panel/buy_pass\nwait "
                     "pass_purchase/") +
         row.buy);
    if (*row.heldMeanwhile) Play(std::string("server state ") + row.heldMeanwhile);
    if (row.givenMeanwhile > 0) Play("server balance Voucher " + std::to_string(row.vouchers + row.givenMeanwhile));
    // A guest is reminded to bind the account before the sheet.
    const std::string sheet = "\nwait 0.5\nif @ButtonConfirm tap @ButtonConfirm\ntap sandbox_sheet/succeed";
    Play(std::string("tap pass_purchase/") + row.buy + (row.vouchers > 0 ? "" : sheet) + "\nwait simple_dialog");
    if (row.paidBack > 0) {
      EXPECT_EQ(TextOf(driver_.WaitFor("simple_dialog/message")),
                Get<LocalizationTextDefineModel>().GetTextByKey("PaidBackInVouchers", row.paidBack));
      Play("tap simple_dialog/confirm");
    }
    Play("wait @PurchaseSuccess_1\nexpect season_pass_panel/activated\nexpect no season_pass_panel/buy_pass");
    EXPECT_TRUE(Get<GetSeasonPassInfoProtocolModel>().IsPremiumUser());
    Play("tap simple_dialog/confirm\nwait no simple_dialog\ntap season_pass_panel/close\nwait no season_pass_panel");
  }
}

// While a Monarch Pass's payment waits for the restore, the goods that hold some of its tier ask first, as the same
// goods do, naming the goods that wait: the Season Pass, and the upgrade that the Season Pass then offers, which is
// the Monarch Pass again. Which goods hold which is the server's.
TEST_F(SeasonPassPanel, GoodsThatAWaitingPaymentHoldsAskFirst) {
  devserver::CurrentPass(Server().Player()).Tier = 0;
  Play("server balance Voucher 0");
  Restart();
  Play(R"(tap season_pass
          wait season_pass_panel/buy_pass
          tap season_pass_panel/buy_pass
          wait pass_purchase/offers/buy_premium
          server refuse Player/PurchasePassTicket
          tap pass_purchase/offers/buy_premium
          wait 0.5
          if @ButtonConfirm tap @ButtonConfirm
          tap sandbox_sheet/succeed
          wait simple_dialog/@PaidDeliveryKept
          tap simple_dialog/confirm
          server heal
          wait no simple_dialog
          if pass_purchase/close tap pass_purchase/close
          tap season_pass_panel/buy_pass
          tap pass_purchase/offers/buy_pass
          wait double_check_dialog/content
          expect no sandbox_sheet)");
  const LocalizationTextDefineModel& texts = Get<LocalizationTextDefineModel>();
  const std::string monarch = texts.GetTextByKey("SeasonMonarchTitle");
  EXPECT_EQ(TextOf(driver_.WaitFor("double_check_dialog/content")),
            texts.GetTextByKey("PaidHoldingPurchaseWaitsPayAgain", monarch, texts.GetTextByKey("SeasonLuxuryTitle")));
  Play(R"(tap double_check_dialog/confirm
          wait 0.5
          if @ButtonConfirm tap @ButtonConfirm
          tap sandbox_sheet/succeed
          wait @PurchaseSuccess_1
          tap simple_dialog/confirm
          wait no simple_dialog
          if pass_purchase/close tap pass_purchase/close
          tap season_pass_panel/buy_pass
          tap pass_purchase/upgrade_offer/buy_premium
          wait double_check_dialog/content
          expect no sandbox_sheet)");
  EXPECT_EQ(TextOf(driver_.WaitFor("double_check_dialog/content")),
            texts.GetTextByKey("PaidPurchaseWaitsPayAgain", monarch));
  Play("tap double_check_dialog/cancel\nwait no double_check_dialog\nexpect no sandbox_sheet");
}

TEST_F(SeasonPassPanel, ThePremiumTrackWaitsForEveryFreeAndTicketReward) {
  Road(kNormal, kPremium);
  Stand({.Tier = 2, .Level = kNormal + 2, .Normal = kNormal - 1, .Ticket = kNormal - 1, .Premium = kNormal - 1});
  Built built = Build();
  for (int j = 0; j < kPremium; ++j) {
    const SeasonRewardState state = j == 0 ? EnableClaim : j <= 2 ? PleaseOrderClaim : Lock;
    EXPECT_EQ(built.PremiumRows[j].RewardContentData.State, state) << j;
  }
  Stand({.Tier = 2, .Level = kNormal + 2, .Normal = kNormal - 1, .Ticket = kNormal - 2, .Premium = kNormal - 1});
  built = Build();
  for (int j = 0; j < kPremium; ++j) {
    EXPECT_EQ(built.PremiumRows[j].RewardContentData.State, j <= 2 ? PleaseOrderClaim : Lock) << j;
  }
  Stand({.Tier = 1, .Level = kNormal + 2, .Normal = kNormal - 1, .Ticket = kNormal - 1, .Premium = kNormal - 1});
  EXPECT_EQ(Build().PremiumRows[0].RewardContentData.State, Lock);
}

// A premium slot far past the road, as a damaged answer may hold it, leaves the first slot to claim past it too.
TEST_F(SeasonPassPanel, APremiumSlotFarPastTheRoadLeavesNothingOnItToClaim) {
  Road(kNormal, kPremium);
  Stand({.Tier = 2,
         .Level = kNormal + 2,
         .Normal = kNormal - 1,
         .Ticket = kNormal - 1,
         .Premium = std::numeric_limits<int>::max()});
  EXPECT_GT(Get<SeasonPassPanelHandler>().GetMinimumAwardClaimSlot(), kNormal);
}

// A premium slot that its face shows locked or waiting says so when pressed, and asks nothing of the server.
TEST_F(SeasonPassPanel, APremiumSlotIsClaimedOnlyWhenItsFaceSaysSo) {
  Road(kNormal, kPremium);
  const struct {
    SeasonPassStanding At;
    std::string Message;
  } cases[] = {
      {{.Tier = 1, .Level = kNormal + 2, .Normal = kNormal - 1, .Ticket = kNormal - 1, .Premium = kNormal - 1},
       "SeasonPassBuyBestUnlockReward"},
      {{.Tier = 2, .Level = kNormal + 2, .Normal = kNormal - 3, .Ticket = kNormal - 3, .Premium = kNormal - 1},
       "SeasonPassAwardPleaseOrder"},
  };
  for (const auto& [at, message] : cases) {
    Stand(at);
    const std::vector<std::string> calls = CallsDuring([&] {
      Get<PressSeasonPassContentEventHandler>().TriggerSeasonContentPressEvent(kNormal, true, {});
      Play("wait @" + message + "\nwait 2.5");
    });
    EXPECT_EQ(std::ranges::count(calls, std::string("Player/ClaimPremiumPassAward")), 0) << message;
  }
}

// A claim that the server made, its answer lost, is refused when pressed again; the panel then shows it claimed.
TEST_F(SeasonPassPanel, ARefusedClaimShowsWhatTheServerHolds) {
  Get<SeasonPassFacade>().ShowSeasonPassPanel();
  Play(R"(wait level_1/free/reward/claimable
server season-claims 0 -1
tap level_1/free/reward
wait @GetFailed
tap simple_dialog/confirm
wait level_1/free/claimed
expect level_2/free/reward)");
}

// A claim lights the next reward of its track, which the panel built as one to wait its turn, and no other.
TEST_F(SeasonPassPanel, AClaimLightsTheNextRewardOfItsTrack) {
  Play("server state season-ticket\nserver season-pass 2");
  Get<SeasonPassFacade>().ShowSeasonPassPanel();
  Play(R"(wait level_1/paid/reward/claimable
expect no level_2/paid/reward/claimable
tap level_1/paid/reward
tap item_reward/continue
wait level_1/paid/claimed
expect level_2/paid/reward/claimable
expect level_1/free/reward/claimable
expect no level_2/free/reward/claimable
tap level_1/free/reward
tap item_reward/continue
wait level_1/free/claimed
expect level_2/free/reward/claimable
expect no level_3/paid/reward/claimable
expect no level_3/free/reward/claimable)");
}

// A level's strip buys the level after it and waits for the free track's opening after it, so that it shows on that
// next level's row: on a season's first day the first level, claimable, shows none, and the second shows the wait with
// its countdown and the buy; the levels further on wait their days.
TEST_F(SeasonPassPanel, ALevelsStripShowsOnTheRowOfTheLevelThatItOpens) {
  Play("server clock 21d");
  Restart();
  Get<SeasonPassFacade>().ShowSeasonPassPanel();
  Play(R"(wait level_1/free/reward/claimable
wait level_2/strip/wait/time/"*h*"
expect no level_1/strip/wait
expect no level_1/strip/buy
expect level_2/strip/buy/price "40"
expect level_3/strip/wait
expect no level_3/strip/buy
tap season_pass_panel/close
server clock 2d
server season-pass 2)");
  Restart();
  Get<SeasonPassFacade>().ShowSeasonPassPanel();
  Play(R"(wait level_4/strip/buy
wait level_4/strip/wait/time/"*h*"
expect no level_3/strip/buy
expect no level_3/strip/wait
expect level_5/strip/wait)");
}

// A level bought while its answer was lost: once the player has been told, the panel stands at the level bought.
TEST_F(SeasonPassPanel, ALevelWhoseAnswerWasLostIsShownBought) {
  Get<SeasonPassFacade>().ShowSeasonPassPanel();
  Play(R"(wait level_2/strip/buy
server fail Player/PurchasePassLevel
server season-pass 1
tap level_2/strip/buy
tap next_level/buy
wait connection_failed
tap confirm
wait season_pass_panel/badge/number/"2"
expect no level_2/strip/buy
server expect Player/PurchasePassLevel 1)");
}

// A level that the server sells only after the re-read: the road still offers it at the price of before, and a second
// tap, which would buy the level after it at its own price, is not sent but told to wait.
TEST_F(SeasonPassPanel, ALevelTappedWhileTheLastIsUnsureIsNotSent) {
  Get<SeasonPassFacade>().ShowSeasonPassPanel();
  Play(R"(wait level_2/strip/buy
server delay Player/PurchasePassLevel 20
tap level_2/strip/buy
tap next_level/buy
wait connection_failed 20
tap confirm
wait no connection_failed
wait 1
tap level_2/strip/buy
tap next_level/buy
wait toast/@WriteStillBeingChecked
wait season_pass_panel/badge/number/"2" 30
expect no level_2/strip/buy
server expect Player/PurchasePassLevel 1)");
}

// The list keeps views only for the rows in sight, so that a long road opens as quickly as a short one; the frames
// themselves are timed by the benchmark SeasonPassFrames.
TEST_F(SeasonPassPanel, AHundredLevelsHaveViewsOnlyForTheRowsInSight) {
  Road(80, 20);
  Get<SeasonPassFacade>().ShowSeasonPassPanel();
  Play("wait level_1/free");
  const auto rowViews = [] {
    return Count(Get<ILazyViewFactory<SeasonPassView>>().View().GetObject().GetAllInChildren<SeasonPassRowView>());
  };
  EXPECT_LE(rowViews(), 9);
  Play("until level_100 swipe 360 900 up 700 0.2\nexpect level_100/reward_slot\nexpect no rule");
  EXPECT_LE(rowViews(), 9);
}

// With the server's clock a day behind the game's, the next opening has passed on the game clock alone: the season is
// asked for at the first opening, and again only once its cool-down is over; no opening says that it has moved on.
TEST_F(SeasonPassPanel, AnOpeningPastOnlyOnTheGameClockIsNoNewsAtEachOpening) {
  Play("server skew -1d\nserver clock 1d\nwait 2");
  const auto openings = [&](int count) {
    return CallsDuring([&] {
      for (int opening = 0; opening < count; ++opening) {
        Play(R"(tap season_pass
                wait season_pass_panel/deadline
                wait 1.5
                expect no @SeasonAwardIsChanged
                tap season_pass_panel/close
                wait no season_pass_panel)");
      }
    });
  };
  EXPECT_EQ(std::ranges::count(openings(3), "GetCurrentSeasonPassInfo"), 1);
  Play("wait 60");
  EXPECT_EQ(std::ranges::count(openings(2), "GetCurrentSeasonPassInfo"), 1);
}

// A panel left open on a season that has ended on the game clock alone counts from zero, asks again once a minute,
// and once the server has moved on shows the new season, counting down to its end.
TEST_F(SeasonPassPanel, APanelOpenOnASeasonPastOnlyOnTheGameClockMovesOnWithTheServer) {
  Play(R"(server skew -1d
          server clock 21d
          wait 2
          tap season_pass
          wait season_pass_panel/deadline
          wait 1.5
          expect season_pass_panel/deadline "0s"
          expect no @SeasonAwardIsChanged)");
  const auto seasonAsks = [&](const std::string& script) {
    return std::ranges::count(CallsDuring([&] { Play(script); }), "GetCurrentSeasonPassInfo");
  };
  EXPECT_EQ(seasonAsks("wait 58\nexpect season_pass_panel/deadline \"0s\""), 0);
  EXPECT_EQ(seasonAsks("wait 3\nexpect season_pass_panel/deadline \"0s\""), 1);
  EXPECT_EQ(seasonAsks("server skew 1d\nwait 58\nexpect season_pass_panel/deadline \"0s\""), 0);
  EXPECT_EQ(seasonAsks(R"(wait season_pass_panel/deadline/"30d 11h" 5
                          expect no @SeasonAwardIsChanged
                          expect level_1/free)"),
            1);
}

// With the server's clock in step, the season's end is told once, whether the panel or its ticket sheet shows: the
// notice to open it again closes both on its confirm, and the new season, fetched under it, is not built into the
// panel that it closes; opened again, the panel counts down to the new season's end.
TEST_F(SeasonPassPanel, ASeasonEndingInStepIsToldOnceOverThePanelOrItsSheet) {
  Play("server clock 20d\nserver clock 11h\nserver clock 58m\nwait 2");
  for (const std::string sheet : {"", "tap season_pass_panel/buy_pass\nwait pass_purchase/offers/buy_pass\n"}) {
    SCOPED_TRACE(sheet);
    Play("tap season_pass\nwait season_pass_panel/deadline\n" + sheet + R"(wait @SeasonAwardIsChanged 130
          wait season_dialog 10
          wait 3
          expect season_pass_panel/deadline "0s"
          tap simple_dialog/confirm
          wait no season_pass_panel
          expect no pass_purchase
          tap season_dialog/confirm
          wait no season_dialog
          wait 1
          expect no simple_dialog
          expect no season_pass_panel
          tap season_pass
          wait season_pass_panel/deadline/"30d 23h*" 5
          wait 1.5
          expect no @SeasonAwardIsChanged
          tap season_pass_panel/close
          wait no season_pass_panel)");
    Play("server clock 30d\nserver clock 23h\nserver clock 58m\nwait 2");
  }
}

// The new season's dialog may be closed by the lobby's own announcement, which takes its exit over: the road is asked
// for at once either way, and an open panel is built again from it.
TEST_F(SeasonPassPanel, ANewSeasonFetchesTheRoadAgainWhateverClosesItsDialog) {
  const auto fetched = [](const std::vector<std::string>& calls) {
    std::vector<std::string> seasonCalls;
    for (const std::string& call : calls) {
      if (call.find("SeasonPass") != std::string::npos) seasonCalls.push_back(call);
    }
    return seasonCalls;
  };
  const std::vector<std::string> road = {"GetSeasonPassDefine", "GetSeasonPassPremiumDefine",
                                         "GetCurrentSeasonPassInfo"};
  EXPECT_EQ(fetched(CallsDuring([&] {
              Get<SeasonPassFacade>().OnStartNewSeasonEvent();
              Play("wait 0.5");
            })),
            road);
  Get<SeasonPassFacade>().ShowSeasonPassPanel();
  Play("wait level_1/free");
  std::vector<std::string> expected = road;
  expected.push_back("Player/GetSeasonPassInfo");
  EXPECT_EQ(fetched(CallsDuring([&] {
              Get<SeasonPassFacade>().OnStartNewSeasonEvent();
              Play("wait 0.5");
            })),
            expected);
  Play("expect season_dialog\nexpect level_1/free");
}

}  // namespace
}  // namespace zandrel
