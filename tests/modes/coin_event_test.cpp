// The coin event: its window, the draw info's checks, the texts both wheels show, and the local server's lucky wheel.
#include <gmock/gmock.h>

#include "app/model/game_clock.h"
#include "devserver/coin_event.h"
#include "devserver/wallet.h"
#include "modes/coin_event/model/coin_event.h"
#include "modes/coin_event/model/lucky_wheel.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

TEST(CoinEvent, ProbabilitiesKeepThreeDecimalsWithTheMidpointToEven) {
  for (const auto& [chance, text] : {std::pair{12.5f, "12.5%"},
                                     {25.f, "25%"},
                                     {0.0625f, "0.062%"},
                                     {0.0635f, "0.064%"},
                                     {10.4375f, "10.438%"},
                                     {0.f, "0%"},
                                     {100.f, "100%"},
                                     {0.0004f, "0%"}}) {
    EXPECT_EQ(ProbabilityText(chance), text) << chance;
  }
}

TEST(CoinEvent, TheDrawCostIsWhiteWhenThePlayerCanPayIt) {
  EXPECT_EQ(DrawButtonData::For(10, 10), (DrawButtonData{"10", {1, 1, 1, 1}}));
  EXPECT_EQ(DrawButtonData::For(10, 9), (DrawButtonData{"10", {1, 0, 0, 1}}));
}

TEST(CoinEvent, AnIncompleteDrawInfoNamesWhatIsMissing) {
  LogCapture errors(LogLevelEnum::Error);
  CoinDrawInfoProtocolModel info;
  EXPECT_THROW(
      try { info.CheckIsDataValid(); } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "package_ Not Exist");
        throw;
      },
      std::exception);
  info.SetPackage({.NoEvent = true});
  EXPECT_THROW(
      try { info.CheckIsDataValid(); } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "package_.Slots Not Exist");
        throw;
      },
      std::exception);
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("package_ Not Exist"),
                                                   testing::HasSubstr("package_.Slots Not Exist")));
  info.SetPackage({.Slots = {{.Prob = 12.5f}, {.Prob = 0.0625f}}});
  EXPECT_NO_THROW(info.CheckIsDataValid());
  EXPECT_THAT(info.GetProbabilities(), testing::ElementsAre(12.5f, 0.0625f));
}

class CoinEventInLobby : public LobbyTest {
 protected:
  std::string In(double seconds) {
    return DateTimeConverter::ConvertDateTimeToServerFormat(
        Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(seconds));
  }
};

TEST_F(CoinEventInLobby, RunsFromItsStartToItsEndBothIncluded) {
  auto& model = Get<GetCoinEventInfoProtocolModel>();
  const auto& parser = Get<CoinEventInfoParser>();
  EXPECT_TRUE(parser.IsCoinEventActive()) << "the local server's event encloses the clock";
  EXPECT_FALSE(model.GetEventCoinURL().empty());
  for (const auto& [noEvent, start, end, runs] : {std::tuple{false, 0., 60., true},
                                                  {false, -60., 0., true},
                                                  {false, 1., 60., false},
                                                  {false, -60., -1., false},
                                                  {true, -60., 60., false}}) {
    model.SetPackage({.NoEvent = noEvent, .EventDefine = {.StartTime = In(start), .EndTime = In(end)}});
    EXPECT_EQ(parser.IsCoinEventActive(), runs) << start << " " << end << " " << noEvent;
  }
  EXPECT_EQ(GetCoinEventInfoProtocolModel().GetEventBackgroundURL(), "");
  EXPECT_EQ(GetCoinEventInfoProtocolModel().GetEventCoinURL(), "");
}

// The special-award bar, whose full count may come as 0.
TEST_F(CoinEventInLobby, TheSpecialAwardBarCountsTowardsItsGuarantee) {
  auto& info = Get<CoinDrawInfoProtocolModel>();
  auto& wheel = Get<LuckyWheelModel>();
  info.SetPackage({.SpecialAwardGuarantee = 10});
  wheel.SetDrawCountUntilGetSpecialAward(3);
  EXPECT_FLOAT_EQ(wheel.GetUntilBarData().BarValue, 0.3f);
  EXPECT_EQ(wheel.GetUntilBarData().CountUntil, "3/10");
  info.SetPackage({.SpecialAwardGuarantee = 0});
  EXPECT_EQ(wheel.GetUntilBarData().BarValue, 0.f);
  EXPECT_EQ(wheel.GetUntilBarData().CountUntil, "3/0");
}

class LuckyWheelServer : public ServerTest {
 protected:
  devserver::Wallet& Wallet() { return player_.State<devserver::Wallet>(); }
};

TEST_F(LuckyWheelServer, ADrawIsPaidInEventCoinsAndRestocksTheSlotItDrew) {
  const auto before = Call<GetCoinDrawInfoCommand>();
  ASSERT_FALSE(before.NoEvent);
  ASSERT_EQ(std::ssize(before.Slots), 10);
  EXPECT_EQ(Call<DrawEventCoinAwardCommand>().Result, devserver::kEventCoinsShort);

  Wallet().Add(CurrencyType::EventCoin, before.DrawSpentCoins * 2);
  const auto first = Call<DrawEventCoinAwardCommand>();
  ASSERT_EQ(first.Result, 0);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), before.DrawSpentCoins);
  EXPECT_FALSE(first.AppliedAwards.empty());
  EXPECT_GT(first.BonusAward.AwardNumber, 0) << "the first draw brings live-stream coins";
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin2), first.BonusAward.AwardNumber);
  for (int slot = 0; slot < 10; ++slot) {
    const bool changed = first.Slots[slot].AwardNumber != before.Slots[slot].AwardNumber ||
                         first.Slots[slot].AwardType != before.Slots[slot].AwardType ||
                         first.Slots[slot].AwardItemID != before.Slots[slot].AwardItemID;
    EXPECT_EQ(changed, slot == first.DrawnSlotID) << slot;
  }
  EXPECT_EQ(Call<DrawEventCoinAwardCommand>().BonusAward.AwardNumber, 0);
}

TEST_F(LuckyWheelServer, TheTenthDrawWithoutTheSpecialAwardBringsIt) {
  const auto info = Call<GetCoinDrawInfoCommand>();
  Wallet().Add(CurrencyType::EventCoin, info.DrawSpentCoins * info.SpecialAwardGuarantee);
  int sinceSpecial = 0;
  for (int draw = 0; draw < info.SpecialAwardGuarantee; ++draw) {
    const auto answer = Call<DrawEventCoinAwardCommand>();
    ASSERT_EQ(answer.Result, 0);
    const bool special = answer.Slots[answer.DrawnSlotID].SpecialAward;
    sinceSpecial = special ? 0 : sinceSpecial + 1;
    EXPECT_EQ(answer.DrawCountUntilGetSpecialAward, sinceSpecial);
    EXPECT_LT(sinceSpecial, info.SpecialAwardGuarantee);
  }
}

TEST_F(LuckyWheelServer, NoDrawOutsideTheEvent) {
  server_.RunScriptCommand("coin-event", {"end"});
  Wallet().Add(CurrencyType::EventCoin, 100);
  EXPECT_TRUE(Call<GetCoinEventInfoCommand>().NoEvent);
  EXPECT_TRUE(Call<GetCoinDrawInfoCommand>().NoEvent);
  EXPECT_EQ(Call<DrawEventCoinAwardCommand>().Result, devserver::kNoCoinEvent);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), 100);
}

}  // namespace
}  // namespace zandrel
