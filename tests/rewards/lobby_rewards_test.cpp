// The login awards, the gift box, the missed battle result, the holidays and the gift packs.
#include <gmock/gmock.h>

#include "battle/model/battle_award.h"
#include "devserver/battle/battle_awards.h"
#include "heroes/model/hero_skills.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "rewards/model/award_types.h"
#include "rewards/model/holiday_doubles.h"
#include "rewards/novice_login/novice_login_views.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using enum NoviceLoginAwardType;

// Both halves of the claim rule are covered: which awards must be taken first, and what becomes of
// claimed ones when the streak drops. The two states fed in differ only in their first number, 1
// and then 5.
TEST(LoginAwards, AreClaimedInOrderAndABrokenStreakTakesNothingBack) {
  using enum NoviceLoginAwardClaimState;
  NoviceLoginAwardProtocolModel model;
  // With no table loaded there is nothing left to claim, so an empty model answers true.
  EXPECT_TRUE(model.CheckHasClaimAllAward());
  model.SetPackage(GetNoviceLoginAwardDefineResultPackage{{{1}, {3}, {5}, {7}}, {{1}, {2}, {4}}});
  model.SetPackage(GetNoviceLoginAwardStateResultPackage{1, 3, 3, 2});
  // The entries before 5 are 1 and 3, both claimed, so nothing stands in its way. For 7 the
  // unclaimed 5 does, though it is still locked itself.
  EXPECT_FALSE(model.CheckHasUnClaimAwardBefore(5, Consecutive));
  EXPECT_TRUE(model.CheckHasUnClaimAwardBefore(7, Consecutive));
  EXPECT_TRUE(model.CheckHasUnClaimAwardBefore(4, Cumulative));
  // The streak is down to 1, yet the award for 3 stays claimed instead of going back to locked.
  EXPECT_EQ(model.GetClaimState(3, Consecutive), AlreadyClaim);
  EXPECT_EQ(model.GetClaimState(5, Consecutive), Locked);
  EXPECT_FALSE(model.CheckHasCanClaimButNotClaimYetAward());
  EXPECT_FALSE(model.CheckHasClaimAllAward());

  // A streak of 5 is enough to turn that award from Locked to CanClaim, the claims being the same
  // as before.
  model.SetPackage(GetNoviceLoginAwardStateResultPackage{5, 3, 3, 2});
  EXPECT_EQ(model.GetClaimState(5, Consecutive), CanClaim);
  EXPECT_TRUE(model.CheckHasCanClaimButNotClaimYetAward());
}

TEST(LoginAwards, TheBarStaysFullAfterTwoWeeks) {
  // Three days fill 0.2 and not 3/14, about 0.214, so the bar is no plain share of fourteen days.
  // The counts from 15 on check that the fill stops at 1.
  for (const auto& [days, fill] : {std::pair{0, 0.f}, {3, 0.2f}, {14, 1.f}, {15, 1.f}, {400, 1.f}})
    EXPECT_FLOAT_EQ(NoviceLoginAwardPanelView::GetConsecutiveFillAmount(days), fill) << days;
}

TEST(HolidayDoubles, ARankWithoutARowTakesTheHighestAndAnEmptyTableGivesNothing) {
  HolidayDoubleProtocolModel model;
  GetHolidayDoubleDefineResultPackage defines;
  // The rows are out of order and rank 2 is there twice on purpose: the first of the two answers,
  // with 20. Rank 7 takes the row of rank 3, the highest rank, though it is listed first. The
  // credits' table stays empty, so its lookup gives a count of 0.
  defines.DoubleTable.FlagDefines = {{3, 30}, {1, 10}, {2, 20}, {2, 21}};
  model.SetPackage(defines);
  EXPECT_EQ(model.GetFlagDataByArenaRank(2).TotalAwardCount, 20);
  EXPECT_EQ(model.GetFlagDataByArenaRank(7).TotalAwardCount, 30);
  EXPECT_EQ(model.GetCreditsDataByArenaRank(1).TotalAwardCount, 0);
}

class LobbyRewards : public LobbyTest {
 protected:
  // Replaces the player's whole list of unclaimed results with a single one. The client learns of
  // it at the next start, so a test restarts the game after this call.
  void LeaveOnServer(BattleResultType result) {
    Server().Player().State<devserver::BattleTally>().Unclaimed = {
        {.GameMode = static_cast<int>(GameMode::NormalGame), .BattleResult = static_cast<int>(result)}};
  }
};

TEST_F(LobbyRewards, ASecondDayUnlocksTheSecondAward) {
  // The second day's award is tapped first and turned down for its order. The refusal set up next
  // holds for one claim: the first tap on day one's award shows the error, and the same tap
  // afterwards pays.
  Play(R"(server clock 1d
          restart
          wait login_awards
          expect login_awards/streak_days "2"
          tap calendar/day_slot[1]/award_tile
          expect @PleaseClaimByOrder
          tap simple_dialog/confirm
          server refuse ClaimNoviceLoginAward -1
          tap calendar/day_slot[0]/award_tile
          expect @NoviceAwardClaimError
          tap simple_dialog/confirm
          tap calendar/day_slot[0]/award_tile
          tap item_reward/continue
          tap calendar/day_slot[1]/award_tile
          wait chest_burst)");
}

// A day claimed whose answer was lost once the server paid it shows claimed once the panel is confirmed: a tap on it
// again claims nothing, where it sent the claim again and was told that the award could not be claimed.
TEST_F(LobbyRewards, ALoginAwardClaimedWhoseAnswerWasLostShowsClaimed) {
  // The count at the end covers both taps: without it, a second claim that raised no dialog would
  // pass unnoticed.
  Play(R"(restart
          wait login_awards
          server lose ClaimNoviceLoginAward
          tap calendar/day_slot[0]/award_tile
          wait connection_failed
          tap connection_failed/confirm
          wait no connection_failed
          wait 1
          tap calendar/day_slot[0]/award_tile
          wait 1
          expect no simple_dialog
          server expect ClaimNoviceLoginAward 1)");
}

TEST_F(LobbyRewards, AGiftIsPerformedAndUnlistedThoughAPollComesBetween) {
  // The refused claim must show no award and leave the gift there to be claimed again. For the
  // second claim the list's answer is held back 12 seconds, and the wait of 13 lets it arrive
  // before the award is looked for.
  Play(R"(server gift Thanks Diamond:0:80
          tap gift_button
          server refuse ClaimGift
          tap gift/claim
          wait 0.5
          expect no item_reward
          server delay GetGiftBoxInfo 12
          tap gift/claim
          wait 13
          expect item_reward/amount "x80"
          tap item_reward/continue
          expect gift_box/empty_note)");
}

// A claim whose answer was lost once the server paid it: the list shows the gift gone and the bar its diamonds, and
// the claim left offers the other gift, which pays once.
TEST_F(LobbyRewards, AGiftClaimedWhoseAnswerWasLostShowsGoneAndPaid) {
  // The 180 is the 100 diamonds the player starts with and the lost claim's 80. The two claims
  // counted are one for each gift, so the lost one was not sent again.
  Play(R"(server gift Thanks Diamond:0:80
          server gift Again Diamond:0:5
          wait 11
          tap gift_button
          expect gift[1]
          server lose ClaimGift
          tap gift[0]/claim
          wait connection_failed
          tap connection_failed/confirm
          wait no gift[1]
          wait currency_bar/diamonds/"180" 5
          tap gift/claim
          expect item_reward/amount "x5"
          tap item_reward/continue
          expect gift_box/empty_note
          server expect ClaimGift 2)");
}

// A gift claimed while the player's folder can't be written is told as such, and once it can, Try Again shows what
// the server paid, once, on the currency bar too; so is one whose folder fills up as its awards play.
TEST_F(LobbyRewards, AGiftClaimedWhileTheFolderCantBeWrittenIsShownOnceItCan) {
  // The count of 1 shows that confirming the panel finishes the claim already paid and sends no
  // other.
  Play(R"(allow "Permission denied"
          server gift Thanks Diamond:0:80
          tap gift_button
          folder readonly
          tap gift/claim
          wait connection_failed/@CannotSaveTitle
          folder writable
          tap connection_failed/confirm
          wait no connection_failed
          expect item_reward/amount "x80"
          tap item_reward/continue
          expect gift_box/empty_note
          server expect ClaimGift 1
          tap gift_box/close
          wait currency_bar/diamonds/"180")");
  // Here the folder fails between two awards of one gift: the 5 diamonds have been shown, the 7
  // credits have not. After the retry only the 7 is still to come. The count of 2 includes the
  // first gift's claim.
  Play(R"(server gift Again Diamond:0:5 Credit:0:7
          wait 11
          tap gift_button
          tap gift/claim
          expect item_reward/amount "x5"
          folder readonly
          tap item_reward/continue
          wait connection_failed/@CannotSaveTitle
          folder writable
          tap connection_failed/confirm
          wait no connection_failed
          expect item_reward/amount "x7"
          tap item_reward/continue
          expect gift_box/empty_note
          server expect ClaimGift 2)");
}

TEST_F(LobbyRewards, AMissedResultIsShownOnceUnlessItWasALoss) {
  LeaveOnServer(BattleResultType::Draw);
  Play("restart\nwait missed_result/draw");
  // Leaving the result makes the client ask for the chest slots again; the short wait gives that
  // request time to go out.
  EXPECT_THAT(CallsDuring([&] { Play("tap missed_result/exit\nwait 0.2"); }), testing::Contains("GetChestSlotInfo"));

  // The loss is put in place of the draw, so the restart has a result to find and must still show
  // no panel.
  LeaveOnServer(BattleResultType::Lose);
  Restart();
  Play("expect no missed_result");
}

TEST_F(LobbyRewards, ADrawPackShowsAllThatItMayPayWithEqualChances) {
  const AwardDefine draw = MakeAward(CommonAwardType::DrawHero, 7, 1);
  const int hero = static_cast<int>(CommonAwardType::Hero);
  // The third hero's last number is 2, but it does not weigh in the draw: its chance is 1 in 3,
  // shown as 33.3%, where a weight would give 2 in 4, or 50%.
  Get<GetDrawingPacketDefineProtocolModel>().SetPackage({{7, {{hero, 10011, 1}, {hero, 10012, 1}, {hero, 41001, 2}}}});
  // Pack 5 is under two schedules, and schedule 2 has two entries, the first without packs. The
  // lookup has to match both numbers and go on past the empty entry to reach the draw.
  Get<GetEventGiftPackDefineProtocolModel>().SetPackage({{{{.ScheduleID = 1}, {{{.ID = 5}}}},
                                                          {{.ScheduleID = 2}, {}},
                                                          {{.ScheduleID = 2}, {{{.ID = 5, .Awards = {draw}}}}}}});
  const std::vector<AwardDefine> awards = Get<GiftPackAwardParser>().GetPackAwards(GiftPackType::Event, 5, 2);

  const auto& builder = Get<GiftPackContentBuilder>();
  // The pack holds one award, but its content lists the three heroes that the draw may give.
  EXPECT_EQ(Count(builder.BuildPackContent(awards)), 3);
  const auto chances = builder.BuildDialogProbabilityViews(awards);
  ASSERT_EQ(Count(chances), 3);
  EXPECT_EQ(TextOf(*chances[2]->Find("chance")), "33.3%");
  // An award that is no draw has no chances to show, so the list is empty.
  EXPECT_TRUE(builder.BuildDialogProbabilityViews({MakeAward(CommonAwardType::Credit, 0, 1)}).empty());

  // Schedule 3 has no entry: the parser logs an error, allowed here before the call, and returns
  // an empty list.
  driver_.AllowError("Cannot find EventPackDefine");
  EXPECT_TRUE(Get<GiftPackAwardParser>().GetPackAwards(GiftPackType::Event, 5, 3).empty());
}

}  // namespace
}  // namespace zandrel
