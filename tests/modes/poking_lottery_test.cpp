// The poking lottery: its bar and milestones, the cards' awards, the grid, the define kept on the device, and the local
// server's rounds.
#include <gmock/gmock.h>

#include <algorithm>

#include "app/model/server_dates.h"
#include "devserver/app/wallet.h"
#include "devserver/modes/coin_event/coin_event.h"
#include "driver/journeys.h"
#include "framework/view/view_factory.h"
#include "modes/coin_event/model/poking_lottery.h"
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"
#include "modes/coin_event/poking_lottery/poking_lottery_views.h"
#include "offers/model/event_buttons.h"
#include "rewards/widgets/flying_resources.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

// Draws between two milestones fill a share in proportion: 25 against 10, 20 and 30 is two full
// thirds and half of the last, 5/6. Beyond the last target the bar stays at 1, and without targets
// it is 0.
TEST(PokingLottery, EachMilestoneOwnsAnEqualShareOfTheBar) {
  const std::vector<int> targets{10, 20, 30};
  for (const auto& [draws, progress] :
       {std::pair{0, 0.f}, {5, 1.f / 6}, {10, 1.f / 3}, {15, 0.5f}, {25, 5.f / 6}, {30, 1.f}, {99, 1.f}})
    EXPECT_NEAR(PokingLotteryDrawCountParser::Progress(targets, draws), progress, 1e-6) << draws;
  EXPECT_EQ(PokingLotteryDrawCountParser::Progress({}, 5), 0.f);
}

// Cards of 100 by 150 with gaps of 10 and 20 stand 110 apart across and 170 apart down. Four
// columns centred on 0 begin at -1.5 * 110 = -165; index 19 is column 3 of row 4, so 165 and -680.
// The rewards follow the same rule: three of width 80 with gaps of 10 stand 90 apart around 0.
TEST(PokingLottery, TheGridRunsLeftToRightThenDownAndTheRowIsCentred) {
  for (const auto& [index, x, y] :
       {std::tuple{0, -165.f, 0.f}, {4, -165.f, -170.f}, {5, -55.f, -170.f}, {19, 165.f, -680.f}}) {
    const Vec2 place = PokingLotteryLayout::CardPosition(index, 0, {100, 150}, {10, 20}, 4);
    EXPECT_FLOAT_EQ(place.x, x) << index;
    EXPECT_FLOAT_EQ(place.y, y) << index;
  }
  for (const auto& [index, x] : {std::pair{0, -90.f}, {1, 0.f}, {2, 90.f}})
    EXPECT_FLOAT_EQ(PokingLotteryLayout::RewardX(index, 3, 0, 80, 10), x) << index;
}

// A chest shows its own id with number 1. The epic hero keeps the card's type and takes the number
// from the first award, but not its item: item 9 comes out as 0.
TEST(PokingLottery, AFlippedCardShowsTheChestOrTheFirstAward) {
  const AwardDefine chest =
      PokingLotteryBuilder::ConverToFlipCardRewardData({.ChestID = 2001, .AwardType = CommonAwardType::Chest});
  EXPECT_EQ(chest.AwardType, static_cast<int>(CommonAwardType::Chest));
  EXPECT_EQ(chest.AwardItemID, 2001);
  EXPECT_EQ(chest.AwardNumber, 1);
  const AwardDefine hero = PokingLotteryBuilder::ConverToFlipCardRewardData(
      {.AwardType = CommonAwardType::EpicHero,
       .Awards = {{.AwardType = static_cast<int>(CommonAwardType::Hero), .AwardItemID = 9, .AwardNumber = 3}}});
  EXPECT_EQ(hero.AwardType, static_cast<int>(CommonAwardType::EpicHero));
  EXPECT_EQ(hero.AwardItemID, 0);
  EXPECT_EQ(hero.AwardNumber, 3);
  EXPECT_EQ(PokingLotteryBuilder::ConverToFlipCardRewardData({.Awards = {{.AwardNumber = 40}}}).AwardNumber, 40);
}

class PokingLotteryInLobby : public LobbyTest {
 protected:
  // Puts a define into the model without the server. A milestone's award number equals its target,
  // and cards 7 and 8 get two rows with different numbers, so a check can tell from the number
  // which row was used.
  void SetDefine(std::vector<int> targets) {
    GetPokingAwardDefineResultPackage define;
    for (const int target : targets) define.DrawCountAwardDefines.push_back({target, {.AwardNumber = target}});
    define.PokingAwardDefines = {{true, 7, false, {.AwardNumber = 70}},
                                 {false, 7, false, {.AwardNumber = 71}},
                                 {true, 8, false, {.AwardNumber = 80}},
                                 {false, 8, false, {.AwardNumber = 81}}};
    Get<GetPokingAwardDefineTxtModel>().SetPackage(define);
  }
};

// ClaimedDrawCountAwardID holds a milestone's target, not its position: 20 marks both 10 and 20 as
// claimed. With 25 draws the next index is then 2, although that milestone is still locked, so
// HasReward() is what tells whether something can be collected now.
TEST_F(PokingLotteryInLobby, MilestonesAreClaimedInOrderUntilNoneIsLeft) {
  using enum NoviceLoginAwardClaimState;
  SetDefine({10, 20, 30});
  auto& info = Get<GetPokingLotteryDrawInfoProtocolModel>();
  const auto& parser = Get<PokingLotteryDrawCountParser>();
  const auto states = [&] {
    std::vector<NoviceLoginAwardClaimState> all;
    for (const auto& reward : parser.BuildDrawCountData().Rewards) all.push_back(reward.ClaimState);
    return all;
  };
  info.SetPackage({.DrawCount = 25, .ClaimedDrawCountAwardID = 0});
  EXPECT_THAT(states(), testing::ElementsAre(CanClaim, CanClaim, Locked));
  EXPECT_TRUE(parser.HasReward());
  EXPECT_EQ(parser.GetCanClaimDrawCountIndex_(), 0);
  info.SetPackage({.DrawCount = 25, .ClaimedDrawCountAwardID = 20});
  EXPECT_THAT(states(), testing::ElementsAre(AlreadyClaim, AlreadyClaim, Locked));
  EXPECT_FALSE(parser.HasReward());
  EXPECT_EQ(parser.GetCanClaimDrawCountIndex_(), 2);
  EXPECT_TRUE(parser.IsDrawCountRewardByOrder(2));
  EXPECT_FALSE(parser.IsDrawCountRewardByOrder(1));
  info.SetPackage({.DrawCount = 35, .ClaimedDrawCountAwardID = 30});
  EXPECT_EQ(parser.GetCanClaimDrawCountIndex_(), std::nullopt) << "all claimed: no index, and no throw";
  EXPECT_FALSE(parser.HasReward());
}

TEST_F(PokingLotteryInLobby, ACardOnceDrawnInTheEventShowsItsBetterAward) {
  // Card 9 has no row in the define; looking it up logs this error, and the driver has to be told
  // to expect it.
  driver_.AllowError("Not Found PokingAwardDefine");
  SetDefine({10});
  // Card 7 is listed as drawn in the event, so its second row applies and gives 71; card 8 isn't,
  // and keeps the first row's 80.
  Get<GetPokingLotteryDrawInfoProtocolModel>().SetPackage(
      {.SpecialAwards = {7, 8, 9}, .DrawnAwards = {{.SlotID = 3, .PokingID = 7}}, .DrawnPokingIDs = {7}});
  const auto& builder = Get<PokingLotteryBuilder>();
  EXPECT_EQ(builder.GetReward_(7).AwardNumber, 71);
  EXPECT_EQ(builder.GetReward_(8).AwardNumber, 80);
  EXPECT_EQ(builder.GetReward_(9).AwardNumber, 70) << "an unknown id shows the first award";
  EXPECT_EQ(builder.GetDrawnRewardCardDatas().at(0).CardIndex, 3);
  EXPECT_EQ(std::ssize(builder.GetSpecialRewards()), 3);
}

TEST_F(PokingLotteryInLobby, TheDefineIsFetchedAgainOnlyWhenTheEventsDatesMove) {
  auto& record = Get<GetPokingAwardDefineTxtModel>();
  SetDefine({10});
  EXPECT_TRUE(record.IsNeedGetDefine()) << "a define fetched in this scene is not one read from the file";
  // From here on the define counts as one read from the file, and it holds as long as the event's
  // dates stay the same.
  record.WriteDefaultData();
  EXPECT_FALSE(record.IsNeedGetDefine());
  Play("server event-button poking icon-cards GamePage ToPokingLottery 600");
  // The moved dates reach the client with this fetch of the event buttons; the short wait lets the
  // answer arrive before the check.
  Get<GetEventButtonDefineQueueCommand>().Execute();
  Play("wait 0.5");
  EXPECT_TRUE(record.IsNeedGetDefine());
  record.ForceUpdate();
  EXPECT_FALSE(LocalFile("GetPokingAwardDefineRecord.txt").CheckFileIsExist());
}

TEST_F(PokingLotteryInLobby, AnUnreadableRecordIsLoggedAndFetchedAgain) {
  driver_.AllowError("Cannot analyze GetPokingAwardDefineRecord.txt file.");
  driver_.AllowError("JSON: syntax error");
  auto& record = Get<GetPokingAwardDefineTxtModel>();
  SetDefine({10});
  LocalFile("GetPokingAwardDefineRecord.txt").WriteLines({"{not json"});
  record.WriteDefaultData();
  EXPECT_TRUE(record.IsNeedGetDefine());
  Play(R"(expect log "Cannot analyze GetPokingAwardDefineRecord.txt file.")");
}

// The draw info must be of the event that the carousel shows.
TEST_F(PokingLotteryInLobby, ADrawInfoOfOtherDatesFailsTheCheck) {
  const EventButtonDefine button = Get<GetEventButtonDefineProtocolModel>().GetDefine(ObtainWayType::ToPokingLottery);
  auto& info = Get<GetPokingLotteryDrawInfoProtocolModel>();
  info.SetPackage({.StartDate = button.StartDate, .EndDate = button.EndDate, .SpecialAwards = {1}});
  EXPECT_NO_THROW(info.CheckIsDataValid());
  // The start still matches and the end alone differs, so one wrong date is enough to fail.
  info.SetPackage({.StartDate = button.StartDate, .EndDate = "2000-01-01T00:00:00", .SpecialAwards = {1}});
  EXPECT_THROW(info.CheckIsDataValid(), std::exception);
}

// A lost draw or claim leaves the cards and the milestones live.
TEST_F(PokingLotteryInLobby, ALostDrawOrClaimGivesTheActionsBack) {
  Play(R"(server poking draws 6
          server balance EventCoin 50)");
  Restart();
  Get<PokingLotteryFacade>().OpenPanel();
  // The draw and the claim are each made to fail once and the error is confirmed. The enabled exit
  // shows that the panel is no longer blocked, and the last tap goes further: the same card that
  // failed before can be drawn after all.
  Play(R"(wait poking_card[3]
          server fail DrawPokingLotteryAward
          tap poking_card[3]
          wait connection_failed
          tap connection_failed/confirm
          wait no connection_failed
          expect poking_lottery/exit enabled
          server fail ClaimPokingDrawCountAward
          tap lottery_milestone[0]
          wait connection_failed
          tap connection_failed/confirm
          wait no connection_failed
          expect poking_lottery/exit enabled
          tap poking_card[3]
          wait 3
          expect poking_card[3]/uncovered)");
}

// A card that shows its award is drawn for the round: a tap on it sends nothing.
TEST_F(PokingLotteryInLobby, ACardDrawnThisRoundCannotBePokedAgain) {
  Play(R"(server poking draws 6
          server balance EventCoin 50)");
  Restart();
  Get<PokingLotteryFacade>().OpenPanel();
  Play("wait poking_card[3]\ntap poking_card[3]\nwait 3\nexpect poking_card[3]/uncovered");
  driver_.RunFile(JourneyPath("parts/play-awards.drive"));
  const std::vector<std::string> calls = CallsDuring([&] { Play("tap at poking_card[3]\nwait 1"); });
  EXPECT_EQ(std::ranges::count(calls, "DrawPokingLotteryAward"), 0);
  // Card 4 still offers a draw, so the missing request is due to card 3 and not to a panel that is
  // blocked as a whole.
  Play("expect poking_card[3]/uncovered\nexpect poking_card[4]/draw");
}

// What a card brings flies to a counter of its own, which shows over the panel's top; none covers the time left.
TEST_F(PokingLotteryInLobby, NoCounterOfAFlightCoversTheTimeLeft) {
  Get<PokingLotteryFacade>().OpenPanel();
  Play("wait poking_lottery/remain_time/time");
  const Rect timer = driver_.WaitFor("poking_lottery/remain_time").Rect().WorldRect();
  PerformFlyingResourceView& flights = Get<ILazyViewFactory<PerformFlyingResourceView>>().View();
  using enum FlyingResourceType;
  for (const FlyingResourceType type :
       {Credit, Diamond, Materia, HonorCoin, SkinCoin, EventCoin, EventCoin2, Voucher, EvoCoin, CountryEventCoin}) {
    flights.PlayFlyingResource(
        {.NeedAppearSlotAnim = true, .ResourceType = type, .StartNumber = 1, .TargetNumber = 9, .FlyItemAmount = 8});
    // The overlap is measured one second into the flight, and the two further seconds below keep
    // one kind's flight apart from the next.
    Play("wait 1");
    for (const Object* flight : flights.GetObject().Children()) {
      const Object* counter = flight->Find("target/counter");
      ASSERT_TRUE(counter);
      // An overlap needs both sides of the shared area to be above 0, so touching edges pass, as
      // does a counter that isn't active.
      const Vec2 shared = counter->Rect().WorldRect().Intersect(timer).Size();
      EXPECT_FALSE(counter->IsActiveInHierarchy() && shared.x > 0 && shared.y > 0) << EnumName(type);
    }
    Play("wait 2");
  }
}

class PokingLotteryServer : public ServerTest {
 protected:
  devserver::Wallet& Wallet() { return player_.State<devserver::Wallet>(); }
};

TEST_F(PokingLotteryServer, ASpecialRewardEndsTheRoundAndACardIsPokedOnce) {
  const auto info = Call<GetPokingLotteryDrawInfoCommand>();
  ASSERT_FALSE(info.SpecialAwards.empty());
  // Pays for three draws: cards 4, 7 and 0 succeed and card 1 finds no coins. The two refused
  // draws in between must therefore cost nothing.
  Wallet().Add(CurrencyType::EventCoin, info.DrawSpentCoins * 3);
  const auto first = Call<DrawPokingLotteryAwardCommand>({.SlotID = 4});
  ASSERT_EQ(first.Result, DrawPokingLotteryAwardResult::Succeed);
  // A special reward here would end the round, and card 4 would no longer be taken for the check
  // that follows.
  ASSERT_FALSE(first.IsSpecialAward);
  EXPECT_NE(Call<DrawPokingLotteryAwardCommand>({.SlotID = 4}).Result, DrawPokingLotteryAwardResult::Succeed);
  EXPECT_NE(Call<DrawPokingLotteryAwardCommand>({.SlotID = 20}).Result, DrawPokingLotteryAwardResult::Succeed);
  EXPECT_EQ(Call<GetPokingLotteryDrawInfoCommand>().DrawnAwards.at(0).SlotID, 4);

  server_.RunScriptCommand("poking", {"special"});
  const auto special = Call<DrawPokingLotteryAwardCommand>({.SlotID = 7});
  ASSERT_EQ(special.Result, DrawPokingLotteryAwardResult::Succeed);
  EXPECT_TRUE(special.IsSpecialAward);
  const auto next = Call<GetPokingLotteryDrawInfoCommand>();
  // The special reward opens a new round with an empty board, but the draw count runs on over
  // rounds; at 2 it also shows that refusals aren't counted.
  EXPECT_TRUE(next.DrawnAwards.empty());
  EXPECT_EQ(next.DrawCount, 2);
  EXPECT_EQ(Call<DrawPokingLotteryAwardCommand>({.SlotID = 0}).Result, DrawPokingLotteryAwardResult::Succeed);
  EXPECT_EQ(Call<DrawPokingLotteryAwardCommand>({.SlotID = 1}).Result,
            DrawPokingLotteryAwardResult::EventCoinNotEnough);
}

// The board reads a card's award from the define by the draw info's ids; that must be the award that the draw paid, in
// the round it is drawn and after an earlier round drew it, and a special reward pays what its row showed.
TEST_F(PokingLotteryInLobby, TheBoardShowsWhatEachDrawPaid) {
  const auto same = [](const AwardDefine& a, const AwardDefine& b) {
    return a.AwardType == b.AwardType && a.AwardItemID == b.AwardItemID && a.AwardNumber == b.AwardNumber;
  };
  // The answer starts as a failure, so a request that gets no reply can't pass for a success. The
  // callback writes into this local, so the wait for the reply has to come before the return.
  const auto draw = [this](int card) {
    DrawPokingLotteryAwardResultPackage answer{.Result = DrawPokingLotteryAwardResult::SendRewardFailed};
    Get<DrawPokingLotteryAwardCommand>().Send({.SlotID = card}, [&](const auto& result) { answer = result; });
    Play("wait 0.2");
    return answer;
  };
  const auto refresh = [this] {
    Get<GetPokingLotteryDrawInfoQueueCommand>().Execute();
    Play("wait 0.2");
  };
  Get<GetPokingAwardDefineQueueCommand>().Execute();
  // Has to last for six rounds of at most 12 cards and one special draw, 78 draws in all.
  Play("server balance EventCoin 10000\nwait 0.2");
  const auto& builder = Get<PokingLotteryBuilder>();
  const auto& defines = Get<GetPokingAwardDefineTxtModel>().GetPokingAwardDefines();
  int betterPaid = 0;
  for (int round = 0; round < 6; ++round) {
    for (int card = 0; card < 12; ++card) {
      const auto answer = draw(card);
      ASSERT_EQ(answer.Result, DrawPokingLotteryAwardResult::Succeed);
      // A special reward can turn up before the loop is done and ends the round at once, so that
      // round's cards are no longer there to compare.
      if (answer.IsSpecialAward) break;
      // The builder reads the board from the draw info, which knows of the new card after this
      // fetch.
      refresh();
      const AwardDefine paid = PokingLotteryBuilder::ConverToFlipCardRewardData(answer.Awards.at(0));
      const auto cards = builder.GetDrawnRewardCardDatas();
      const auto shown = std::ranges::find(cards, card, &PokingLotteryDrawnRewardData::CardIndex);
      ASSERT_NE(shown, cards.end()) << card;
      EXPECT_TRUE(same(shown->Reward, paid)) << "round " << round << " card " << card << ": shown x"
                                             << shown->Reward.AwardNumber << ", paid x" << paid.AwardNumber;
      betterPaid += std::ranges::count_if(defines, [&](const PokingAwardDefine& define) {
        return !define.IsDefault && define.PokingID == answer.PokingID && same(define.AwardDefine, paid);
      });
    }
    refresh();
    // Both lists are copied before the special draw, as that draw starts a new round. They share
    // one order, so the position of an id among the ids finds its award in the row.
    const std::vector<AwardDefine> row = builder.GetSpecialRewards();
    const std::vector<int> ids = Get<GetPokingLotteryDrawInfoProtocolModel>().GetSpecialRewardPokingIDs();
    Play("server poking special");
    const auto special = draw(19);
    ASSERT_TRUE(special.IsSpecialAward);
    const auto index = std::ranges::find(ids, special.PokingID) - ids.begin();
    EXPECT_TRUE(
        same(At(row, static_cast<int>(index)), PokingLotteryBuilder::ConverToFlipCardRewardData(special.Awards.at(0))))
        << "special " << special.PokingID << " in round " << round;
  }
  // Without this the test could pass on default awards alone and never touch the case of a card
  // drawn in an earlier round.
  EXPECT_GT(betterPaid, 0) << "some card of a later round paid its better form";
}

}  // namespace
}  // namespace zandrel
