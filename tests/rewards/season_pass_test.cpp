/*
 * Checks the season pass from two sides: what the game works out from the road and the player's
 * standing, and what the development server accepts. The first fixture mostly fills the protocol
 * models by hand and then asks the parser or the models. The second sends commands and edits the
 * player's pass between them, which puts a test at a late level without playing up to it. State
 * carries over from step to step inside a test, so the order of the steps matters. A Result of 0
 * means that the server took the request.
 */
#include "rewards/model/season_pass.h"

#include <fstream>

#include "app/model/purchase_records.h"
#include "devserver/app/wallet.h"
#include "devserver/core/extreme_values.h"
#include "devserver/rewards/season_pass.h"
#include "framework/files/files.h"
#include "rewards/model/award_content.h"
#include "tests/rewards/season_pass_fixtures.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using devserver::Fault;
using devserver::kNormalLevels;
using devserver::SeasonPassState;

using Standing = SeasonPassStanding;

class SeasonPassRules : public ServerTest {
 protected:
  // Replaces the free and the premium rows together, so no row of an earlier road stays behind.
  // Levels count from 0: Road(30, 10) ends at level 39.
  void Road(int normal, int premium, bool overflow = false) {
    const SeasonPassRoad road(normal, premium, overflow);
    Define().SetPackage(road.Rows);
    Define().SetPackage(road.PremiumRows);
  }

  // One standing feeds two models, the player's progress and the season's openings. Setting both
  // from the same value keeps them in step.
  void Stand(const Standing& at) {
    Get<GetSeasonPassInfoProtocolModel>().SetReceivedProtocolPackage(at.Info());
    Get<GetCurrentSeasonPassInfoProtocolModel>().SetPackage(at.Season());
  }

  // No reference is kept here, so a helper called after NewScene() asks whatever kernel_ points to
  // by then.
  template <class T>
  T& Get() {
    return kernel_->Get<T>();
  }
  GetSeasonPassDefineProtocolModel& Define() { return Get<GetSeasonPassDefineProtocolModel>(); }
  const SeasonPassInfoParser& Rules() { return Get<SeasonPassInfoParser>(); }
};

TEST_F(SeasonPassRules, TheRoadIsSortedByLevelAndEndsAtItsLastPremiumLevel) {
  // The rows come in out of order and with level 1 twice. Sorting must keep both rows of level 1
  // in their given order, so position 1 holds 10 and position 2 holds 11.
  Define().SetPackage(GetSeasonPassDefineResultPackage{
      {{.Level = 1, .NormalAwardNum = 10}, {.Level = 0, .NormalAwardNum = 1}, {.Level = 1, .NormalAwardNum = 11}}});
  Define().SetPackage(GetSeasonPassPremiumDefineResultPackage{
      {{.Level = 4, .RequiredExp = 40, .AwardNum = 4}, {.Level = 3, .RequiredExp = 30, .AwardNum = 3}}, {}});
  EXPECT_EQ(Define().GetContent(0, false).Count, 1);
  EXPECT_EQ(Define().GetContent(1, false).Count, 10);
  EXPECT_EQ(Define().GetContent(2, false).Count, 11);
  EXPECT_EQ(Define().GetContent(3, true).Count, 3);
  EXPECT_EQ(Define().GetContent(3, false).Count, 3);
  EXPECT_EQ(Define().GetRequiredExpByLevel(4), 40);
  EXPECT_EQ(Define().GetRequiredExpByLevel(5), 0);

  // Without premium rows the earlier ones must be gone: level 3 asked for 30 before and now gives
  // 0, the answer for a level past the end.
  Road(3, 0);
  EXPECT_EQ(Define().GetTotalAwardAmount(), 3);
  EXPECT_EQ(Define().GetRequiredExpByLevel(3), 0);
}

TEST_F(SeasonPassRules, TheTopOfTheRoadShowsMaxAndCollectsGoldOnlyWithTheOverflow) {
  Road(30, 10);
  // One level below the top the bar still counts: 4 of 10 is 0.4, and the next level is 39.
  Stand({.Level = 38, .Exp = 4});
  EXPECT_EQ(Rules().GetExpProgressText(), "4 / 10");
  EXPECT_EQ(Rules().GetNextLvMessage(), "39");
  EXPECT_FLOAT_EQ(Rules().GetExpProgress(), 0.4f);
  Stand({.Level = 39, .Exp = 4});
  EXPECT_EQ(Rules().GetExpProgressText(), "MAX");
  EXPECT_EQ(Rules().GetNextLvMessage(), "MAX");
  EXPECT_FLOAT_EQ(Rules().GetExpProgress(), 1);
  EXPECT_FALSE(Rules().IsCollectingGold());
  // Only the road is replaced. The player still stands at level 39, so the overflow flag alone
  // turns the gold on.
  Road(30, 10, true);
  EXPECT_TRUE(Rules().IsCollectingGold());
  EXPECT_FLOAT_EQ(Rules().GetExpProgressByCurExpLevel(5, 30), 1);
}

TEST_F(SeasonPassRules, AnUnclaimedAwardWaitsWithinTheTicketOrTheOpenings) {
  Road(30, 10);
  struct Case {
    Standing At;
    bool Waits;
  };
  // In the first two cases slot 4 is the last one open, so level 10 does not help: with 4 claimed
  // nothing waits, with 3 claimed slot 4 does. Premium slots past 35 count for tier 2 but not for
  // tier 1. In the fifth case ticket slot 12 is left, and in the last one the previous season's
  // gold is enough by itself.
  for (const auto& [at, waits] : {
           Case{{.Level = 10, .OpenSlot = 4, .Normal = 4}, false},
           Case{{.Level = 10, .OpenSlot = 4, .Normal = 3}, true},
           Case{{.Tier = 1, .Level = 40, .Normal = 29, .Ticket = 29, .Premium = 35}, false},
           Case{{.Tier = 2, .Level = 40, .Normal = 29, .Ticket = 29, .Premium = 35}, true},
           Case{{.Tier = 1, .Level = 12, .Normal = 12, .Ticket = 11}, true},
           Case{{.Level = 0, .Normal = 0, .PreviousGold = 300}, true},
       }) {
    Stand(at);
    EXPECT_EQ(Rules().HasUnclaimedAward(), waits) << at.Tier << " " << at.Level << " " << at.Normal;
  }
}

TEST_F(SeasonPassRules, ATicketIsTheStoresGoodsOfItsStep) {
  // From no ticket, steps 1 and 2 are goods 1 and 2. A player who holds tier 1 gets goods 3,
  // whichever tier is asked for.
  for (const auto& [current, bought, goods] : {std::tuple{0, 1, 1}, {0, 2, 2}, {1, 2, 3}, {1, 1, 3}}) {
    EXPECT_EQ(Rules().GetTicketIAPGoodsId(current, bought), goods) << current << bought;
  }
  // The capture starts after the valid steps, so the one line it holds belongs to the step from 2
  // to 2, which falls back to goods 1.
  LogCapture fatal(LogLevelEnum::Fatal);
  EXPECT_EQ(Rules().GetTicketIAPGoodsId(2, 2), 1);
  EXPECT_EQ(fatal.Lines().size(), 1u);
}

TEST_F(SeasonPassRules, LevelsTakeTheFrameOfTheirBand) {
  const SeasonPassLevelSettingTable bands(
      {{0, 9, Sprite("icon/crown")}, {10, 19, Sprite("icon/laurels")}, {20, 29, {}}});
  EXPECT_EQ(bands.GetSeasonPassLevelFrame(15).Key(), "icon/laurels");
  // The next start is the first level of the following band, so 5 gives 10. The last band has none
  // after it, so 25 gives its end, 29, and so does 40, beyond all bands.
  for (const auto& [level, next] : {std::pair{5, 10}, {15, 20}, {25, 29}, {40, 29}}) {
    EXPECT_EQ(bands.GetNextStartingLevel(level), next) << level;
  }
  LogCapture warnings;
  EXPECT_FALSE(bands.GetSeasonPassLevelFrame(30));
  EXPECT_EQ(warnings.Lines().size(), 1u);
}

TEST_F(SeasonPassRules, ThePremiumRoadIsKeptWithItsOverflowOnButAFileSaysWhatItHolds) {
  // The first request is answered with the server's zero extreme, and the overflow must be on all
  // the same.
  server_.SetFault("GetSeasonPassPremiumDefine", {Fault::Kind::Extreme, static_cast<double>(devserver::Extreme::Zero)});
  ASSERT_TRUE(RunStep<GetSeasonPassPremiumDefineQueueCommand>());
  EXPECT_TRUE(Define().IsOverflowEnable());

  const std::string path = AccountDataPath("Protocol/GetSeasonPassPremiumDefine.txt");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the new scene reads it.
  std::ofstream(path) << R"({"Items":[{"PremiumDefines":[],"OverflowDefine":{"Enabled":false}}]})"
                      << "\n";
  NewScene();
  auto& define = Get<GetSeasonPassPremiumDefineQueueCommand>();
  define.ExecuteWithTryLoadFileFirst();
  server_.Settle();
  EXPECT_FALSE(Define().IsOverflowEnable());
  // The one request is that of the first step. The second load took its answer from the file.
  EXPECT_EQ(CountRequests("GetSeasonPassPremiumDefine"), 1);
}

// The server's side: what a new season starts from, and which claims it takes.
class SeasonPassServer : public ServerTest {
 protected:
  // Returns the live state by reference, so a test can write to it and the next command sees the
  // change.
  SeasonPassState& Pass() { return devserver::CurrentPass(player_); }

  int Claim(bool isTicket, int slot) {
    return Call<ClaimPassAwardCommand>({.IsTicketAward = isTicket, .ClaimSlot = slot}).Result;
  }
  int ClaimPremium(int slot) { return Call<ClaimPremiumPassAwardCommand>({.ClaimSlot = slot}).Result; }
};

TEST_F(SeasonPassServer, ASeasonStartsWithNothingClaimedAndItsLevelsOpenDayByDay) {
  const SeasonPassInfo info = Call<GetSeasonPassInfoCommand>();
  EXPECT_EQ(info.ClaimNormalSlot, -1);
  EXPECT_EQ(info.ClaimTicketSlot, -1);
  // The premium track starts as if the last free level were claimed, which makes kNormalLevels its
  // first claim.
  EXPECT_EQ(info.PremiumAwardSlot, kNormalLevels - 1);
  const auto season = Call<GetCurrentSeasonPassInfoCommand>();
  EXPECT_FALSE(season.NextOpenDate.empty());
  EXPECT_LT(season.NextOpenDate, season.NextSeasonDate);
  Wait(86400);
  EXPECT_EQ(Call<GetCurrentSeasonPassInfoCommand>().OpenSlot, season.OpenSlot + 1);
}

TEST_F(SeasonPassServer, ClaimsGoInOrderWithinTheLevelTheTicketAndTheOpenings) {
  Pass().Level = 35;
  const int open = Call<GetCurrentSeasonPassInfoCommand>().OpenSlot;
  EXPECT_NE(Claim(true, 0), 0);   // No ticket.
  EXPECT_NE(Claim(false, 1), 0);  // Not the next.
  EXPECT_EQ(Claim(false, 0), 0);
  // Slot open + 1 is now the next in order and within level 35, so the opening is what refuses it.
  // With tier 1 the same claim passes.
  Pass().ClaimNormalSlot = open;
  EXPECT_NE(Claim(false, open + 1), 0);  // Not open yet.
  Pass().Tier = 1;
  EXPECT_EQ(Claim(false, open + 1), 0);
  EXPECT_EQ(Claim(true, 0), 0);
  EXPECT_NE(ClaimPremium(kNormalLevels), 0);  // The premium ticket, and every free and ticket reward first.
  // The right side is built before the assignment, so the season is read from the old state and
  // kept. Ticket slot 28 leaves one ticket reward unclaimed, which holds back the premium track
  // until it is 29.
  Pass() = {.Season = Pass().Season, .Level = 35, .Tier = 2, .ClaimNormalSlot = 29, .ClaimTicketSlot = 28};
  EXPECT_NE(ClaimPremium(kNormalLevels), 0);
  Pass().ClaimTicketSlot = 29;
  EXPECT_NE(ClaimPremium(0), 0);
  EXPECT_EQ(ClaimPremium(kNormalLevels), 0);
  EXPECT_EQ(Pass().PremiumAwardSlot, kNormalLevels);
  // The level is lowered so that the next slot in order lies one above it.
  Pass().Level = kNormalLevels;
  EXPECT_NE(ClaimPremium(kNormalLevels + 1), 0);  // Beyond the level.
}

// On a road of ten levels, the eleventh is the first premium one, which no claim of the free or ticket track takes.
TEST_F(SeasonPassServer, AShortRoadsFreeAndTicketClaimsEndWithItsFreeLevels) {
  server_.RunScriptCommand("season-road", {"10", "3"});
  // Level 12 and tier 2 would allow slot 10, and it is next on all three tracks. What decides is
  // that the free levels are 0 to 9.
  Pass() = {.Season = Pass().Season,
            .Level = 12,
            .Tier = 2,
            .ClaimNormalSlot = 9,
            .ClaimTicketSlot = 9,
            .PremiumAwardSlot = 9};
  EXPECT_NE(Claim(false, 10), 0);
  EXPECT_NE(Claim(true, 10), 0);
  EXPECT_EQ(ClaimPremium(10), 0);
}

TEST_F(SeasonPassServer, ABoughtLevelCostsItsPriceAndNeedsThePremiumTicketPastTheFreeLevels) {
  player_.State<devserver::Wallet>().Diamonds = 1000;
  EXPECT_EQ(Call<PurchasePassLevelCommand>().Result, 0);
  EXPECT_EQ(Pass().Level, 1);
  EXPECT_EQ(player_.State<devserver::Wallet>().Diamonds, 960);
  // The next level is the first premium one. 960 diamonds are left, so the refusal is about the
  // ticket. Below, the ticket is there and the diamonds are not, which gives 2 and leaves the
  // level alone.
  Pass().Level = kNormalLevels - 1;
  Pass().Tier = 1;
  EXPECT_NE(Call<PurchasePassLevelCommand>().Result, 0);
  Pass().Tier = 2;
  player_.State<devserver::Wallet>().Diamonds = 0;
  EXPECT_EQ(Call<PurchasePassLevelCommand>().Result, 2);
  EXPECT_EQ(Pass().Level, kNormalLevels - 1);
}

TEST_F(SeasonPassServer, OverflowGoldStopsAtItsLimitAndComesBackInTheNextSeason) {
  Pass().Level = 39;
  EXPECT_EQ(devserver::AddSeasonPassFlags(player_, 500), 500);
  EXPECT_EQ(Pass().Gold, 0);  // Only with the premium ticket.
  Pass().Tier = 2;
  // Of the 45 flags, 40 turn into 200 gold and 5 stay as Exp. At that rate the 5000 flags below
  // would give far more than 1000, where the gold stops.
  devserver::AddSeasonPassFlags(player_, 45);
  EXPECT_EQ(Pass().Gold, 200);
  EXPECT_EQ(Pass().Exp, 5);
  devserver::AddSeasonPassFlags(player_, 5000);
  EXPECT_EQ(Pass().Gold, 1000);
  EXPECT_EQ(Call<ClaimSeasonPassOverflowCurrencyCommand>().Result, 2);

  // Forty days pass the end of the season. The gold moves to the previous season's account, where
  // it can be claimed once. During its own season the claim gives 2.
  Wait(40 * 86400);
  const SeasonPassInfo info = Call<GetSeasonPassInfoCommand>();
  EXPECT_EQ(info.Level, 0);
  EXPECT_EQ(info.TicketLevel, 0);
  EXPECT_EQ(info.PreviousCollectCurrency.AwardNumber, 1000);
  const int credits = player_.State<devserver::Wallet>().Credits;
  EXPECT_EQ(Call<ClaimSeasonPassOverflowCurrencyCommand>().Result, 0);
  EXPECT_EQ(player_.State<devserver::Wallet>().Credits, credits + 1000);
  EXPECT_EQ(Call<ClaimSeasonPassOverflowCurrencyCommand>().Result, 2);
}

TEST_F(SeasonPassServer, TicketsArePaidInVouchersStepByStep) {
  const auto buy = [&](int tier) {
    return Call<PurchasePassTicketCommand>({.TicketTier = tier, .Payload = "Voucher"}).Result;
  };
  // Exactly the price of the first ticket and of the upgrade, so a balance of 0 at the end shows
  // that both were charged and the refused second purchase was not.
  player_.State<devserver::Wallet>().Vouchers = 899 + 399;
  EXPECT_EQ(buy(1), 0);
  EXPECT_EQ(Pass().Tier, 1);
  EXPECT_NE(buy(1), 0);  // Held already.
  EXPECT_EQ(buy(2), 0);  // The upgrade's price.
  EXPECT_EQ(Pass().Tier, 2);
  EXPECT_EQ(player_.State<devserver::Wallet>().Vouchers, 0);
  EXPECT_NE(buy(2), 0);
  EXPECT_EQ(ResumePurchaseDefineModel::BuildSeasonPassDefine(2, 3).GoodsType, 2);
}

TEST_F(SeasonPassServer, FlagsClimbTheRoadLevelByLevel) {
  // Level 0 takes 5 flags and level 1 takes 6, so 2 are left over at level 2.
  devserver::AddSeasonPassFlags(player_, 5 + 6 + 2);
  EXPECT_EQ(Pass().Level, 2);
  EXPECT_EQ(Pass().Exp, 2);
}

}  // namespace
}  // namespace zandrel
