#include "offers/model/top_ups.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "devserver/social/mail.h"
#include "engine/input/hit_test.h"
#include "engine/scene/object.h"
#include "framework/text/format.h"
#include "offers/top_ups/top_ups_facade.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

TEST(TopUps, CentsReadAsDollars) {
  for (const auto& [cents, dollars, whole] :
       std::vector<std::tuple<int, std::string, std::string>>{{0, "0", "0"},
                                                              {5, "0.05", "0"},
                                                              {7, "0.07", "0"},
                                                              {10, "0.10", "0"},
                                                              {50, "0.50", "0"},
                                                              {99, "0.99", "0"},
                                                              {100, "1.00", "1"},
                                                              {101, "1.01", "1"},
                                                              {123, "1.23", "1"},
                                                              {999, "9.99", "9"},
                                                              {123456, "1234.56", "1234"}}) {
    EXPECT_EQ(ConvertToUSDTool::Convert(cents), dollars) << cents;
    EXPECT_EQ(ConvertToUSDTool::ConvertToInteger(cents), whole) << cents;
  }
}

class TopUpTiers : public LobbyTest {
 protected:
  static void Tiers(std::vector<int> prices) {
    GetChargeCashDefineResultPackage defines;
    for (int price : prices) defines.ChargeCashDefines.push_back({price, {}});
    Get<GetChargeCashDefineProtocolModel>().SetPackage(defines);
  }
  static void Progress(int amount, int claimed, bool neverCharged = false, int secondsLeft = 3600) {
    const DateTime end = Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(secondsLeft);
    Get<ChargeCashInfoProtocolModel>().SetPackage(GetChargeCashInfoResultPackage{
        DateTimeConverter::ConvertDateTimeToServerFormat(end), neverCharged, amount, claimed});
  }
};

TEST_F(TopUpTiers, TiersAreReachedInOrderAndClaimedOneAfterAnother) {
  const auto& parser = Get<ChargeCashParser>();
  Tiers({500, 1000, 3000});
  Progress(0, -1, true);
  EXPECT_FALSE(parser.CheckHasUnReceivedAward());
  Progress(1000, -1);
  EXPECT_EQ(parser.GetLastArrivedAwardIndex(), 1);
  EXPECT_TRUE(parser.CheckHasUnReceivedAward());
  Progress(1000, 0);
  EXPECT_TRUE(parser.CheckHasUnReceivedAward());
  Progress(1000, 1);
  EXPECT_FALSE(parser.CheckHasUnReceivedAward());
  EXPECT_FALSE(parser.CheckPlayerHasReceivedAllAward());

  Tiers({1000, 500});
  Progress(600, -1);
  EXPECT_EQ(parser.GetHasArrivedAwards(), (std::vector<bool>{false, true}));
  EXPECT_EQ(parser.GetLastArrivedAwardIndex(), -1);
  EXPECT_FALSE(parser.CheckHasUnReceivedAward());
}

// A tier claimed whose answer was lost once the server took it shows claimed once the panel is confirmed, and the next
// tier's claim goes on from there: a tap on the first again claims nothing, where it claimed the next tier under it.
TEST_F(TopUpTiers, ATierClaimedWhoseAnswerWasLostShowsClaimed) {
  Play(R"(server top-up 2000
          tap charge_cash_button
          wait charge_cash/tiers/tier[0]/can_receive/receive
          server lose ClaimChargeCashMail
          tap charge_cash/tiers/tier[0]/can_receive/receive
          wait connection_failed
          tap connection_failed/confirm
          wait no connection_failed
          wait charge_cash/tiers/tier[0]/received 2
          expect no charge_cash/tiers/tier[0]/can_receive
          server expect ClaimChargeCashMail 1)");
}

// The panel as it lays its rows out: each row's awards in a line centred on the row, 132 apart, and the rule's tip
// around the whole of its text.
TEST_F(TopUpTiers, ARowsAwardsAreCentredAndTheTipHoldsItsRule) {
  Play(R"(tap charge_cash_button
          wait charge_cash/tiers/tier[2]/awards/award_tile[2]
          wait 1)");
  for (const auto& [row, expected] : {std::pair{"charge_cash/tiers/tier[0]", std::vector<float>{0}},
                                      {"charge_cash/tiers/tier[1]", {-66, 66}},
                                      {"charge_cash/tiers/tier[2]", {-132, 0, 132}}}) {
    const Object& awards = *driver_.WaitFor(row).Find("awards");
    const float middle = VisibleRect(driver_.WaitFor(row))->Center().x;
    std::vector<float> placed;
    for (const Object* tile : awards.Children()) {
      if (tile->IsActive()) placed.push_back(VisibleRect(*tile)->Center().x - middle);
    }
    EXPECT_EQ(placed, expected) << row;
  }
  Play(R"(tap charge_cash/info
          wait charge_cash/info_tip
          wait 1)");
  const std::optional<Rect> tip = VisibleRect(driver_.WaitFor("charge_cash/info_tip"));
  const std::optional<Rect> text = VisibleRect(driver_.WaitFor("charge_cash/info_tip/text"));
  ASSERT_TRUE(tip && text);
  EXPECT_EQ(tip->Intersect(*text), *text) << "the rule spills out of its tip";
}

// Once a period has run out with a tier unclaimed, a new one counts down again in the same scene.
TEST_F(TopUpTiers, ANewPeriodCountsDownAfterAnEndedOne) {
  Tiers({500, 1000});
  Progress(600, -1, false, -60);
  Get<ChargeCashFacade>().RefreshLobbyButtonWithoutSendProtocol();
  Play("wait 0.1\nexpect charge_cash_button/remain_time @ChargeCashButtonTimesUp\nexpect charge_cash_button/dot");
  Progress(0, -1, true, 2 * 86400);
  Get<ChargeCashFacade>().RefreshLobbyButtonWithoutSendProtocol();
  Play("wait 1.5\nexpect charge_cash_button/remain_time \"1d*\"\nexpect no charge_cash_button/dot");
  // An ended period with nothing to claim takes the button away.
  Progress(0, -1, true, -60);
  Get<ChargeCashFacade>().RefreshLobbyButtonWithoutSendProtocol();
  Play("wait 0.1\nexpect no charge_cash_button");
}

// A month that ends with nothing to claim takes the button away until the server's answer gives the next month: at
// once where the server's month has ended too, and else once a minute until it has.
TEST_F(TopUpTiers, TheButtonComesBackWithTheNextMonth) {
  Play("server clock 25d\nwait 3\nexpect charge_cash_button/remain_time \"2*\"");
  const int left =
      Get<GameDateTimeRegulator>().GetRemainSecondWithServerTime(Get<ChargeCashInfoProtocolModel>().EndTime());
  const std::vector<std::string> calls = CallsDuring([&] {
    Play(Format("server skew -1d\nserver clock {0}s\nwait 2\nexpect no charge_cash_button\nwait 125", left + 10));
  });
  EXPECT_GE(std::ranges::count(calls, "GetChargeCashInfo"), 2);
  EXPECT_LE(std::ranges::count(calls, "GetChargeCashInfo"), 4);
  Play("expect no charge_cash_button\nserver skew 1d\nwait 62\nexpect charge_cash_button/remain_time \"*d *h\"");
}

// A month that ends with a reached tier unclaimed keeps it claimable; a payment in the new month mails what is left.
TEST_F(TopUpTiers, AnEndedMonthKeepsItsReachedTiersUntilClaimedOrMailed) {
  Play("server top-up 600\nserver clock 32d");
  Restart();
  Play(R"(expect charge_cash_button/remain_time @ChargeCashButtonTimesUp
          expect charge_cash_button/dot
          tap charge_cash_button
          wait charge_cash/tiers/receive[0]
          expect charge_cash/times_up
          expect charge_cash/amount "6.00 USD"
          tap charge_cash/tiers/receive[0]
          wait @EmailAccumulatedSuccess
          tap simple_dialog/confirm
          wait 1)");
  // Nothing left to claim: the new month begins.
  const auto& info = Get<ChargeCashInfoProtocolModel>();
  EXPECT_EQ(info.GetChargeAmount(), 0);
  EXPECT_EQ(info.GetClaimMailIndex(), -1);
  EXPECT_TRUE(info.NeverCharged());

  Play("server top-up 2500\nserver clock 32d\nserver top-up 100");
  Restart();
  const auto& next = Get<ChargeCashInfoProtocolModel>();
  EXPECT_EQ(next.GetChargeAmount(), 100);
  EXPECT_EQ(next.GetClaimMailIndex(), -1);
  // Both tiers that the ended month reached, three awards, are in the mailbox (the first month's mail has expired),
  // beside what the seasons' boards have mailed meanwhile.
  EXPECT_EQ(devserver::CountMails(Server().Player(), "top-up"), 3);
  Play("tap menu/toggle\ntap menu/Mail\nwait mailbox/mail[0]\nreveal mailbox/mail[2]");
}

using FirstTopUp = LobbyTest;

TEST_F(FirstTopUp, ARefusedClaimKeepsThePanelOpenAndAClaimPaysOnce) {
  Play("server top-up 100");
  Restart();
  Play(R"(tap first_top_up_button
          wait first_top_up/claim[0]
          server refuse ClaimFirstPurchaseReward
          tap first_top_up/claim[0]
          wait @GetFailed
          tap simple_dialog/confirm
          expect first_top_up/claim[0]
          server expect GetFirstPurchaseState 3
          tap first_top_up/claim[2]
          wait no first_top_up)");
  EXPECT_EQ(Get<FirstPurchaseRewardProtocolModel>().GetPurchaseState(), FirstTopUpState::AlreadyGain);
  // Claimed already: a second claim of any slot is refused, and nothing more is paid.
  int result = 0;
  Get<ClaimFirstPurchaseRewardQueueCommand>().RegisterOnReceivedEvent(
      [&result](const ClaimFirstPurchaseRewardResultPackage& answer) { result = answer.Result; });
  Get<ClaimFirstPurchaseRewardQueueCommand>().Execute(2);
  Play("wait 0.5");
  EXPECT_NE(result, 0);
}

// Claimed from another device while the panel was open: the refusal hides the claims that can no longer succeed.
TEST_F(FirstTopUp, ARefusalForAHeroClaimedElsewhereLeavesNoClaimOpen) {
  Play("server top-up 100");
  Restart();
  Play("tap first_top_up_button\nwait first_top_up/claim[0]");
  Get<ClaimFirstPurchaseRewardQueueCommand>().RegisterOnReceivedEvent([](const auto&) {});
  Get<ClaimFirstPurchaseRewardQueueCommand>().Execute(1);
  Play(R"(wait 0.5
          tap first_top_up/claim[0]
          wait @GetFailed
          tap simple_dialog/confirm
          wait no first_top_up/claim[0]
          expect no first_top_up/store
          expect first_top_up
          expect no first_top_up_button)");
}

}  // namespace
}  // namespace zandrel
