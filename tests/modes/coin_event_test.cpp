// The coin event: its window, the draw info's checks, the texts both wheels show, and the local server's lucky wheel.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "devserver/app/wallet.h"
#include "devserver/modes/coin_event/coin_event.h"
#include "framework/text/format.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_presenters.h"
#include "modes/coin_event/model/coin_event.h"
#include "modes/coin_event/model/lucky_wheel.h"
#include "modes/coin_event/model/wheel_spin.h"
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

// 0.0625 and 10.4375 are exact in binary and so are true midpoints: 0.0625 goes down to the even
// 2, 10.4375 up to the even 8. Zeros at the end are cut, as in 12.5% and 25%, and a chance below
// half a thousandth reads 0%.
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

// The first argument is the cost and the second the balance. The text shows the cost in both
// cases; only the colour tells that 9 can't pay 10.
TEST(CoinEvent, TheDrawCostIsWhiteWhenThePlayerCanPayIt) {
  EXPECT_EQ(DrawButtonData::For(10, 10), (DrawButtonData{"10", {1, 1, 1, 1}}));
  EXPECT_EQ(DrawButtonData::For(10, 9), (DrawButtonData{"10", {1, 0, 0, 1}}));
}

// The check stops at the first thing missing, logs it and throws an exception with the same words.
// The capture has to exist before the first check to catch both log lines.
TEST(CoinEvent, AnIncompleteDrawInfoNamesWhatIsMissing) {
  LogCapture errors(LogLevelEnum::Error);
  CoinDrawInfoProtocolModel info;
  EXPECT_THROW(
      try { info.CheckIsDataValid(); } catch (const std::exception& error) {
        // EXPECT_THROW sees only the type, so the message is compared in here, and the exception
        // is thrown on for the outer check.
        EXPECT_STREQ(error.what(), "package_ Not Exist");
        throw;
      },
      std::exception);
  // NoEvent is no excuse for missing slots: such a package still fails the check.
  info.SetPackage({.NoEvent = true});
  EXPECT_THROW(
      try { info.CheckIsDataValid(); } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "package_.Slots Not Exist");
        throw;
      },
      std::exception);
  EXPECT_THAT(errors.Lines(), testing::ElementsAre(testing::HasSubstr("package_ Not Exist"),
                                                   testing::HasSubstr("package_.Slots Not Exist")));
  // With slots the same model passes. The chances come back in slot order and unrounded; rounding
  // belongs to the text alone.
  info.SetPackage({.Slots = {{.Prob = 12.5f}, {.Prob = 0.0625f}}});
  EXPECT_NO_THROW(info.CheckIsDataValid());
  EXPECT_THAT(info.GetProbabilities(), testing::ElementsAre(12.5f, 0.0625f));
}

// A roll counts from 1 up to the sum of the weights. With weights 1 and 3, roll 1 takes the first
// shape and rolls 2 to 4 the second. If the weights are all 0, no roll can fall on a shape, so the
// first is taken.
TEST(WheelSpin, AShapeIsDrawnByWeightAndTheFirstStandsForAllWeightless) {
  const std::vector<WheelEasingData> shapes{{.Weight = 1, .TurnRounds = 1}, {.Weight = 3, .TurnRounds = 2}};
  for (const auto& [roll, rounds] : {std::pair{1, 1}, {2, 2}, {3, 2}, {4, 2}})
    EXPECT_EQ(WheelEasingDataBuilder::Pick(shapes, roll).TurnRounds, rounds) << roll;
  EXPECT_EQ(WheelEasingDataBuilder::Pick({{.Weight = 0, .TurnRounds = 7}, {.Weight = 0}}, 1).TurnRounds, 7);

  // One shape in each list takes chance out of the draw, so the number of rounds tells which list
  // was used: 4 leads to the good awards and 5 to the bad ones.
  const WheelEasingDataTable table{.GoodAwards = {{.Weight = 1, .TurnRounds = 4}},
                                   .BadAwards = {{.Weight = 1, .TurnRounds = 5}}};
  WheelEasingDataBuilder builder;
  builder.SetEasingTable(&table);
  EXPECT_EQ(builder.DrawData(4).TurnRounds, 4);
  EXPECT_EQ(builder.DrawData(5).TurnRounds, 5);
}

// The target is the slot's angle plus the offset, less the full turns. Slot 2 with 3 rounds and
// offset 5 gives 2 * 36 + 5 - 3 * 360 = -1003. The largest offset, 13, is less than half a slot of
// 36 degrees, so the wheel can't stop over the border.
TEST(WheelSpin, AWheelStopsInsideItsSlotAfterItsTurns) {
  EXPECT_FLOAT_EQ(kLuckyWheelStop.TargetAngle(0, 3, 0), -1080);
  EXPECT_FLOAT_EQ(kLuckyWheelStop.TargetAngle(2, 3, 5), -1003);
  EXPECT_FLOAT_EQ(kLuckyWheelStop.MaxOffset(), 13);
  // The bet wheel's slot angle follows its number of slots, and the offset reaches 0.35 of it: 8
  // slots give 45 degrees and 15.75. No slots give 0 for both instead of a division by zero.
  for (const auto& [slots, angle, offset] :
       {std::tuple{8, 45.f, 15.75f}, {7, 360.f / 7, 18.f}, {0, 0.f, 0.f}, {10, 36.f, 12.6f}}) {
    EXPECT_FLOAT_EQ(BetWheelStop(slots).SlotAngle, angle) << slots;
    EXPECT_FLOAT_EQ(BetWheelStop(slots).MaxOffset(), offset) << slots;
  }
  // Angles are brought into the range from 0 up to but not including 360, whatever the sign or the
  // number of turns: -30 becomes 330 and 720 becomes 0.
  for (const auto& [degrees, normal] : {std::pair{-30.f, 330.f}, {720.f, 0.f}, {-1080.f, 0.f}, {370.f, 10.f}})
    EXPECT_FLOAT_EQ(NormalisedAngle(degrees), normal) << degrees;
}

// A slot counts as changed when what it awards differs: the special flag, the kind, the item or
// the number. Its id and its chance are left out of the comparison.
TEST(LuckyWheel, ASlotChangesWithItsAwardAndNotWithItsChance) {
  const LotSlotDefine slot{.SlotID = 3, .Prob = 5, .AwardType = 0, .AwardItemID = -1, .AwardNumber = 100};
  EXPECT_FALSE(WheelDisplayInfoBuilder::IsChanged(slot, slot));
  // The values stand in the order id, special flag, chance, kind, item, number. The first slot
  // differs from the original in its chance only, the second in its id only.
  for (const auto& changed :
       {LotSlotDefine{slot.SlotID, slot.SpecialAward, 9.f, 0, -1, 100}, LotSlotDefine{7, false, 5.f, 0, -1, 100}}) {
    EXPECT_FALSE(WheelDisplayInfoBuilder::IsChanged(changed, slot));
  }
  // Each of these differs from the original in a single award field, so a field dropped from the
  // comparison fails here.
  for (const auto& changed : {LotSlotDefine{3, true, 5.f, 0, -1, 100}, LotSlotDefine{3, false, 5.f, 1, -1, 100},
                              LotSlotDefine{3, false, 5.f, 0, 2, 100}, LotSlotDefine{3, false, 5.f, 0, -1, 200}}) {
    EXPECT_TRUE(WheelDisplayInfoBuilder::IsChanged(changed, slot));
  }
}

// Declared ahead because the fixture below takes it by reference; its fields are needed only where
// OpenWithCoins is defined, further down.
struct CoinGame;

// Works in a running lobby, where the models come from the lobby's kernel and a test can replace
// their packages directly.
class CoinEventInLobby : public LobbyTest {
 protected:
  // With 100 coins, open at rest, its draw's answer to come so many seconds after the call.
  void OpenWithCoins(const CoinGame& game, double drawnAfter);
  // Writes a moment relative to the client's view of server time in the server's own date format;
  // a negative number lies in the past.
  std::string In(double seconds) {
    return DateTimeConverter::ConvertDateTimeToServerFormat(
        Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(seconds));
  }
};

TEST_F(CoinEventInLobby, RunsFromItsStartToItsEndBothIncluded) {
  // The local server's event is checked first, since the packages set below overwrite it in the
  // model.
  auto& model = Get<GetCoinEventInfoProtocolModel>();
  const auto& parser = Get<CoinEventInfoParser>();
  EXPECT_TRUE(parser.IsCoinEventActive()) << "the local server's event encloses the clock";
  EXPECT_FALSE(model.GetEventCoinURL().empty());
  // The first two rows put the start or the end on the present moment and still run. One second
  // outside either end doesn't, and NoEvent wins even when the dates enclose the present.
  for (const auto& [noEvent, start, end, runs] : {std::tuple{false, 0., 60., true},
                                                  {false, -60., 0., true},
                                                  {false, 1., 60., false},
                                                  {false, -60., -1., false},
                                                  {true, -60., 60., false}}) {
    model.SetPackage({.NoEvent = noEvent, .EventDefine = {.StartTime = In(start), .EndTime = In(end)}});
    EXPECT_EQ(parser.IsCoinEventActive(), runs) << start << " " << end << " " << noEvent;
  }
  // A model that was never given a package answers with empty addresses and doesn't fail.
  EXPECT_EQ(GetCoinEventInfoProtocolModel().GetEventBackgroundURL(), "");
  EXPECT_EQ(GetCoinEventInfoProtocolModel().GetEventCoinURL(), "");
}

// The special-award bar, whose full count may come as 0.
TEST_F(CoinEventInLobby, TheSpecialAwardBarCountsTowardsItsGuarantee) {
  auto& info = Get<CoinDrawInfoProtocolModel>();
  auto& wheel = Get<LuckyWheelModel>();
  // The full count comes from the draw info and the running count from the wheel's model, so both
  // are set: 3 of 10 fills 0.3 of the bar.
  info.SetPackage({.SpecialAwardGuarantee = 10});
  wheel.SetDrawCountUntilGetSpecialAward(3);
  EXPECT_FLOAT_EQ(wheel.GetUntilBarData().BarValue, 0.3f);
  EXPECT_EQ(wheel.GetUntilBarData().CountUntil, "3/10");
  // With a full count of 0 the bar stays empty rather than dividing by it, while the text still
  // shows both numbers.
  info.SetPackage({.SpecialAwardGuarantee = 0});
  EXPECT_EQ(wheel.GetUntilBarData().BarValue, 0.f);
  EXPECT_EQ(wheel.GetUntilBarData().CountUntil, "3/0");
}

// The page's dot and the cost's colour agree: a balance equal to the cost pays a draw.
TEST_F(CoinEventInLobby, TheDotShowsWhenTheBalanceCoversADraw) {
  auto& info = Get<CoinDrawInfoProtocolModel>();
  auto& wheel = Get<LuckyWheelModel>();
  auto& account = Get<AccountInfo>();
  info.SetPackage({.DrawSpentCoins = 10, .Slots = {{}}});
  // Asserted first, because a wheel out of its event would make the later refusals say nothing
  // about the balance.
  ASSERT_TRUE(wheel.IsInProgress()) << "the local server's coin event has its carousel page";
  account.CurrentEventCoins = 10;
  EXPECT_TRUE(wheel.CanDraw());
  EXPECT_EQ(wheel.GetDrawButtonData().TextColor, (Colour{1, 1, 1, 1}));
  account.CurrentEventCoins = 9;
  EXPECT_FALSE(wheel.CanDraw());
  EXPECT_EQ(wheel.GetDrawButtonData().TextColor, (Colour{1, 0, 0, 1}));
}

// Without an event the draw info still replaces the wheel, and says so.
TEST_F(CoinEventInLobby, ADrawInfoWithoutAnEventStillReplacesTheWheel) {
  auto& wheel = Get<LuckyWheelModel>();
  // Emptied beforehand, so the ten slots found at the end can only come from the answer.
  wheel.SetAllSlotDefines({});
  Play("server coin-event end");
  // Empty until the step ends, which tells a step that reported false from one that never
  // reported: an empty optional isn't equal to false.
  std::optional<bool> running;
  auto& step = Get<GetCoinDrawInfoQueueCommand>();
  step.RegisterOnEndOfExecuted([&](bool event) { running = event; });
  step.Execute();
  Play("wait 0.5");
  EXPECT_EQ(running, false);
  EXPECT_EQ(std::ssize(wheel.GetLastTimeSlots()), 10);
  // The slots of last time are replaced together with the newest ones, so the two lists stay the
  // same length.
  EXPECT_EQ(wheel.GetNewestSlots().size(), wheel.GetLastTimeSlots().size());
}

// The wheel and its counter are the server's last good word: a refusal, which may carry no slots, leaves them.
TEST_F(CoinEventInLobby, ARefusedDrawLeavesTheWheelAsItWas) {
  auto& wheel = Get<LuckyWheelModel>();
  auto& draw = Get<DrawEventCoinAwardQueueCommand>();
  int result = 1;
  draw.RegisterOnEndOfExecuted([&](int code) { result = code; });
  // Two answers without a usable wheel: a refusal with code -7, and an answer whose values are
  // zeros. The second has the success code 0, so the code alone can't decide whether the wheel is
  // replaced.
  for (const char* fault :
       {"server refuse DrawEventCoinAward -7", "server balance EventCoin 10\nserver extreme DrawEventCoinAward zero"}) {
    // Set again in each round, so the second fault is judged from two slots and a count of 4
    // whatever the first one did.
    wheel.SetAllSlotDefines({{.SlotID = 0, .AwardNumber = 5}, {.SlotID = 1, .AwardNumber = 6}});
    wheel.SetDrawCountUntilGetSpecialAward(4);
    Play(fault);
    draw.Execute();
    Play("wait 0.5");
    EXPECT_EQ(Count(wheel.GetNewestSlots()), 2) << fault;
    EXPECT_EQ(wheel.GetDrawCountUntilGetSpecialAward(), 4) << fault;
  }
  EXPECT_EQ(result, 0) << "an answer of zeros reads as a success with nothing in it";
}

// A slot that the wheel lacks is not spun to, but its rewards still play and the panel comes back.
TEST_F(CoinEventInLobby, ADrawnSlotBeyondTheWheelStillPaysAndRefreshes) {
  // This answer makes the client log errors on purpose, so they are allowed before anything is
  // played.
  driver_.AllowError("The wheel has no slot");
  driver_.AllowError("CommonAwardType: 2147483647");  // The awards of such an answer are of no known kind either.
  driver_.AllowError("new type in CommonAwardSpriteProcessor");
  Play("server balance EventCoin 10");
  Get<LuckyWheelFacade>().OpenPanel();
  // The fault is set once the wheel is open, so the panel loads normally and the draw's answer is
  // the one affected. The repeated taps close the rewards until the exit button returns, and the
  // last lines check that the panel can be used and that the odd slot was logged.
  Play(R"(wait lucky_wheel
          server extreme DrawEventCoinAward huge
          tap lucky_wheel/draw
          wait 2
          until lucky_wheel/exit tap at 360 1040
          wait 3
          expect lucky_wheel/exit enabled
          expect log "The wheel has no slot")");
}

// Each coin game: how it is set up and opened, where it draws, and how it shows a draw that the server did.
struct CoinGame {
  // Server commands played before the restart; it may be empty when the game needs none.
  const char* setUp;
  Callback<> open;
  const char* panel;
  // The path of the widget that is tapped to draw; in the poking lottery it is a card and not a
  // button.
  const char* draw;
  // The end of the draw call's path. It serves to delay the call, to allow its errors and to count
  // how often it was sent.
  const char* call;
  // The coin label after one draw from 100, so it also fixes the cost: 90 means 10, and 92 means
  // 8.
  const char* coinsAfter;
  // Script lines that pass once the panel shows the draw as done, such as a counter gone up by
  // one.
  const char* drawnAfter;
};

// Each opener looks up its facade when it is called, which is after the restart in OpenWithCoins
// and not while this list is built. The box lottery starts at 3 draws, so one more shows as 4.
std::vector<CoinGame> CoinGames() {
  return {
      {"", [] { Get<LuckyWheelFacade>().OpenPanel(); }, "lucky_wheel", "lucky_wheel/draw", "DrawEventCoinAward", "90",
       "expect lucky_wheel/until_bar/count \"1/10\""},
      {"server country join 0", [] { Get<BetWheelFacade>().OpenPanel(); }, "bet_wheel", "bet_wheel/draw",
       "DrawBetWheelAward", "95", "expect bet_wheel/draw enabled"},
      {"server box-lottery draws 3", [] { Get<BoxLotteryFacade>().OpenPanel(); }, "box_lottery", "box_lottery/draw",
       "DrawLittleMaryAward", "90", "expect box_lottery/progress/count \"4\"\nexpect box_lottery/box/tick"},
      {"", [] { Get<PokingLotteryFacade>().OpenPanel(); }, "poking_lottery", "poking_card[4]", "DrawPokingLotteryAward",
       "92", "expect poking_lottery/progress/count \"1\"\nexpect poking_card[4]/uncovered"},
  };
}

// The order matters: the game's set-up and the balance go to the server first, the restart makes
// the client load them, and the delay is set after the panel has opened, so that loading isn't
// slowed and only the draw is.
void CoinEventInLobby::OpenWithCoins(const CoinGame& game, double drawnAfter) {
  Play(Format("{0}\nserver balance EventCoin 100", game.setUp));
  Restart();
  game.open();
  Play(Format("wait {0}\nwait 1\nallow \"{1}\"\nserver delay {1} {2}", game.panel, game.call, drawnAfter));
}

// A draw whose answer was lost while the server drew it: once the player has confirmed the connection panel, the open
// game shows the coins that the server holds, and what was drawn, rather than the coins and the board of before the
// draw. Nothing is sent again.
TEST_F(CoinEventInLobby, ADrawWhoseAnswerWasLostShowsWhatTheServerHolds) {
  for (const CoinGame& game : CoinGames()) {
    SCOPED_TRACE(game.panel);
    // The server draws 16 seconds after the call. The script waits 2 seconds more once the
    // connection panel is up, so the draw is done before the confirm leads to the re-read.
    OpenWithCoins(game, 16);
    Play(Format("expect {0}/coins/label \"100\"", game.panel));
    const auto calls = CallsDuring([&] {
      Play(Format("tap {0}\nwait network_panel/confirm 30\nwait 2\ntap network_panel/confirm\nwait 3", game.draw));
    });
    // One tap, one call: after the confirm the client reads the state again but doesn't repeat the
    // draw.
    EXPECT_EQ(std::ranges::count_if(calls, [&](const std::string& path) { return path.ends_with(game.call); }), 1);
    // Each game's fault told apart from the others'.
    EXPECT_NO_THROW(Play(Format("expect {0}/coins/label \"{1}\"\n{2}\ntap {0}/exit\nwait no {0}", game.panel,
                                game.coinsAfter, game.drawnAfter)));
  }
}

// A draw that the server does only after the re-read: the game still shows the coins of before, and a second draw
// under them is not sent but told to wait; the next re-read shows what the first took.
TEST_F(CoinEventInLobby, ADrawTappedWhileTheLastIsUnsureIsNotSent) {
  for (const CoinGame& game : CoinGames()) {
    SCOPED_TRACE(game.panel);
    // With 20 seconds, and a confirm as soon as the panel appears, the re-read comes before the
    // server has drawn.
    OpenWithCoins(game, 20);
    const auto calls = CallsDuring([&] {
      // The label still reads 100 after the confirm, as nothing is drawn yet. The second tap
      // brings the toast instead of a call, and the long wait then passes the delay, after which
      // the label shows the cost of a single draw.
      Play(Format(R"(tap {0}
                     wait network_panel/confirm 30
                     tap network_panel/confirm
                     wait no network_panel/confirm
                     wait 1
                     expect {1}/coins/label "100"
                     tap {0}
                     wait toast/@WriteStillBeingChecked
                     wait 20
                     expect {1}/coins/label "{2}")",
                  game.draw, game.panel, game.coinsAfter));
    });
    // Both taps fall inside the recorded span, so a count of 1 proves that the second was held
    // back.
    EXPECT_EQ(std::ranges::count_if(calls, [&](const std::string& path) { return path.ends_with(game.call); }), 1);
    Play(Format("tap {0}/exit\nwait no {0}", game.panel));
  }
}

// The page of chances needs both the slots and the chances.
TEST_F(CoinEventInLobby, ThePageOfChancesWithoutSlotsSaysSo) {
  // Without slots the presenter shows a message and doesn't open an empty page.
  Get<LuckyWheelModel>().SetAllSlotDefines({});
  Get<LuckyWheelDetailPresenter>().Show();
  Play(R"(wait toast/@UnknownFailed
          expect no lucky_wheel_detail)");
}

// Calls the server's commands directly, with no client model or panel between, and reads or fills
// the player's wallet on the server's side.
class LuckyWheelServer : public ServerTest {
 protected:
  devserver::Wallet& Wallet() { return player_.State<devserver::Wallet>(); }
};

// The first call has no coins to pay with and is refused. Coins for two draws are then added: the
// first leaves exactly one cost, and the second shows that the bonus isn't given again.
TEST_F(LuckyWheelServer, ADrawIsPaidInEventCoinsAndRestocksTheSlotItDrew) {
  const auto before = Call<GetCoinDrawInfoCommand>();
  ASSERT_FALSE(before.NoEvent);
  ASSERT_EQ(std::ssize(before.Slots), 10);
  EXPECT_EQ(Call<DrawEventCoinAwardCommand>().Result, CoinEventResult::kEventCoinsShort);

  Wallet().Add(CurrencyType::EventCoin, before.DrawSpentCoins * 2);
  const auto first = Call<DrawEventCoinAwardCommand>();
  ASSERT_EQ(first.Result, 0);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), before.DrawSpentCoins);
  EXPECT_FALSE(first.AppliedAwards.empty());
  EXPECT_GT(first.BonusAward.AwardNumber, 0) << "the first draw brings live-stream coins";
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin2), first.BonusAward.AwardNumber);
  for (int slot = 0; slot < 10; ++slot) {
    // The same award fields that a client can see change are compared with the state before the
    // draw; the chance is left out.
    const bool changed = first.Slots[slot].AwardNumber != before.Slots[slot].AwardNumber ||
                         first.Slots[slot].AwardType != before.Slots[slot].AwardType ||
                         first.Slots[slot].AwardItemID != before.Slots[slot].AwardItemID;
    // Checks both directions: the drawn slot must hold something new, and the other nine must be
    // as they were.
    EXPECT_EQ(changed, slot == first.DrawnSlotID) << slot;
  }
  EXPECT_EQ(Call<DrawEventCoinAwardCommand>().BonusAward.AwardNumber, 0);
}

// Coins for as many draws as the guarantee, so the run is long enough to reach it even if luck
// never helps.
TEST_F(LuckyWheelServer, TheTenthDrawWithoutTheSpecialAwardBringsIt) {
  const auto info = Call<GetCoinDrawInfoCommand>();
  Wallet().Add(CurrencyType::EventCoin, info.DrawSpentCoins * info.SpecialAwardGuarantee);
  int sinceSpecial = 0;
  for (int draw = 0; draw < info.SpecialAwardGuarantee; ++draw) {
    const auto answer = Call<DrawEventCoinAwardCommand>();
    ASSERT_EQ(answer.Result, 0);
    const bool special = answer.Slots[answer.DrawnSlotID].SpecialAward;
    // Counts the misses as the server should: a special award sets the count back to 0, whenever
    // it comes.
    sinceSpecial = special ? 0 : sinceSpecial + 1;
    EXPECT_EQ(answer.DrawCountUntilGetSpecialAward, sinceSpecial);
    // With a guarantee of 10 the count may reach 9. A tenth miss would make it 10 and fail, so the
    // tenth draw has to be special.
    EXPECT_LT(sinceSpecial, info.SpecialAwardGuarantee);
  }
}

// The carousel's buttons of the event's games open and close with the event, however its days move.
TEST_F(LuckyWheelServer, TheGamesButtonsLastAsLongAsTheEvent) {
  const std::vector<std::string> games = {"ToCoinCollectionEvent", "ToBetWheel", "ToLittleMary", "ToPokingLottery",
                                          "ToEventStore"};
  // Asks the server anew each time and returns the event's games whose button is open now, both
  // ends included. Buttons that lead elsewhere are passed over, so they can't disturb the
  // comparison.
  const auto open = [&] {
    std::vector<std::string> shown;
    const DateTime now = player_.Now();
    for (const EventButtonDefine& define : Call<GetEventButtonDefineCommand>().ButtonDefine) {
      const bool isOpen = DateTimeConverter::ConvertTextToDateTime(define.StartDate) <= now &&
                          now <= DateTimeConverter::ConvertTextToDateTime(define.EndDate);
      if (isOpen && std::ranges::find(games, define.Redirect) != games.end()) shown.push_back(define.Redirect);
    }
    return shown;
  };
  EXPECT_THAT(open(), testing::UnorderedElementsAreArray(games));
  server_.RunScriptCommand("coin-event", {"end"});
  EXPECT_THAT(open(), testing::IsEmpty());
  // Starting the event again must bring back the whole set, which shows that the buttons' dates
  // follow the event's.
  server_.RunScriptCommand("coin-event", {"start"});
  EXPECT_THAT(open(), testing::UnorderedElementsAreArray(games));
}

TEST_F(LuckyWheelServer, NoDrawOutsideTheEvent) {
  server_.RunScriptCommand("coin-event", {"end"});
  // The coins make sure that the draw is refused for want of an event and not of money; the
  // balance at the end shows that the refusal took nothing.
  Wallet().Add(CurrencyType::EventCoin, 100);
  EXPECT_TRUE(Call<GetCoinEventInfoCommand>().NoEvent);
  EXPECT_TRUE(Call<GetCoinDrawInfoCommand>().NoEvent);
  EXPECT_EQ(Call<DrawEventCoinAwardCommand>().Result, CoinEventResult::kNoCoinEvent);
  EXPECT_EQ(Wallet().Balance(CurrencyType::EventCoin), 100);
}

}  // namespace
}  // namespace zandrel
