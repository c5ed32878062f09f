/*
 * Plays the way from the lobby into a battle and home again without a battle in between. A
 * listener on the battle room's observer keeps the record of each battle that the lobby hands
 * over, and EndBattle sends the player back through that same observer. The tests read the records
 * for what was handed over, and the screen for what the return shows. The listener has to be there
 * before a battle starts, so a test that restarts the game registers it again. The last test needs
 * no lobby: it reads the records from an observer of its own.
 */
#include <gmock/gmock.h>

#include "battle/model/state/in_battle_check.h"
#include "battle/transit_battle_room_observer.h"
#include "engine/input/input.h"
#include "framework/launch_options.h"
#include "lobby/deck_check_facade.h"
#include "lobby/prepare_battle_observer.h"
#include "scenes/main/loading.h"
#include "tests/support/lobby_test.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

// The test stands in for the battle room.
class TransitTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ListenForBattles();
  }
  void ListenForBattles() {
    Get<TransitBattleRoomObserver>().RegisterOnEnterBattleRoom([this](const auto& data) { entries_.push_back(data); });
  }
  void EndBattle(GameMode mode = GameMode::NormalGame) {
    Get<TransitBattleRoomObserver>().InvokeEnterLobbyRoom({.GameMode = mode});
  }

  std::vector<TransitToBattleRoomData> entries_;
};

TEST_F(TransitTest, TheBattleButtonHandsABattleOverAndItsGainsFlyHome) {
  Play("tap lobby/battle\nexpect no lobby_hero\nexpect no lower_bar");
  ASSERT_EQ(entries_.size(), 1u);
  EXPECT_EQ(entries_[0].GameMode, GameMode::NormalGame);
  EXPECT_EQ(entries_[0].BattleRoomMode, BattleRoomMode::NormalMode);
  EXPECT_TRUE(Get<TransitBattleRoomLocalModel>().CheckIsInBattleRoom());

  // Both are set before the battle ends, since it is the return that asks the server again. The
  // failing call holds the lobby back until the failure is confirmed.
  Play("server balance Credit 1250\nserver fail GetHeroAchievementInfo");
  const auto calls = CallsDuring([&] {
    EndBattle();
    Play("wait connection_failed\nexpect no lobby_hero");
  });
  EXPECT_EQ(calls.front(), "GetServerTime");
  // The bar keeps the old 1000 while the gain of 250 flies and shows 1250 once nothing flies. A
  // bar that took the new balance at once would fail the first of the two checks.
  Play(R"(
    tap connection_failed/confirm
    wait flight/item
    expect currency_bar/credits "1000"
    wait no flight
    expect currency_bar/credits "1250")");
  EXPECT_FALSE(Get<TransitBattleRoomLocalModel>().CheckIsInBattleRoom());
}

TEST_F(TransitTest, TheTrainingCampAsksFirst) {
  Play("tap menu/toggle\ntap menu/TrainingBattle\nwait double_check_dialog");
  EXPECT_TRUE(entries_.empty());
  Play("tap double_check_dialog/confirm");
  EXPECT_EQ(entries_.at(0).GameMode, GameMode::Training);
}

TEST_F(TransitTest, OnlyADevelopersKeysStartAnEventBattle) {
  // W is pushed once, before both presses of B, so the presses differ only in the developer's
  // flag.
  Input::Current().Push(KeyEvent{Key::W, true});
  driver_.PressKey(Key::B);
  Play("wait 1");
  EXPECT_TRUE(entries_.empty());

  LaunchOptions::Current().Developer = true;
  driver_.PressKey(Key::B);
  LaunchOptions::Current().Developer = false;
  Play("wait 1");
  EXPECT_EQ(entries_.at(0).EventID, 160);
}

TEST_F(TransitTest, AnEmptyDeckSlotRefusesTheBattlesThatNeedADeck) {
  Play("server state empty-deck-slot");
  Restart();
  // Without a listener on the restarted game's observer, entries_ would stay empty whatever was
  // started, and the check below would prove nothing.
  ListenForBattles();
  Play("tap lobby/battle\nexpect @SomeTeamSlotEmpty");
  Get<PrepareBattleObserver>().StartEventBattle(3);
  EXPECT_TRUE(entries_.empty());
  EXPECT_TRUE(Get<DeckCheckFacade>().CheckDeckIsReady(BattleRoomMode::DefaultTeamMode));
}

TEST_F(TransitTest, ReturnsToThePageOfTheBattlesMode) {
  const std::tuple<GameMode, ScrollScreenSlotType, std::string> cases[] = {
      {GameMode::GuildWarMode, ScrollScreenSlotType::Community, "Guild"},
      {GameMode::Challenge, ScrollScreenSlotType::Challenge, "Trials"},
      {GameMode::FriendInvitedGame, ScrollScreenSlotType::Lobby, "Battle"},
  };
  for (const auto& [mode, page, button] : cases) {
    Get<PrepareBattleObserver>().StartStrangerBattle(mode, BattleRoomMode::NormalMode);
    EndBattle(mode);
    // The page is read at once, where the button's text is waited for, so the return needs time to
    // finish first.
    driver_.Wait(2);
    EXPECT_EQ(Get<ScrollingScreenPresenter>().GetCurrentPage(), page);
    EXPECT_EQ(TextOf(driver_.WaitFor("lower_bar/selected")), button);
  }
}

TEST_F(TransitTest, ReentersARunningBattleWithTheServersModeAndThenEntersTheLobby) {
  // The saved record and the server disagree on the mode. The entry takes FriendInvitedGame from
  // the server, but the room, 77, from the saved record.
  LastEnterBattleRoomTxtModel().Save({.GameMode = GameMode::Training, .RoomId = 77});
  Get<IsInBattleProtocolModel>().SetPackage(
      {.ConnectionState = {.WaitingForMatch = true, .GameMode = static_cast<int>(GameMode::FriendInvitedGame)}});
  Get<NetworkRecoveryBattleSetter>().CheckRecoveryBattle();
  Play("expect no lobby_hero");
  EXPECT_TRUE(entries_.at(0).IsNetworkRecovery);
  EXPECT_EQ(entries_[0].GameMode, GameMode::FriendInvitedGame);
  EXPECT_EQ(entries_[0].RoomId, 77);

  Play("server balance Diamond 5");
  EndBattle();
  SettleInLobby();
  Play("expect currency_bar/diamonds \"5\"");
}

TEST(PrepareBattleObserverTest, BuildsTheRecordOfEachKind) {
  PrepareBattleObserver observer;
  TransitToBattleRoomData entry;
  // Each start overwrites entry, so kind() tells of the latest one only.
  observer.RegisterOnStartBattle([&](const auto& data) { entry = data; });
  const auto kind = [&] {
    return std::tuple(int(entry.GameMode), int(entry.BattleRoomMode), int(entry.BattleOpponentType));
  };

  observer.StartChallengeBattle(4);
  EXPECT_EQ(kind(), std::tuple(5, -1, 0));
  observer.StartAgreeInviteFriendBattle(9, BattleRoomMode::SameLevelMode);
  EXPECT_EQ(kind(), std::tuple(3, 1100, 2));
  observer.StartContestBattle(2, 1);
  EXPECT_EQ(kind(), std::tuple(8, -1, 0));
  observer.StartSpectateBattle(9, 1);
  EXPECT_EQ(kind(), std::tuple(-1, -1, 3));
  observer.StartSpectateGuildWarBattle(9, 1, {.AreaID = 258, .StrongholdID = 6});
  EXPECT_EQ(kind(), std::tuple(6, 0, 3));
  // The area goes in as 258 and is held as 2, its remainder by 256, so the record can't be
  // compared with the number given.
  EXPECT_EQ(entry.EnterGuildWarData.AreaID, 2);
}

}  // namespace
}  // namespace zandrel
