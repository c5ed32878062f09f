/*
 * Stores a piggy bank whose times are set in hours from the game's server clock, then checks the
 * state and the bar that the builder derives from it.
 */
#include "offers/model/piggy_bank.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

class PiggyBanks : public LobbyTest {
 protected:
  // A negative number gives a time in the past.
  static std::string InHours(double hours) {
    return DateTimeConverter::ConvertDateTimeToServerFormat(
        Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddHours(hours));
  }
  static void Bank(bool scheduled, double startsIn, double endsIn, PiggyBankPurchaseState state, int stored = 0,
                   int full = 3000) {
    Get<PiggyBankProtocolModel>().SetPackage(
        {scheduled, {.StartTime = InHours(startsIn), .EndTime = InHours(endsIn), .StoreAmount = full}, stored, state});
  }
};

TEST_F(PiggyBanks, TheStateFollowsTheScheduleAndThePurchase) {
  using enum PiggyBankPurchaseState;
  using State = PiggyBankState;
  const PiggyBankBuilder& bank = Get<PiggyBankBuilder>();
  // Order matters: an unscheduled bank is NotOpen even inside its time window, and a bought one is
  // AlreadyPurchase while the window still runs. Otherwise the window decides, so CanNotPurchase
  // inside it still reads as InProgress.
  for (const auto& [scheduled, startsIn, endsIn, purchase, expected] :
       std::vector<std::tuple<bool, double, double, PiggyBankPurchaseState, PiggyBankState>>{
           {false, -1, 1, CanPurchase, State::NotOpen},
           {true, -1, 1, AlreadyPurchase, State::AlreadyPurchase},
           {true, 1, 2, CanPurchase, State::Upcoming},
           {true, -1, 1, CanNotPurchase, State::InProgress},
           {true, -2, -1, CanPurchase, State::End}}) {
    Bank(scheduled, startsIn, endsIn, purchase);
    EXPECT_EQ(bank.GetPiggyBankState(), expected) << EnumName(expected);
  }
}

// A full amount of 0 would fill the bar without end.
TEST_F(PiggyBanks, TheBarReadsItsShareAndAnEmptyFullAmountReadsNothing) {
  const PiggyBankBuilder& bank = Get<PiggyBankBuilder>();
  // 1500 of 3000 fills half the bar.
  Bank(true, -1, 1, PiggyBankPurchaseState::CanPurchase, 1500);
  EXPECT_FLOAT_EQ(bank.GetPiggyBankBarInfo().PiggyBankBarEnergy, 0.5f);
  EXPECT_EQ(bank.GetPiggyBankBarInfo().PiggyBankBarCount, "1500/3000");
  // With a full amount of 0 the stored 1500 is dropped from the text too, which reads 0/1 and not
  // 1500/0.
  Bank(true, -1, 1, PiggyBankPurchaseState::CanPurchase, 1500, 0);
  EXPECT_FLOAT_EQ(bank.GetPiggyBankBarInfo().PiggyBankBarEnergy, 0);
  EXPECT_EQ(bank.GetPiggyBankBarInfo().PiggyBankBarCount, "0/1");
}

}  // namespace
}  // namespace zandrel
