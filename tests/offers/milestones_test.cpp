/*
 * Checks the client's side of the milestone offer, from the stored defines and states up to the
 * screen. Most tests first put defines, player and states straight into the models, then ask the
 * parsers, the builder or the presenter what they make of them. Storing states also records the
 * player's level and rank of that moment, so the order of these set-up calls matters. The screen
 * tests play taps and waits in the lobby, and recorded calls show what was sent to the server.
 */
#include "offers/model/milestones.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "offers/milestones/milestone_facade.h"
#include "offers/milestones/milestone_presenters.h"
#include "store/page/store_refresh_observer.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using enum MilestonePurchaseState;
using enum RewardState;

// A package whose milestones have these targets; the map is written out of order, as the server may send it.
MilestoneStorePackage Package(PackageType type, int index, std::vector<int> targets) {
  MilestoneStorePackage package{.PackageType = type, .PackageID = index, .Price = 1.99f};
  // Counts down, so targets {10, 12} are written as m1, then m0. Without targets the loop starts
  // at -1 and leaves the map empty, which the test of empty offers uses.
  for (int i = Count(targets) - 1; i >= 0; --i)
    package.MilestoneMap[Format("m{0}", i)] = {.MilestoneID = 100 * index + i, .Target = targets[i]};
  return package;
}

MilestoneStoreState State(PackageType type, int index, MilestonePurchaseState purchase,
                          std::vector<RewardState> milestones) {
  return {type, index, purchase, std::move(milestones)};
}

class Milestones : public LobbyTest {
 protected:
  static void Define(std::vector<MilestoneStoreDefine> packs) {
    Get<GetMilestoneStoreDefineProtocolModel>().SetPackage({std::move(packs)});
  }
  // Level targets from 10, rank targets from 3.
  static void DefineTwoPacks() {
    // A pack's position is its type: levels first, arena second. The first targets, 10 and 3, are
    // the thresholds that the refresh test steps across.
    Define({{{Package(PackageType::PlayerLevel, 0, {10, 12}), Package(PackageType::PlayerLevel, 1, {14})}},
            {{Package(PackageType::Arena, 0, {3, 5}), Package(PackageType::Arena, 1, {7, 8, 9})}}});
  }
  // Also stores the current level and rank as the base for later comparisons, so call Player
  // before it. It replaces the states of both packs.
  static void Hold(std::vector<std::vector<MilestoneStoreState>> states) {
    Get<RecordGetMilestoneStoreStateTxtModel>().RecordStatePackage({std::move(states)});
  }
  // Changes only what the client knows of the player now; the level and rank stored with the last
  // state stay as they were.
  static void Player(int level, int rank) {
    Get<AccountInfo>().PlayerLv = level;
    Get<GetArenaRankProtocolModel>().SetPackage(GetArenaRankResultPackage{.Rank = rank});
  }
  static bool NeedsState() { return Get<RecordGetMilestoneStoreStateTxtModel>().IsNeedToUpdateState(); }
};

// A change is judged against the level and rank stored with the last state, and only past the pack's first target.
TEST_F(Milestones, TheStateIsAskedForAgainOnlyPastAPacksFirstTarget) {
  DefineTwoPacks();
  Player(4, 1);
  // The base is now level 4 and rank 1. The states themselves may be empty, since only the
  // player's progress is compared here.
  Hold({});
  EXPECT_FALSE(NeedsState());
  Player(5, 2);
  EXPECT_FALSE(NeedsState()) << "below both first targets";
  // Level 10 is exactly the first target, so reaching it is enough. The rank is back at 1, which
  // leaves the level as the only cause.
  Player(10, 1);
  EXPECT_TRUE(NeedsState());
  Hold({});
  EXPECT_FALSE(NeedsState()) << "the stored state keeps the level it was stored with";
  // Now the rank alone: the base becomes level 10 and rank 7, both past their first targets, and a
  // step to rank 8 is enough to ask again.
  Player(10, 7);
  Hold({});
  Player(10, 8);
  EXPECT_TRUE(NeedsState());
  const std::vector<std::string> calls = CallsDuring([this] {
    Get<GetMilestoneStoreStateQueueCommand>().Execute();
    // Gives the answer time to arrive and be stored; the check after the block depends on it.
    Play("wait 0.2");
  });
  EXPECT_TRUE(Contains(calls, std::string("GetMilestoneStoreState")));
  EXPECT_FALSE(NeedsState()) << "the answer stores rank 8";
  // With the answer stored, the same command sends nothing.
  EXPECT_TRUE(CallsDuring([this] {
                Get<GetMilestoneStoreStateQueueCommand>().Execute();
                Play("wait 0.2");
              }).empty());
}

// Without its files, or with damaged ones, the state is asked for; the loading's refresh drops it too.
TEST_F(Milestones, MissingOrDamagedFilesAskForTheState) {
  DefineTwoPacks();
  // Level and rank stay below both first targets throughout, so a need for the state can come only
  // from the files.
  Player(4, 1);
  RecordGetMilestoneStoreStateTxtModel& file = Get<RecordGetMilestoneStoreStateTxtModel>();
  Hold({});
  // With both files intact the stored state outlives this call. The steps below damage one file at
  // a time and call it again.
  file.WriteDefaultData();
  EXPECT_FALSE(NeedsState());

  // Valid JSON but with no entry, so this covers a file that can be read and still holds nothing.
  LocalFile("LastGetMilestoneStoreStatePlayerInfo.txt").WriteLines({"[]"});
  file.WriteDefaultData();
  EXPECT_TRUE(NeedsState()) << "no stored player info to compare with";

  // Writes both files anew, which mends the player info emptied above and leaves the state file as
  // the only damaged one.
  Hold({});
  LocalFile("GetMilestoneStoreState.txt").WriteLines({"not json"});
  file.WriteDefaultData();
  EXPECT_TRUE(NeedsState());

  Hold({});
  file.ForceUpdate();
  EXPECT_TRUE(NeedsState());
  // Only the state file goes. The player info stays, so the missing state alone is enough to ask.
  EXPECT_FALSE(LocalFile("GetMilestoneStoreState.txt").CheckFileIsExist());
  EXPECT_TRUE(LocalFile("LastGetMilestoneStoreStatePlayerInfo.txt").CheckFileIsExist());
}

TEST_F(Milestones, TheOrderOfPackagesAndMilestones) {
  const GiftPackMilestoneStateParser& states = Get<GiftPackMilestoneStateParser>();
  const PackageType level = PackageType::PlayerLevel;
  struct Case {
    std::vector<MilestoneStoreState> Pack;
    int FirstCanPurchase;
    int FirstNotAllGotton;
    bool AllGotton;
    bool AllPurchased;
  };
  // Where no package can be bought, or none has a reward left, the index expected is the last one:
  // 2 in the first case, though that package is CannotPurchase. AllGotton ignores the purchase, as
  // the first case shows. An empty pack gives index 0 and counts as both all taken and all bought.
  for (const Case& test : std::vector<Case>{
           {{State(level, 0, Purchased, {Gotton}), State(level, 1, Purchased, {Gotton}),
             State(level, 2, CannotPurchase, {Gotton})},
            2,
            2,
            true,
            false},
           {{State(level, 0, CannotPurchase, {Gotton, TargetReached}), State(level, 1, CanPurchase, {}),
             State(level, 2, CanPurchase, {TargetNotReached})},
            1,
            0,
            false,
            false},
           {{State(level, 0, Purchased, {Gotton}), State(level, 1, Purchased, {TargetReached})}, 1, 1, false, true},
           {{}, 0, 0, true, true},
       }) {
    Hold({test.Pack});
    EXPECT_EQ(states.GetFirstCanPurchasePackageIndex(level), test.FirstCanPurchase);
    EXPECT_EQ(states.GetFirstNotAllGottonPackageIndex(level), test.FirstNotAllGotton);
    EXPECT_EQ(states.IsGiftPackAllRewardsGotton(level), test.AllGotton);
    EXPECT_EQ(states.IsGiftPackAllPackagePurchased(level), test.AllPurchased);
  }
  EXPECT_EQ(GiftPackMilestoneDefineParser::GetIAPGoodsID(PackageType::PlayerLevel, 2), 2);
  // Arena goods lie ten above the level goods: index 2 becomes 12, and 12 reads back as arena,
  // index 2. An id of 9 still belongs to the level pack.
  EXPECT_EQ(GiftPackMilestoneDefineParser::GetIAPGoodsID(PackageType::Arena, 2), 12);
  EXPECT_EQ(GiftPackMilestoneDefineParser::GetResumePurchaseGoodsType(12), PackageType::Arena);
  EXPECT_EQ(GiftPackMilestoneDefineParser::GetResumePurchaseGoodsID(12), 2);
  EXPECT_EQ(GiftPackMilestoneDefineParser::GetResumePurchaseGoodsType(9), PackageType::PlayerLevel);
}

// Only a bought package's reached milestone counts, for the dots and for the store's cards.
TEST_F(Milestones, OnlyABoughtPackageHasRewardsToClaim) {
  DefineTwoPacks();
  const GiftPackMilestoneBuilder& builder = Get<GiftPackMilestoneBuilder>();
  // The level package has reached targets but isn't bought, and the arena packages are bought but
  // all taken, so neither pack has anything to claim.
  Hold(
      {{State(PackageType::PlayerLevel, 0, CanPurchase, {TargetReached, TargetReached})},
       {State(PackageType::Arena, 0, Purchased, {Gotton, Gotton}), State(PackageType::Arena, 1, Purchased, {Gotton})}});
  EXPECT_FALSE(builder.HasCanGetReward());
  std::vector<ShopGiftPackData> cards = builder.GetShopGiftPackDatas();
  ASSERT_EQ(cards.size(), 1u) << "the arena pack is all taken";
  EXPECT_EQ(cards[0].Type, PackageType::PlayerLevel);
  EXPECT_FALSE(cards[0].HasReward);

  Hold({{State(PackageType::PlayerLevel, 0, Purchased, {TargetReached, Gotton}),
         State(PackageType::PlayerLevel, 1, Purchased, {TargetNotReached})}});
  EXPECT_TRUE(builder.HasCanGetReward());
  cards = builder.GetShopGiftPackDatas();
  ASSERT_EQ(cards.size(), 1u) << "a pack without states shows no card";
  EXPECT_TRUE(cards[0].HasReward);
  EXPECT_TRUE(cards[0].IsAllPackagePurchased);
  // The title counts from one: the last package has index 1 and is shown as 2.
  EXPECT_EQ(cards[0].Title,
            Format(Get<LocalizationTextDefineModel>().GetTextByKey("ShopGrowthPlayerLevelPackage_1"), 2))
      << "all bought: the last package";
  const std::vector<PackageTagData> tags = builder.GetTagDatas(PackageType::PlayerLevel);
  // There are three tags although the pack defines two packages, so the last has no package behind
  // it and must not show a hint.
  ASSERT_EQ(tags.size(), 3u);
  EXPECT_TRUE(tags[0].IsHint);
  EXPECT_FALSE(tags[1].IsHint);
  EXPECT_FALSE(tags[2].IsHint) << "a tag without a package";
}

// Whatever the server leaves out is absent: nothing throws, nothing is claimable, nothing is bought.
TEST_F(Milestones, AnEmptyOfferOrShortStatesAreAbsent) {
  const GiftPackMilestoneBuilder& builder = Get<GiftPackMilestoneBuilder>();
  Player(30, 9);
  // Three offers: no packs at all, a pack without packages, and a package without milestones.
  for (const auto& defines :
       std::vector<std::vector<MilestoneStoreDefine>>{{}, {{}}, {{{Package(PackageType::PlayerLevel, 0, {})}}}}) {
    Define(defines);
    // The only state is for package 3, which none of these offers define, so an index in the
    // states can't be taken as one that the defines have.
    Hold({{State(PackageType::PlayerLevel, 3, Purchased, {TargetReached})}, {}});
    EXPECT_FALSE(Get<GiftPackMilestoneDefineParser>().GetFirstRewardTarget(PackageType::PlayerLevel));
    EXPECT_FALSE(Get<GiftPackMilestoneDefineParser>().GetFirstRewardTarget(PackageType::Arena));
    EXPECT_FALSE(NeedsState());
    EXPECT_FALSE(builder.GetPackageData(PackageType::Arena, 0));
    EXPECT_FALSE(builder.GetRewardData(PackageType::PlayerLevel, 0, 4));
    EXPECT_NO_THROW(builder.GetTagDatas(PackageType::Arena));
    EXPECT_NO_THROW(Get<StoreRefreshObserver>().RefreshStorePage());
  }
  DefineTwoPacks();
  // Bought, but with no milestone states: the lookups below ask for milestone 1 of an empty list.
  Hold({{State(PackageType::PlayerLevel, 0, Purchased, {})}});
  EXPECT_FALSE(builder.HasCanGetReward());
  EXPECT_EQ(Get<GiftPackMilestoneStateParser>().GetRewardState(PackageType::PlayerLevel, 0, 1), TargetNotReached);
  EXPECT_NO_THROW(Get<GiftPackMilestoneStateParser>().ClaimMilestoneReward(PackageType::PlayerLevel, 0, 1));
  EXPECT_FALSE(Get<GiftPackMilestoneStateParser>().IsPackagePurchased(PackageType::Arena, 0));
}

// A claim is kept at once, in the file too, without asking the server.
TEST_F(Milestones, AClaimIsWrittenAtOnce) {
  DefineTwoPacks();
  Hold({{State(PackageType::PlayerLevel, 0, Purchased, {TargetReached, TargetReached})}});
  const std::vector<std::string> calls =
      CallsDuring([] { Get<GiftPackMilestoneStateParser>().ClaimMilestoneReward(PackageType::PlayerLevel, 0, 1); });
  EXPECT_TRUE(calls.empty());
  // Reads the file through a model of its own, so the check sees what was written and not what the
  // parser holds in memory.
  const std::optional<std::vector<GetMilestoneStoreStateResultPackage>> stored =
      TxtModel<std::vector<GetMilestoneStoreStateResultPackage>>("GetMilestoneStoreState.txt", FileForm::Bare)
          .TryLoad();
  ASSERT_TRUE(stored && stored->size() == 1);
  // Only the claimed milestone changes; its neighbour is still there to claim.
  EXPECT_EQ(stored->front().States.at(0).at(0).MilestoneStates, (std::vector<RewardState>{TargetReached, Gotton}));
}

// The screen opens on the first package with a milestone still to take, else on the last.
TEST_F(Milestones, TheScreenOpensOnThePackageStillToFinish) {
  DefineTwoPacks();
  for (const auto& [pack, expected] : std::vector<std::pair<std::vector<MilestoneStoreState>, int>>{
           {{State(PackageType::Arena, 0, Purchased, {Gotton, Gotton}),
             State(PackageType::Arena, 1, Purchased, {Gotton, TargetReached, TargetNotReached})},
            1},
           {{State(PackageType::Arena, 0, Purchased, {Gotton, Gotton}),
             State(PackageType::Arena, 1, Purchased, {Gotton})},
            1},
           {{State(PackageType::Arena, 0, CanPurchase, {TargetNotReached, TargetNotReached})}, 0},
       }) {
    // The empty first list stands for the level pack and keeps the arena pack at its own position.
    Hold({{}, pack});
    Get<GiftPackMilestoneFacade>().OpenPanel(PackageType::Arena);
    Play("wait 0.5");
    EXPECT_EQ(Get<GiftPackMilestonePresenter>().GetCurrentPackageIndex(), expected);
    // The selected tab is checked as well as the presenter's index, as the two could drift apart.
    Play("expect milestones/tags/tab[" + std::to_string(expected) + "]/selected");
  }
}

// A reward tapped before its target is reached is sent, refused and told; the screen shows the server's state again.
TEST_F(Milestones, ARefusedClaimIsToldAndTheStateAskedFor) {
  // Nothing is defined or held here, so the screen works on what the lobby already has from the
  // local server.
  Get<GiftPackMilestoneFacade>().OpenPanel(PackageType::PlayerLevel);
  const std::vector<std::string> calls = CallsDuring([this] {
    Play(R"(wait milestones/rewards/milestone_reward[0]/locked
            tap milestones/rewards/milestone_reward[0]/locked
            wait toast
            expect toast @GetFailed
            wait 1
            expect milestones/rewards/milestone_reward[0]/locked
            expect milestones/tags/tab[0]/selected)");
  });
  EXPECT_EQ(std::ranges::count(calls, "ClaimMilestoneAward"), 1);
  // Exactly one request for the state: the refusal asks again, and only once.
  EXPECT_EQ(std::ranges::count(calls, "GetMilestoneStoreState"), 1);
}

// A chest keeps its own tap, which tells what it holds, until it can be claimed; every other award takes the claim.
TEST(MilestoneRewards, AChestIsLockedUntilItsPackageIsBoughtAndItsTargetReached) {
  using enum CommonAwardType;
  struct Case {
    CommonAwardType Type;
    bool Purchased;
    RewardState State;
    bool Locked;
  };
  // Both kinds of chest lock on either condition, a missing purchase or a target not reached. A
  // chest already taken is not locked, and other awards stay unlocked even when neither condition
  // is met.
  for (const Case& test : std::vector<Case>{{Chest, false, TargetReached, true},
                                            {Chest, true, TargetNotReached, true},
                                            {AutoChest, true, TargetNotReached, true},
                                            {Chest, true, TargetReached, false},
                                            {Chest, true, Gotton, false},
                                            {Diamond, false, TargetNotReached, false},
                                            {Emoticon, true, TargetNotReached, false}}) {
    const RewardData reward{.StateData = {.IsPackagePurchased = test.Purchased, .State = test.State},
                            .Content = {.AwardType = static_cast<int>(test.Type)}};
    EXPECT_EQ(GiftPackMilestonePresenter::IsLockedChest(reward), test.Locked)
        << EnumName(test.Type) << " " << test.Purchased << " " << EnumName(test.State);
  }
}

}  // namespace
}  // namespace zandrel
