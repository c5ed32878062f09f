/*
 * Checks how a player's state text becomes a battle state, first on the parser alone and then
 * through a lobby with a local server. The table test hands each text straight to the parse
 * function. The lobby tests ask for tags through SpectateBattleObserver, wait for the answer and
 * only then look the states up by tag in the parser. The last test passes a looked-up room and
 * player index on to watch a battle.
 */
#include "app/model/account_info.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "devserver/app/accounts.h"
#include "lobby/prepare_battle_observer.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

struct StateCase {
  std::string Text;
  // In the table this flag decides only whether a guild war can be watched: "Online:P1#6:9:0"
  // appears once without it and once with it.
  bool CanJoinGuild = false;
  PlayerBattleStateInfo Expected;
};

// After the tag come mode, room and player index. Three values of -1 mean online without a battle,
// while a mode of -1 with a real room, as in "#-1:5:1", reads as offline. A wrong number of fields
// leaves all three undefined, but a field that is no number loses only itself: "#x:77:y" keeps
// room 77. Room 9000000000 needs more than 32 bits.
TEST(BattleStates, ReadsEachStateText) {
  using enum BattleStateType;
  const std::vector<StateCase> cases{
      {"Online:P1#0:123456:1", false, {"P1", GameMode::NormalGame, 123456, 1, InBattle, true, true, true}},
      {"Online:P1#-1:-1:-1", false, {"P1", GameMode::Undefined, -1, -1, Online, true, false, false}},
      {"Online:P1#-1:5:1", false, {"P1", GameMode::Undefined, 5, 1, Offline, false, false, false}},
      {"Online:P1", false, {"P1", GameMode::Undefined, -1, -1, Offline, false, false, false}},
      {"Online:P1#0:1:2:3", false, {"P1", GameMode::Undefined, -1, -1, Offline, false, false, false}},
      {"Offline:P1#0:1:2", false, {"", GameMode::Undefined, -1, -1, Offline, false, false, false}},
      {"Online:P1#x:77:y", false, {"P1", GameMode::Undefined, 77, -1, Offline, false, false, false}},
      {"Online:P1#4:9:0", false, {"P1", GameMode::Training, 9, 0, InBattle, true, true, false}},
      {"Online:P1#2:9:0", false, {"P1", GameMode::Tutorial, 9, 0, InBattle, true, true, false}},
      {"Online:P1#10:9:0", false, {"P1", GameMode::DebugMode, 9, 0, InBattle, true, true, false}},
      {"Online:P1#6:9:0", false, {"P1", GameMode::GuildWarMode, 9, 0, InBattle, true, true, false}},
      {"Online:P1#6:9:0", true, {"P1", GameMode::GuildWarMode, 9, 0, InBattle, true, true, true}},
      {"Online:P1#8:9:1", false, {"P1", GameMode::ContestMode, 9, 1, InBattle, true, true, true}},
      {"Online:P1#9:9:1", false, {"P1", GameMode::EventBattleMode, 9, 1, InBattle, true, true, true}},
      {"Online:P1#11:9:1", false, {"P1", GameMode{11}, 9, 1, InBattle, true, true, true}},
      {"Online:P1#0:9000000000:1", false, {"P1", GameMode::NormalGame, 9000000000, 1, InBattle, true, true, true}},
  };
  for (const StateCase& test : cases) {
    SCOPED_TRACE(test.Text + (test.CanJoinGuild ? " with guild wars" : ""));
    const PlayerBattleStateInfo info =
        GetPlayerBattleStatesParser::ParsePlayerBattleStateInfo({.CanJoinGuild = test.CanJoinGuild}, test.Text);
    EXPECT_EQ(info.PlayerTag, test.Expected.PlayerTag);
    EXPECT_EQ(info.GameMode, test.Expected.GameMode);
    EXPECT_EQ(info.RoomID, test.Expected.RoomID);
    EXPECT_EQ(info.PlayerIndex, test.Expected.PlayerIndex);
    EXPECT_EQ(info.StateType, test.Expected.StateType);
    EXPECT_EQ(info.IsOnline, test.Expected.IsOnline);
    EXPECT_EQ(info.IsInBattle, test.Expected.IsInBattle);
    EXPECT_EQ(info.CanSpectate, test.Expected.CanSpectate);
  }
}

class SpectatingTest : public LobbyTest {
 protected:
  // Takes the first account of that name and throws if there is none, so a misspelt rival can't
  // pass as an offline player.
  std::string TagOf(const std::string& name) {
    for (devserver::Account* account : Server().GetRealm().Accounts()) {
      if (account->State<devserver::Profile>().Name == name) return account->Tag();
    }
    throw std::runtime_error("No account is named " + name);
  }

  // Asks as a list does, and waits for the answer.
  void Ask(const std::vector<std::string>& tags) {
    // The callback is registered before the request, so the answer can't come unheard. On a
    // timeout the ASSERT leaves only this helper, and the calling test runs on.
    bool answered = false;
    Get<SpectateBattleObserver>().RegisterOnReceiveSpectateBattleInfo([&] { answered = true; });
    Get<SpectateBattleObserver>().GetSpectateBattleInfos({.PlayerTags = tags});
    ASSERT_TRUE(driver_.WaitUntil([&] { return answered; }, 5));
  }

  PlayerBattleStateInfo StateOf(const std::string& tag) {
    return Get<GetPlayerBattleStatesParser>().GetPlayerBattleStateInfo(tag);
  }
};

TEST_F(SpectatingTest, TellsWhoIsOnlineAndEachAnswerReplacesTheLast) {
  Play("server rival Ann online\nserver rival Bob\nserver rival Cid training");
  const std::string self = Get<AccountInfo>().FriendInviteCode;
  Ask({TagOf("Ann"), TagOf("Bob"), TagOf("Cid"), self, "NOSUCHTAG"});
  EXPECT_EQ(StateOf(TagOf("Ann")).StateType, BattleStateType::Online);
  EXPECT_EQ(StateOf(TagOf("Bob")).StateType, BattleStateType::Offline);
  EXPECT_TRUE(StateOf(TagOf("Cid")).IsInBattle);
  EXPECT_FALSE(StateOf(TagOf("Cid")).CanSpectate);
  EXPECT_EQ(StateOf(self).StateType, BattleStateType::Online);
  EXPECT_EQ(StateOf("NOSUCHTAG").StateType, BattleStateType::Offline);

  // This answer doesn't cover Ann, so she now reads as offline, while the player's own tag stays
  // online without being asked for.
  Ask({TagOf("Bob")});
  EXPECT_EQ(StateOf(TagOf("Ann")).StateType, BattleStateType::Offline);
  EXPECT_EQ(StateOf(self).StateType, BattleStateType::Online);
}

TEST_F(SpectatingTest, WatchesTheBattleOfAPlayerWhoFightsTheComputer) {
  Play("server rival Ann battle");
  Ask({TagOf("Ann")});
  const PlayerBattleStateInfo ann = StateOf(TagOf("Ann"));
  // Stops before room and index are used, as both can be -1 in a state without a battle.
  ASSERT_TRUE(ann.CanSpectate);
  Get<PrepareBattleObserver>().StartSpectateBattle(ann.RoomID, ann.PlayerIndex);
  Play("wait spectator_controls 30");
}

}  // namespace
}  // namespace zandrel
