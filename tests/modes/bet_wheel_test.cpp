// The bet wheel: its stakes, the awards at a stake, its checks, the registration question and the local server's wheel.
#include <gmock/gmock.h>

#include "devserver/accounts.h"
#include "devserver/coin_event.h"
#include "devserver/wallet.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/model/bet_wheel.h"
#include "net/protocols/lobby/lobby.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

TEST(BetWheel, AStakeMultipliesTheAwardsShownAndNotTheDefine) {
  const std::vector<BetLotSlotDefine> slots{{.SlotID = 0, .AwardDefines = {{.AwardType = 0, .AwardNumber = 30}}},
                                            {.SlotID = 1, .AwardDefines = {{.AwardNumber = 2}, {.AwardNumber = 7}}}};
  const auto shown = BetWheelModel::AwardsAtBet(slots, 5);
  EXPECT_EQ(shown[0][0].AwardNumber, 150);
  EXPECT_EQ(shown[1][1].AwardNumber, 35);
  EXPECT_EQ(slots[0].AwardDefines[0].AwardNumber, 30);
  EXPECT_EQ(BetWheelModel::AwardsAtBet({{.AwardDefines = {{.AwardNumber = 1 << 30}}}}, 10)[0][0].AwardNumber,
            std::numeric_limits<int>::max());
}

TEST(BetWheel, ADefineNeedsItsSlotsAndItsBets) {
  LogCapture errors(LogLevelEnum::Error);
  GetBetWheelDefineProtocolModel define;
  const auto failure = [&] {
    try {
      define.CheckIsDataValid();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(failure(), "package_ Not Exist");
  define.SetPackage({.Slots = {{}}});
  EXPECT_EQ(failure(), "package_.Bets Not Exist");
  define.SetPackage({.Bets = {{1, 1}}});
  EXPECT_EQ(failure(), "package_.Slots Not Exist");
  define.SetPackage({.Slots = {{}}, .Bets = {{1, 1}}});
  EXPECT_EQ(failure(), "");
}

TEST(BetWheel, ARegistrationOnceSeenStays) {
  HasRegisteredCountryEventProtocolModel model;
  model.SetPackage({.Registered = false});
  EXPECT_FALSE(model.AlreadyRegister());
  model.SetPackage({.Registered = true});
  model.SetPackage({.Registered = false});
  EXPECT_TRUE(model.AlreadyRegister());
}

class BetWheelInLobby : public LobbyTest {};

TEST_F(BetWheelInLobby, TheStakeStaysWithinTheBets) {
  auto& define = Get<GetBetWheelDefineProtocolModel>();
  auto& wheel = Get<BetWheelModel>();
  define.SetPackage({.OneBetSpentCoins = 4, .Bets = {{11, 1}, {12, 2}, {13, 5}}});
  wheel.MaxBet();
  EXPECT_EQ(wheel.CurrentBetNumber(), 5);
  wheel.IncBetIndex();
  EXPECT_EQ(wheel.CurrentBetNumber(), 5);
  EXPECT_EQ(wheel.CurrentBetID(), 13);
  EXPECT_EQ(wheel.GetDrawCost(), 20);
  for (int i = 0; i < 3; ++i) wheel.DecBetIndex();
  EXPECT_EQ(wheel.CurrentBetNumber(), 1);

  wheel.MaxBet();
  define.SetPackage({.OneBetSpentCoins = 4, .Bets = {{11, 1}, {12, 2}}});
  EXPECT_EQ(wheel.CurrentBetNumber(), 2) << "bets that shrink below the stake hold it at the last";
  define.SetPackage({.OneBetSpentCoins = 4});
  EXPECT_EQ(wheel.CurrentBetNumber(), 1);
  EXPECT_EQ(wheel.CurrentBetID(), 0);
  EXPECT_EQ(wheel.GetDrawCost(), 4);
}

// The question was answered, though the answer is no.
TEST_F(BetWheelInLobby, AnUnregisteredAnswerStillEndsTheQuestion) {
  auto& step = Get<HasRegisteredCountryEventQueueCommand>();
  std::optional<bool> answered;
  step.RegisterOnEndOfExecuted([&](bool ok) { answered = ok; });
  step.Execute();
  Play("wait 0.5");
  EXPECT_EQ(answered, true);
  EXPECT_FALSE(Get<HasRegisteredCountryEventProtocolModel>().AlreadyRegister());

  answered.reset();
  Play("server refuse HasRegisteredCountryEvent 2");
  step.Execute();
  Play("wait 0.5");
  EXPECT_EQ(answered, false);

  Play("server country join 2");
  step.Execute();
  Play("wait 0.5");
  EXPECT_TRUE(Get<HasRegisteredCountryEventProtocolModel>().AlreadyRegister());
  const auto calls = CallsDuring([&] {
    step.Execute();
    Play("wait 0.5");
  });
  EXPECT_THAT(calls, testing::Not(testing::Contains("HasRegisteredCountryEvent"))) << "a known player is not asked";
}

// A draw whose answer is lost leaves the wheel as it was before the press, its buttons live.
TEST_F(BetWheelInLobby, ALostDrawGivesTheButtonsBack) {
  Play(R"(server country join 0
          server balance EventCoin 50)");
  Restart();
  Get<BetWheelFacade>().OpenPanel();
  Play(R"(wait bet_wheel/draw
          server fail DrawBetWheelAward
          tap bet_wheel/draw
          wait connection_failed
          tap connection_failed/confirm
          wait no connection_failed
          expect bet_wheel/draw enabled
          expect bet_wheel/exit enabled
          tap bet_wheel/exit
          wait no bet_wheel)");
}

class BetWheelServer : public ServerTest {
 protected:
  devserver::Wallet& Wallet() { return player_.State<devserver::Wallet>(); }
};

TEST_F(BetWheelServer, TheRankingPageAndTheFestivalsComeInThePlayersLanguage) {
  const auto pageOf = [this] { return Call<GetBetWheelDefineCommand>().RankingBoardURL; };
  const auto festivalOf = [this] {
    for (const EventButtonDefine& button : Call<GetEventButtonDefineCommand>().ButtonDefine)
      if (button.IconURL.ends_with("icon-festival.svg")) return button.Redirect;
    return std::string();
  };
  EXPECT_TRUE(pageOf().ends_with("/events/country-ranking.html")) << pageOf();
  EXPECT_TRUE(festivalOf().ends_with("/events/festival.html")) << festivalOf();
  player_.State<devserver::Profile>().Lang = "TH";
  EXPECT_TRUE(pageOf().ends_with("/events/country-ranking.TH.html")) << pageOf();
  EXPECT_TRUE(festivalOf().ends_with("/events/festival.TH.html")) << festivalOf();
}

TEST_F(BetWheelServer, OnlyPlayersOfTheCountryEventDrawAndTheStakeMultipliesCostAndAwards) {
  const auto define = Call<GetBetWheelDefineCommand>();
  ASSERT_TRUE(define.NeedToCheckIfRegistered);
  ASSERT_FALSE(define.Bets.empty());
  Wallet().Add(CurrencyType::EventCoin, 1000);
  EXPECT_FALSE(Call<HasRegisteredCountryEventCommand>().Registered);
  EXPECT_NE(Call<DrawBetWheelAwardCommand>({.BetID = define.Bets[0].BetID}).Result, 0);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), 1000);

  server_.RunScriptCommand("country", {"join", "1"});
  EXPECT_TRUE(Call<HasRegisteredCountryEventCommand>().Registered);
  const BetDefine& bet = define.Bets.back();
  const auto answer = Call<DrawBetWheelAwardCommand>({.BetID = bet.BetID});
  ASSERT_EQ(answer.Result, 0);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), 1000 - define.OneBetSpentCoins * bet.BetNumber);
  ASSERT_FALSE(answer.AppliedAwards.empty());
  const auto& drawn = define.Slots.at(answer.DrawnSlotID).AwardDefines;
  const auto& paid = answer.AppliedAwards[0].Awards;
  if (drawn[0].AwardType != static_cast<int>(CommonAwardType::AutoChest)) {
    EXPECT_EQ(paid.at(0).AwardNumber, drawn[0].AwardNumber * bet.BetNumber);
  }
  EXPECT_NE(Call<DrawBetWheelAwardCommand>({.BetID = 999}).Result, 0);
  Wallet().Spend(CurrencyType::EventCoin, Wallet().Balance(CurrencyType::EventCoin));
  EXPECT_EQ(Call<DrawBetWheelAwardCommand>({.BetID = bet.BetID}).Result, devserver::kEventCoinsShort);
}

}  // namespace
}  // namespace zandrel
