#include "devserver/app/wallet.h"
#include "devserver/core/realm.h"
#include "net/protocols/offers/monthly_cards.h"
#include "net/protocols/social/mail.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

class MonthlyCardServerTest : public ServerTest {
 protected:
  int Mails() { return static_cast<int>(Call<GetMailStateCommand>().Mails.size()); }
  void Buy(int cardId) {
    player_.State<devserver::Wallet>().Add(CurrencyType::Voucher, 1000);
    ASSERT_EQ(Call<PurchaseMonthlyCardCommand>({.CardID = cardId, .Payload = "Voucher"}).Result, 0);
  }
  DateTime Expiry(int cardId) {
    for (const MonthlyCardState& state : Call<GetMonthlyCardStatesCommand>().MonthlyCardStates)
      if (state.CardID == cardId) return devserver::ParseTimeText(state.ExpiredDate);
    ADD_FAILURE() << "no state for card " << cardId;
    return {};
  }
};

// The Diamond Card mails its daily award once for each of its days, those passed while away too, and no more.
TEST_F(MonthlyCardServerTest, TheDiamondCardMailsEachOfItsDaysOnce) {
  Buy(2);
  EXPECT_EQ(Mails(), 0) << "the no-ads card has no daily award";
  Buy(1);
  EXPECT_EQ(Mails(), 1) << "the day it is bought";
  Call<GetMonthlyCardStatesCommand>();
  EXPECT_EQ(Mails(), 1);
  Wait(3 * 86400);
  Call<GetMonthlyCardStatesCommand>();
  EXPECT_EQ(Mails(), 4);
  Wait(60 * 86400);
  Call<GetMonthlyCardStatesCommand>();
  EXPECT_EQ(Mails(), 26) << "thirty days in all, however long the player was away; a mail lasts a week";
  Wait(86400);
  Buy(1);
  EXPECT_EQ(Mails(), 27) << "bought again";
}

// A card bought while it runs adds its thirty days to the end of its time, wherever the device's zone lies: the expiry
// is a midnight of the server's zone, which falls on the day before in a zone behind it.
TEST_F(MonthlyCardServerTest, BuyingARunningCardAddsItsDaysInAnyZone) {
  for (const int hours : {-5, 0, 8, 12}) {
    SystemClock::SetUtcOffset(TimeSpan::FromHours(hours));
    Buy(2);
    const DateTime running = Expiry(2);
    Buy(2);
    EXPECT_EQ((Expiry(2) - running).TotalDays(), 30) << "a device at UTC" << hours;
  }
  SystemClock::SetUtcOffset({});
}

}  // namespace
}  // namespace zandrel
