/*
 * Tests how rewards are grouped, performed one after another, listed and finished, from the pure
 * conversions up to whole flows in the lobby. A flow takes groups of awards, keeps the unseen ones
 * on record, ends in a list to confirm, and then calls whoever registered for its end. The record
 * lets a flow cut short be shown after a restart. The fire chest tests add the swapping of cards,
 * where the panel has to agree with the swaps and cards that the server holds.
 */
#include <gmock/gmock.h>

#include "app/claim_reward_performance_observer.h"
#include "framework/text/format.h"
#include "rewards/claim/classification.h"
#include "rewards/claim/fire_chest_performance.h"
#include "rewards/claim/overlays.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/model/award_types.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using enum CommonAwardType;
using testing::ElementsAre;
using testing::Not;

constexpr int kOwnedHero = 10011;  // A new player has one card of it.
// Not owned by a new player, so its first card leads on to the welcome of a new hero.
constexpr int kLegend = 41001;

// A group of a single award of the group's own type. `exchanged` is the amount of credits that the
// item was turned into.
PurchasePackDefine Group(CommonAwardType type, int itemId, int number, int exchanged = 0) {
  return {.AwardType = type, .Awards = {{static_cast<int>(type), itemId, number, exchanged}}};
}

// The awards are the chest's content, not the chest itself; `chestId` decides which neighbouring
// chests the preview may join.
PurchasePackDefine ChestOf(std::vector<AwardDefine> content, int chestId = 3) {
  return {.ChestID = chestId, .AwardType = Chest, .Awards = std::move(content)};
}

// Writes type:item and amount, with a space after each award, the last included. The exchanged
// amount is left out.
std::string Describe(const std::vector<AwardDefine>& awards) {
  std::string text;
  for (const AwardDefine& award : awards)
    text += Format("{0}:{1}x{2} ", award.Type(), award.AwardItemID, award.AwardNumber);
  return text;
}

// Loose credits and those inside the chest add up to 150. Heroes of one rarity are ordered by id,
// 4 before 9, and a chest inside the chest stays an award of its own, shown last.
TEST(RewardGroups, AreMergedByItemAndShownRarestLast) {
  const std::vector<AwardDefine> merged = RewardDataConverter::CombineToOneChest(
      {Group(Credit, 0, 100),
       ChestOf({MakeAward(Emoticon, 7, 1), MakeAward(EpicHero, 1, 2), MakeAward(NormalHero, 9, 1),
                MakeAward(NormalHero, 4, 1), MakeAward(Credit, 0, 50), MakeAward(Chest, 2, 1)}),
       Group(Diamond, 0, 5), Group(ChestAccelerator, 0, 60)});
  EXPECT_EQ(Describe(InChestRewardDataSorter::SortByPerformancePriority(merged)),
            "ChestAccelerator:0x60 Credit:0x150 Diamond:0x5 NormalHero:4x1 NormalHero:9x1 EpicHero:1x2 Emoticon:7x1 "
            "Chest:2x1 ");
}

// Paid and free diamonds fly together, 5 + 2 = 7. The emoticon's 500 exchanged credits join the 40
// from the chest, and an amount of 0 sends nothing flying.
TEST(RewardGroups, WhatWasExchangedFliesWithTheCredits) {
  const auto flights = ControlClaimRewardPerformanceFlowFacade::GetFlyCurrencyDatas(
      {Group(Diamond, 0, 5), Group(Emoticon, 7, 1, 500), ChestOf({MakeAward(Credit, 0, 40)}), Group(PaidDiamond, 0, 2),
       Group(Materia, 0, 0)});
  EXPECT_THAT(flights, ElementsAre(testing::FieldsAre(FlyingResourceType::Diamond, 7),
                                   testing::FieldsAre(FlyingResourceType::Credit, 540)));
}

// The first two chests share an id and stand side by side, so they become one entry of 2. The
// third is cut off from them by the credits, and the fourth has another id. The diamonds would be
// a fifth entry and are dropped.
TEST(RewardGroups, ThePreviewJoinsOnlyNeighbouringChestsAndShowsFour) {
  EXPECT_EQ(Describe(PreviewRewardsPresenter::BuildEntries(
                {ChestOf({}), ChestOf({}), Group(Credit, 0, 9), ChestOf({}), ChestOf({}, 2), Group(Diamond, 0, 1)})),
            "Chest:3x2 Credit:0x9 Chest:3x1 Chest:2x1 ");
}

// 1000 cards in 20 steps make 50 a step; small amounts, and even 0, keep a step of 1, so that the
// bar can always advance.
TEST(RewardCards, FillInAtMostTwentySteps) {
  for (const auto& [cards, step] : {std::pair{0, 1}, {1, 1}, {13, 1}, {1000, 50}})
    EXPECT_EQ(ClaimCardPerformanceHandlerBase::GetExpStep(cards), step) << cards;
}

class ClaimFlow : public LobbyTest {
 protected:
  // Registers before starting, because a flow without rewards ends within StartFlow and its end
  // would otherwise be missed.
  void Start(const std::vector<PurchasePackDefine>& groups) {
    Get<ClaimRewardPerformanceObserver>().RegisterOnFlowEndOnce([this] { ++ends_; });
    Get<ClaimRewardPerformanceObserver>().StartFlow(groups);
  }

  // Reads through a new model at each call, so the count is that of the record and not of the
  // running flow.
  static int Recorded() { return Count(RecordClaimRewardPerformanceDataTxtModel().GetRewards()); }

  int ends_ = 0;
};

// Two of the four groups are cards of the same hero, yet the heroes are asked for once. Kinds that
// were not awarded, such as the fire chest, are not asked for.
TEST_F(ClaimFlow, AsksOnceForEachKindThatChangedAndKeepsWhatIsUnseenOnFile) {
  const auto calls = CallsDuring([&] {
    Start({Group(Emoticon, 7, 1), Group(Hero, kOwnedHero, 0), Group(Hero, kOwnedHero, 1), Group(PokerSkin, 1, 1)});
    EXPECT_EQ(Recorded(), 4);
    Play("expect preview_slot count 4\ntap item_reward/continue\nexpect preview_slot count 3");
    EXPECT_EQ(Recorded(), 3);
    Play("tap skip_rewards\nexpect reward_list/list_slot count 3");
    // Showing the list already counts as having seen the rest: the record is empty while the flow
    // itself ends only with the confirmation.
    EXPECT_EQ(Recorded(), 0);
    EXPECT_EQ(ends_, 0);
    Play("tap reward_list/confirm\nwait 0.2");
  });
  EXPECT_THAT(calls, testing::IsSupersetOf({"GetEmoticonInfo", "GetPokerSkinInfo", "GetPlayerCurrency"}));
  EXPECT_THAT(calls, testing::Contains("GetPlayerAllHeroesInfo").Times(1));
  EXPECT_THAT(calls, Not(testing::Contains("GetFireChestState")));
  EXPECT_EQ(ends_, 1);
}

TEST_F(ClaimFlow, AFlowStartedAtTheEndOfAnotherHasItsOwnRefreshAndEnd) {
  Start({});
  EXPECT_EQ(ends_, 1);

  // This handler starts the next flow from within the end of the first and does not count that
  // end. The count therefore goes from 1, left by the empty flow, to 2 when the poker skin's flow
  // is over.
  Get<ClaimRewardPerformanceObserver>().RegisterOnFlowEndOnce([this] { Start({Group(PokerSkin, 1, 1)}); });
  Get<ClaimRewardPerformanceObserver>().StartFlow({Group(Credit, 0, 5)});
  Play("tap item_reward/continue\nwait item_reward/@StorePokerSkinTitle");
  EXPECT_THAT(CallsDuring([&] { Play("tap item_reward/continue\nwait 0.2"); }), testing::Contains("GetPokerSkinInfo"));
  EXPECT_EQ(ends_, 2);
}

// Neither the intro skin nor type 99 has a performance, so the flow passes over them to the
// credits.
TEST_F(ClaimFlow, AnUnknownAwardStallsNeitherTheFlowNorTheNextLaunch) {
  Play("allow \"GetPerformanceHandler_ Failed\"");
  Start({Group(BattleIntroSkin, 1, 1), Group(CommonAwardType{99}, 1, 1), Group(Credit, 0, 5)});
  Play("expect item_reward/amount \"x5\"\ntap item_reward/continue\nwait 0.2\nexpect log \"BattleIntroSkin\"");
  EXPECT_EQ(ends_, 1);

  // Puts rewards on record as a flow cut short would leave them. The next launch goes straight to
  // the list, and confirming it clears the record, the unperformable skin included.
  RecordClaimRewardPerformanceDataTxtModel().RecordRewards({Group(BattleIntroSkin, 1, 1), Group(Diamond, 0, 8)});
  Play("restart\nwait reward_list\nwait 1\nexpect reward_list/list_slot \"x8\"\ntap reward_list/confirm\nwait 0.2");
  EXPECT_EQ(Recorded(), 0);
}

// The counter covers all three awards at first. Those without a performance get no step of their
// own, but the closing list still shows three.
TEST_F(ClaimFlow, AChestListsWhatItCannotPerform) {
  Play("allow \"GetPerformanceHandler_ Failed\"");
  Play("allow \"This is new type\"");
  Start({ChestOf({MakeAward(Chest, 3, 1), MakeAward(BattleIntroSkin, 1, 1), MakeAward(Credit, 0, 5)})});
  Play(R"(expect cards_left/amount "3"
          tap chest_burst/continue
          expect cards_left/amount "2"
          tap item_reward/continue
          wait 1
          expect reward_list/list_slot count 3
          expect no skip_rewards
          tap reward_list/confirm
          wait 0.2)");
  EXPECT_EQ(ends_, 1);
}

// The hero starts with one card, so the bar goes to 2 and then to 4. The 7 further cards were
// exchanged for 40, so the bar stays at 4 and the conversion is shown. The legend's card has no
// continue button half a second in, while it spins.
TEST_F(ClaimFlow, EachCardOfAHeroFillsOnFromTheLastAndADrawnLegendSpins) {
  Start({Group(Hero, kOwnedHero, 1), Group(Hero, kOwnedHero, 2), Group(Hero, kOwnedHero, 7, 40),
         ChestOf({MakeAward(Hero, kLegend, 1)})});
  Play(R"(wait card_reward/exp/"2/*"
          tap card_reward/continue
          wait card_reward/exp/"4/*"
          tap card_reward/continue
          wait 2
          expect card_reward/exp "4/*"
          expect card_reward/converted "*40*"
          tap card_reward/continue
          tap chest_burst/continue
          wait 0.5
          expect no card_reward/continue
          tap card_reward/continue
          wait new_hero)");
}

// A tap on the button that ends the list of rewards as soon as it shows, wherever in the button it lands, is the
// button's: the button comes in where it stays, never from under the pointer.
TEST_F(ClaimFlow, ATapAsSoonAsTheListShowsReachesItsButton) {
  ExpectATapAsSoonAsItShowsTakes(
      "reward_list/confirm",
      [&] {
        Start({Group(Credit, 0, 5), Group(Diamond, 0, 8)});
        Play("tap skip_rewards");
      },
      "expect no reward_list/confirm\nwait no reward_list");
  // The helper plays the set-up three times, and each flow has to end once.
  EXPECT_EQ(ends_, 3);
}

// A tap on the welcome of a new hero as soon as it shows, wherever in its button it lands, is the button's: the button
// comes in where it stays, never from under the pointer.
TEST_F(ClaimFlow, ATapAsSoonAsANewHeroShowsReachesItsButton) {
  ExpectATapAsSoonAsItShowsTakes(
      "new_hero/confirm",
      [&, heroes = std::vector{30011, kLegend, 41002}]() mutable {
        // Each round needs a hero that the player does not own yet, or no welcome would show, so
        // the list must hold at least as many heroes as the helper plays rounds.
        Play(Format("server mail gift Hero:{0}:1", heroes.back()));
        heroes.pop_back();
        Restart();
        Play("tap menu/toggle\ntap menu/Mail\ntap mailbox/mail[0]/claim\ntap continue");
      },
      "expect no new_hero\nif mailbox/close tap mailbox/close\nwait no mailbox");
}

class FireChest : public LobbyTest {
 protected:
  // Leaves every test at the closed chest, with its burst waiting for a tap.
  void SetUp() override {
    LobbyTest::SetUp();
    Play("server gift Fire AutoChest:2000:1\ntap gift_button\ntap gift/claim\nwait chest_burst");
  }
};

TEST_F(FireChest, ASkippedCardCountsOnceAndASwappedOneNotAtAll) {
  Play("tap skip_rewards\nwait fire_chest");
  // Played again with one hero as every candidate of the first slot, its bar tells what was counted.
  FireChestState chest = Get<FireChestStateProtocolModel>().GetCurrent();
  for (FireChestReward& slot : chest.Rewards) std::ranges::fill(slot.Defines, MakeAward(Credit, 0, 1));
  // All candidates of the slot are the same hero, so a swap brings that hero again and any card
  // counted too often shows in the one bar.
  std::ranges::fill(chest.Rewards.front().Defines, MakeAward(Hero, kOwnedHero, 1));
  Get<ClaimRewardPerformanceClassificateFacade>().ClearCachedData();
  // A chest played anew: the one opened is let go first, which a read of the chests would keep current.
  Get<FireChestStateProtocolModel>().SetPackage({});
  Get<FireChestStateProtocolModel>().SetPackage({{chest}});
  Get<ILazyViewFactory<FireChestView>>().View().Hide();
  // The argument is empty; the chest that is played comes from the state set above.
  Get<ClaimFireChestPerformanceHandler>().Play({});
  // The first card is skipped and then swapped for another of the same hero. The bar reads 2, the
  // owned card and the new one; counting the swapped card too would give 3.
  Play(R"(tap chest_burst/continue
          wait card_reward/details
          tap skip_rewards
          wait 1
          tap fire_chest/list_slot[0]
          wait 3
          expect card_reward/exp "2/*")");
}

// The refused swap uses up nothing, so after the restart one of three is gone. Two more swaps
// leave none, and the next is turned down. ClaimFireChest is expected twice: the refused claim and
// the one that pays.
TEST_F(FireChest, SurvivesRefusalsAndARestartAndIsPaidOnce) {
  Play(R"(tap skip_rewards
          server refuse ReplaceNextFireChestReward
          tap fire_chest/list_slot[0]
          expect @FireChestExchangeFailed
          tap simple_dialog/confirm
          tap fire_chest/list_slot[0]
          tap skip_rewards
          restart
          wait chest_burst
          tap skip_rewards
          expect fire_chest/description "*2/3*"
          tap fire_chest/list_slot[0]
          tap skip_rewards
          tap fire_chest/list_slot[0]
          tap skip_rewards
          tap fire_chest/list_slot[0]
          expect @FireChestNotEnoughExchange
          tap simple_dialog/confirm
          server refuse ClaimFireChest
          tap fire_chest/confirm
          expect @FireChestGetChestFailed
          tap simple_dialog/confirm
          tap fire_chest/confirm
          tap reward_list/confirm)");
  Restart();
  Play("expect no chest_burst\nserver expect ClaimFireChest 2");
}

// A swap whose answer timed out, the server doing it only after the first read again: once read again after it, the
// panel shows the swaps left and the cards that the server holds, and a further swap and Keep go on, where the read
// left no swaps and a chest that Keep could not claim until a restart.
TEST_F(FireChest, ASwapWhoseAnswerCameTooLateShowsWhatTheServerHolds) {
  // Two swap requests in total show that confirming the failure reads the state again and does not
  // send the first swap anew. Keep asks for a double check here because a swap is still left; with
  // none left, as in the test above, it claims directly.
  Play(R"(tap skip_rewards
          wait fire_chest
          expect fire_chest/description "*3/3*"
          server delay ReplaceNextFireChestReward 20
          tap fire_chest/list_slot[0]
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait fire_chest/description/"*2/3*" 30
          tap fire_chest/list_slot[1]
          tap skip_rewards
          expect fire_chest/description "*1/3*"
          tap fire_chest/confirm
          tap double_check_dialog/frame//confirm
          tap reward_list/confirm
          server expect ReplaceNextFireChestReward 2
          server expect ClaimFireChest 1)");
}

}  // namespace
}  // namespace zandrel
