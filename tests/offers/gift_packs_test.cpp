#include "offers/model/gift_packs.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "devserver/app/wallet.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/loadouts.h"
#include "devserver/battle/rules/battle.h"
#include "engine/scene/object.h"
#include "framework/text/format.h"
#include "offers/gift_packs/gift_pack_dialogs.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/widgets/text_view.h"

namespace zandrel {
namespace {

using enum RecommendPackPopType;

RecommendPackInfo Offer(int id, RecommendPackPopType type, bool purchased = false) {
  return {type, id, purchased, "2099-01-01T00:00:00+08:00"};
}

std::vector<int> Popping(GiftPackRecommendAppearAfterBattleLocalModel& model,
                         const std::vector<RecommendPackInfo>& infos, const std::vector<int>& needPop,
                         RecommendPackCaller caller) {
  model.SetPackage(infos, needPop, caller);
  if (!model.NeedAppear()) return {};
  const int id = model.GetNeedAppearPack().GiftPackID;
  model.AlreadyAppearCurrentPack();
  return {id};
}

TEST(RecommendPackPop, AfterABattleTheFirstEligibleUnseenPackPopsOnce) {
  using enum RecommendPackCaller;
  GiftPackRecommendAppearAfterBattleLocalModel model;
  const std::vector<RecommendPackInfo> offers = {Offer(1, None), Offer(2, BattleLose, true), Offer(3, BattleLose),
                                                 Offer(4, ArenaRankUp)};
  EXPECT_EQ(Popping(model, offers, {}, BattleEnd), std::vector<int>{3});
  EXPECT_EQ(Popping(model, offers, {}, BattleEnd), std::vector<int>{4});
  EXPECT_EQ(Popping(model, offers, {}, BattleEnd), std::vector<int>{});
  // An answer without offers forgets what has popped.
  EXPECT_EQ(Popping(model, {}, {}, BattleEnd), std::vector<int>{});
  EXPECT_EQ(Popping(model, offers, {}, BattleEnd), std::vector<int>{3});
}

TEST(RecommendPackPop, ElsewhereOnlyANoticeForAPackThatCanPopDoes) {
  using enum RecommendPackCaller;
  GiftPackRecommendAppearAfterBattleLocalModel model;
  const std::vector<RecommendPackInfo> offers = {Offer(1, None), Offer(3, BattleLose)};
  EXPECT_EQ(Popping(model, offers, {}, Other), std::vector<int>{});
  // What the store has shown does not pop after the next battle.
  EXPECT_EQ(Popping(model, offers, {}, BattleEnd), std::vector<int>{});
  EXPECT_EQ(Popping(model, offers, {1}, Other), std::vector<int>{});
  EXPECT_EQ(Popping(model, offers, {9}, Other), std::vector<int>{});
  // The notice decides, bought or not.
  EXPECT_EQ(Popping(model, {Offer(3, BattleLose, true)}, {3}, Other), std::vector<int>{3});
}

class GiftPacks : public LobbyTest {
 protected:
  static std::string InSeconds(double seconds) {
    return DateTimeConverter::ConvertDateTimeToServerFormat(
        Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(seconds));
  }
  static EventGiftPackSchedule Schedule(int id, double endsIn, std::vector<int> limits) {
    // Packs that the local server names: 201 and 202 in schedule 1, then one a schedule.
    EventGiftPackSchedule schedule{.Schedule = {id, id, InSeconds(-3600), InSeconds(endsIn)}};
    for (std::size_t i = 0; i < limits.size(); ++i) {
      const int packId = 200 + id + (id > 1 ? 1 : 0) + static_cast<int>(i);
      schedule.EventPackDefines.push_back(
          {PackDefine{.ID = packId, .Payment = {CurrencyType::Diamond, 10}}, limits[i]});
    }
    return schedule;
  }
  static void Schedules(std::vector<EventGiftPackSchedule> schedules, std::vector<EventPurchaseInfo> purchases = {}) {
    Get<GetEventGiftPackDefineProtocolModel>().SetPackage({std::move(schedules)});
    Get<GetEventGiftPackPurchaseInfoProtocolModel>().SetPackage({std::move(purchases)});
  }
};

// The offer sections lay their cards edge to edge, card i at half its height and i heights under the head: an event
// schedule's block under a head of 150, the recommended packs under one of 86, the monthly cards under one of 50, each
// section as high as its head and its cards.
TEST_F(GiftPacks, TheOfferSectionsStackTheirCardsEdgeToEdgeUnderTheirHeads) {
  const auto check = [this](const std::string& section, float head, int leastCards) {
    Play("reveal " + section);
    const Object& outer = driver_.WaitFor(section);
    std::vector<const Object*> cards;
    for (const Object* card : outer.Find("cards")->Children()) {
      if (card->IsActive()) cards.push_back(card);
    }
    ASSERT_GE(Count(cards), leastCards) << section;
    const Rect bounds = outer.Rect().WorldRect();
    float below = head;  // Y points up: the cards run down from the section's top.
    for (const Object* card : cards) {
      const Rect rect = card->Rect().WorldRect();
      EXPECT_FLOAT_EQ(bounds.max.y - rect.Center().y, below + rect.Size().y / 2) << section;
      below += rect.Size().y;
    }
    EXPECT_FLOAT_EQ(bounds.Size().y, below) << section;
  };
  Play("tap @LobbyMenuStore\nwait recommended_packs/cards/gift_pack");
  check("recommended_packs", 86, 1);
  check("event_packs/blocks/gift_pack_event_block[0]", 150, 2);
  Play("tap store_tags/tab[1]\nwait monthly_cards/cards/monthly_card[1]");
  check("monthly_cards", 50, 2);
  EXPECT_FLOAT_EQ(driver_.WaitFor("monthly_cards").Rect().WorldRect().Size().y, 650);
}

TEST_F(GiftPacks, SchedulesShowWhileRunningAndNotBoughtUp) {
  Schedules({Schedule(1, 600, {1, 2}), Schedule(2, 600, {1}), Schedule(3, -1, {1}), Schedule(4, 600, {})},
            {{1, 201, 1}, {1, 202, 1}, {2, 203, 1}});
  const GiftPackEventRules& rules = Get<GiftPackEventRules>();
  const std::vector<EventGiftPackSchedule> shown = rules.GetAllShouldDisplaySchedules();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Schedule.ScheduleID, 1);
  EXPECT_EQ(rules.GetRemainCount(shown[0], shown[0].EventPackDefines[0]), 0);
  EXPECT_EQ(rules.GetRemainCount(shown[0], shown[0].EventPackDefines[1]), 1);
  EXPECT_FALSE(rules.CanPurchase(shown[0], shown[0].EventPackDefines[0]));
  EXPECT_TRUE(rules.CanPurchase(shown[0], shown[0].EventPackDefines[1]));

  GiftPackContentData card = Get<GiftPackCardModel>().BuildEventCard(shown[0], shown[0].EventPackDefines[1]);
  EXPECT_FALSE(card.IsSoldOutActive);
  EXPECT_NE(card.PurchaseCountText.find("1/2"), std::string::npos) << card.PurchaseCountText;
  Get<GetEventGiftPackPurchaseInfoProtocolModel>().SetPackageFromPurchaseProtocol(1, 202);
  EXPECT_TRUE(rules.GetAllShouldDisplaySchedules().empty());
}

// The limit of a pack holds within its schedule: bought up in one, it can still be bought in another that sells it.
TEST_F(GiftPacks, APackThatTwoSchedulesSellIsCountedInEach) {
  EventGiftPackSchedule first = Schedule(1, 600, {1});
  EventGiftPackSchedule second = Schedule(2, 600, {1});
  second.EventPackDefines = first.EventPackDefines;
  Schedules({first, second}, {{1, 201, 1}});
  const GiftPackEventRules& rules = Get<GiftPackEventRules>();
  EXPECT_FALSE(rules.CanPurchase(first, first.EventPackDefines[0]));
  EXPECT_TRUE(rules.CanPurchase(second, second.EventPackDefines[0]));
  const std::vector<EventGiftPackSchedule> shown = rules.GetAllShouldDisplaySchedules();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Schedule.ScheduleID, 2);
}

// A lone block has the section's title; blocks one above the other each name when they end, in the device's time.
TEST_F(GiftPacks, BlocksShownTogetherAreTitledByWhenEachEnds) {
  const auto titles = [this] {
    Get<GiftPackEventBuildHandler>().BuildContent();
    Play("wait 0.1");  // The blocks of the last build go at the end of the frame.
    std::vector<std::string> shown;
    for (const Object* block : Get<GiftPackEventView>().GetObject().Find("blocks")->Children()) {
      shown.push_back(block->Find("title/label")->Get<UITextView>()->GetText());
    }
    return shown;
  };
  EventGiftPackSchedule week = Schedule(1, 600, {1});
  EventGiftPackSchedule evening = Schedule(2, 600, {1});
  week.Schedule.EndDate = "2099-01-09T15:30:00+08:00";
  evening.Schedule.EndDate = "2099-01-02T04:05:00+08:00";
  Schedules({week, evening});
  EXPECT_EQ(titles(),
            (std::vector<std::string>{"Limited-Time Packs until 1/9 07:30", "Limited-Time Packs until 1/1 20:05"}));
  Schedules({week});
  EXPECT_EQ(titles(), std::vector<std::string>{"Limited-Time Packs"});
}

// Two schedules, the earlier ending: one rebuild, after which the other counts on.
TEST_F(GiftPacks, AScheduleThatEndsRebuildsOnceAndTheOtherCountsOn) {
  int rebuilds = 0;
  GiftPackEventUpdateHandler& timer = Get<GiftPackEventUpdateHandler>();
  GiftPackEventBuildHandler& build = Get<GiftPackEventBuildHandler>();
  build.RegisterOnBuildEndEvent([&](const GiftPackEventUpdateData& data) { timer.BuildTimer(data); });
  timer.RegisterOnPackExpiredEvent([&] {
    ++rebuilds;
    build.BuildContent();
  });
  Schedules({Schedule(1, 2, {1}), Schedule(2, 600, {1})});
  build.BuildContent();
  EXPECT_EQ(rebuilds, 0);
  Play("server clock 5s");
  for (int i = 0; i < 5; ++i) timer.OnUpdate(1);
  EXPECT_EQ(rebuilds, 1);
  ASSERT_EQ(Get<GiftPackEventRules>().GetAllShouldDisplaySchedules().size(), 1u);
  Play("server clock 5s");
  for (int i = 0; i < 5; ++i) timer.OnUpdate(1);
  EXPECT_EQ(rebuilds, 1);
}

// With the server's clock an hour behind the game's, the schedule of three hours ends an hour early on the game clock
// and leaves the store; the server's time, read again as the game comes back to the foreground, brings it back until
// its end on the server's clock.
TEST_F(GiftPacks, AScheduleEndedOnlyOnTheGameClockComesBackWithTheServersTime) {
  const char* const shortBlock = "event_packs/blocks/gift_pack_event_block[1]";
  Play(Format(
      "tap @LobbyMenuStore\nwait season_pass\nreveal {0}\nserver skew -1h\nserver clock 3h\nwait 2\nexpect no {0}",
      shortBlock));
  Play(Format("minimise\nrestore\nwait 2\nreveal {0}\nexpect {0}/remain \"59m*\"", shortBlock));
  Play(Format("server clock 1h\nwait 2\nexpect no {0}", shortBlock));
}

TEST_F(GiftPacks, AnUnknownDailyPackCostsAFortuneAndHoldsNothing) {
  Get<GetDailyGiftPackDefineProtocolModel>().SetPackage({{PackDefine{.ID = 101}}});
  const PackDefine pack = Get<GiftPackDefineParser>().GetDailyPack(999);
  EXPECT_EQ(pack.ID, 999);
  EXPECT_EQ(pack.Payment.PaymentType, CurrencyType::Diamond);
  EXPECT_EQ(pack.Payment.Price, GiftPackDefineParser::kPlaceholderPrice);
  EXPECT_TRUE(pack.Awards.empty());
  EXPECT_EQ(Get<GiftPackDefineParser>().GetRecommendPack(5).Payment.Price, GiftPackDefineParser::kPlaceholderPrice);
}

// An offer about to end still gives the player a minute to read it.
// The server's count of the day's swaps, however far out, leaves the player between none and all of them.
TEST_F(GiftPacks, TheDailyPacksSwapsLeftStayWithinTheDaysAllowance) {
  driver_.AllowError("");  // What the game can't use of an extreme answer it logs.
  for (const auto& [extreme, left] : {std::pair{"negative", "3/3 left"}, std::pair{"huge", "0/3 left"}}) {
    // The store asks for the day's pack at its first visit.
    Restart();
    Play(
        Format("server extreme GetDailyGiftPackInfo {0}\ntap @LobbyMenuStore\nwait 1\nreveal daily_pack/limit\n"
               "expect daily_pack/limit \"{1}\"",
               extreme, left));
  }
}

TEST_F(GiftPacks, ThePopUpCountsDownAtLeastAMinute) {
  GiftPackPopUpDialogPresenter& popUp = Get<GiftPackPopUpDialogPresenter>();
  const DateTime now = Get<GameDateTimeRegulator>().GetAccuracyServerTime();
  for (const double ahead : {-600.0, 10.0, 59.0}) {
    popUp.SetGiftPackExpiredDate(now.AddSeconds(ahead));
    popUp.Show();
    EXPECT_TRUE(popUp.IsOpen()) << ahead;
    Play("server clock 50s");
    popUp.OnUpdate(1);
    EXPECT_TRUE(popUp.IsOpen()) << ahead;
    Play("server clock 12s");
    popUp.OnUpdate(1);
    EXPECT_FALSE(popUp.IsOpen()) << ahead;
    popUp.Hide();
  }
  popUp.SetGiftPackExpiredDate(Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddHours(2));
  popUp.Show();
  Play("server clock 3m");
  popUp.OnUpdate(1);
  EXPECT_TRUE(popUp.IsOpen());
  popUp.Hide();
}

// A notice's pack waits for the lobby's first pop-ups to close, then pops over nothing, and its buy leads to the store.
TEST_F(GiftPacks, ANoticeAtTheFirstEntryPopsOnceTheLobbysOwnPopUpsHaveClosed) {
  Play(R"(server gift-pack-notice 302
          restart
          wait login_awards
          wait 1
          expect no gift_pack_pop_up
          tap login_awards/close
          wait 0.2
          if news tap hideToday/tickButton
          if news tap news/close
          wait gift_pack_pop_up/buy
          server expect DismissNotification 1
          tap gift_pack_pop_up/buy
          wait purchase_dialog
          expect no login_awards)");
  EXPECT_TRUE(Get<ScrollingScreenPresenter>().IsAtPage(ScrollScreenSlotType::Store));
}

TEST_F(GiftPacks, SeenPacksAreRecordedOnce) {
  const SeenGiftPackTxtModel& seen = Get<SeenGiftPackTxtModel>();
  EXPECT_FALSE(seen.HasSeen(IAPProductType::GiftPack, 7));
  seen.RecordSeenGiftPack(IAPProductType::GiftPack, 7);
  seen.RecordSeenGiftPack(IAPProductType::GiftPack, 7);
  EXPECT_TRUE(seen.HasSeen(IAPProductType::GiftPack, 7));
  EXPECT_FALSE(seen.HasSeen(IAPProductType::MonthlyCard, 7));
}

class EventPackServer : public ServerTest {
 protected:
  int Buy(int scheduleId, int packId) {
    return Call<PurchaseEventGiftPackCommand>(
               {.ScheduleID = scheduleId, .GiftPackID = packId, .Payload = "Purchase EventGiftPack with diamond"})
        .Result;
  }
};

// The two running schedules sell packs of their own, each bought up to its limit there and only through a schedule
// that sells it.
TEST_F(EventPackServer, EachRunningScheduleSellsItsOwnPacksUpToTheirLimits) {
  player_.State<devserver::Wallet>().Diamonds = 1000;
  const auto schedules = Call<GetEventGiftPackDefineCommand>().EventSchedule;
  ASSERT_GE(Count(schedules), 2);
  std::vector<int> firstPacks;
  for (const EventPackDefine& pack : schedules[0].EventPackDefines) firstPacks.push_back(pack.PackDefine.ID);
  for (const EventPackDefine& pack : schedules[1].EventPackDefines) {
    EXPECT_EQ(std::ranges::find(firstPacks, pack.PackDefine.ID), firstPacks.end()) << pack.PackDefine.ID;
  }
  for (const auto& [schedule, pack] : {std::pair{1, 201}, std::pair{2, 205}}) {
    EXPECT_EQ(Buy(schedule, pack), 0) << pack;
    EXPECT_NE(Buy(schedule, pack), 0) << pack;
    EXPECT_NE(Buy(3 - schedule, pack), 0) << pack;
  }
  EXPECT_EQ(player_.State<devserver::Wallet>().Diamonds, 1000 - 60 - 40);
  const auto counts = Call<GetEventGiftPackPurchaseInfoCommand>().PurchaseInfo;
  EXPECT_EQ(Count(counts), 2);
  for (const EventPurchaseInfo& count : counts) EXPECT_EQ(count.PurchaseCount, 1);
}

// Battles are decided at once and paid as the room pays them; the offers are what the player's client would hear.
class LossOfferServer : public ServerTest {
 protected:
  void Fight(GameMode mode, BattleResult result) {
    devserver::Realm& realm = server_.GetRealm();
    const devserver::Contender player = devserver::MakePlayer(player_);
    devserver::BattleSetup setup{.GameMode = mode};
    setup.Loadouts = {player.Loadout, devserver::MakeComputer(realm, 0).Loadout};
    devserver::Battle battle(devserver::RulebookOf(realm), setup, 1);
    battle.Outcome = result;
    devserver::PayBattleAward(player_, battle, 0, 1);
  }

  std::vector<int> Popping() {
    std::vector<int> ids;
    for (const RecommendPackInfo& offer : Call<GetRecommendPackInfoCommand>().PackInfos) {
      if (offer.PackType != None) ids.push_back(offer.GiftPackID);
    }
    return ids;
  }
};

// A new player's defeats offer no pack: the tutorial's, the first arena ones, one now and then between wins, and
// those of other modes. From the fifth arena battle on, a second loss in a row does, once.
TEST_F(LossOfferServer, OnlyARunOfArenaLossesOfAPlayerWhoHasFoughtAFewOffersAPack) {
  using enum BattleResult;
  using enum GameMode;
  for (int tries = 0; tries < 3; ++tries) Fight(Tutorial, Lose);
  Fight(NormalGame, Lose);
  EXPECT_THAT(Popping(), testing::IsEmpty()) << "the first defeat";
  for (const BattleResult result : {Win, Lose, Draw, Lose, Win, Lose}) Fight(NormalGame, result);
  for (const GameMode mode : {Training, FriendInvitedGame, Challenge, Playground}) Fight(mode, Lose);
  EXPECT_THAT(Popping(), testing::IsEmpty()) << "no two arena losses in a row";
  Fight(NormalGame, Lose);
  EXPECT_THAT(Popping(), testing::ElementsAre(301));

  Wait(86400);
  Fight(NormalGame, Lose);
  EXPECT_THAT(Popping(), testing::ElementsAre(301)) << "a third loss in a row, once the last offer has gone";
}

TEST_F(LossOfferServer, TheEarlyArenaLossesOfferNothingEvenInARow) {
  for (int battle = 1; battle < 5; ++battle) Fight(GameMode::NormalGame, BattleResult::Lose);
  EXPECT_THAT(Popping(), testing::IsEmpty());
  Fight(GameMode::NormalGame, BattleResult::Lose);
  EXPECT_THAT(Popping(), testing::ElementsAre(301));
}

// What a journey sets to reach the offer: the next loss is the fifth arena battle and the second in a row.
TEST_F(LossOfferServer, TheArenaRecordOfAScriptLeadsToTheOfferWithTheNextLoss) {
  server_.RunScriptCommand("arena-record", {"4", "1"});
  Fight(GameMode::NormalGame, BattleResult::Lose);
  EXPECT_THAT(Popping(), testing::ElementsAre(301));
}

}  // namespace
}  // namespace zandrel
