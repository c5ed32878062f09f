/*
 * Places a card's expiry some days before or after the game's server clock and checks what the
 * purchase state and the remaining days make of it.
 */
#include "offers/model/monthly_cards.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

class MonthlyCards : public LobbyTest {
 protected:
  static void Expires(int cardId, double days) {
    const DateTime expiry = Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddDays(days);
    // Replaces the whole list, so just one card has a state at a time.
    Get<GetMonthlyCardStatesProtocolModel>().SetPackage(
        {0, {{cardId, DateTimeConverter::ConvertDateTimeToServerFormat(expiry)}}});
  }
};

// A card lasts to the end of the day it runs out on, and shows no more than its own days.
TEST_F(MonthlyCards, ACardIsActiveToTheEndOfItsLastDay) {
  const MonthlyCardPurchaseStateParser& states = Get<MonthlyCardPurchaseStateParser>();
  const MonthlyCardDefine card{.CardID = 2, .ActiveDays = 30};
  Get<GetMonthlyCardStatesProtocolModel>().SetPackage({});
  EXPECT_FALSE(states.IsNoAdsCardPurchased());
  // Without a state, the card shows its full 30 days.
  EXPECT_EQ(states.GetRemainDays(card), 30);
  // Expiring at this very moment still counts as active, with 0 days left.
  Expires(2, 0);
  EXPECT_TRUE(states.IsNoAdsCardPurchased());
  EXPECT_EQ(states.GetRemainDays(card), 0);
  Expires(2, 40);
  // 40 days left are cut to the card's own 30.
  EXPECT_EQ(states.GetRemainDays(card), 30);
  Expires(2, 12);
  EXPECT_EQ(states.GetRemainDays(card), 12);
  Expires(2, -1);
  EXPECT_FALSE(states.IsNoAdsCardPurchased());
  // Once run out, it shows the full length again, not -1.
  EXPECT_EQ(states.GetRemainDays(card), 30);
  Expires(1, 5);
  EXPECT_TRUE(states.IsCardPurchased(1));
  EXPECT_FALSE(states.IsNoAdsCardPurchased());
}

TEST_F(MonthlyCards, AMissingAwardShowsNothing) {
  // Card 7 has an empty award list, so there is no first award to read.
  Get<GetMonthlyCardAwardDefineProtocolModel>().SetPackage({0, {{7, {}}}});
  EXPECT_EQ(Get<GetMonthlyCardAwardDefineProtocolModel>().GetFirstAwardNumber(7), 0);
}

}  // namespace
}  // namespace zandrel
