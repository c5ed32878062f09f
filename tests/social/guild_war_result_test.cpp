// A stronghold battle's result as the server holds it until it is uploaded: what a refusal leaves of it, a battle that
// counts for its season after that season has ended, and one whose result the server lost.
#include <gmock/gmock.h>

#include "battle/model/battle_entry.h"
#include "boosts/model/rune_offers.h"
#include "decks/model/cooling_decks.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "driver/screen.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "scenes/scene_services.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_result_steps.h"
#include "tests/support/driver_test.h"

namespace zandrel {
namespace {

class GuildWarResultTest : public DriverTest {
 protected:
  void SetUp() override {
    Play("server state guild-war-member");
    driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
    Play("server clock 1d");
  }

  // The first stronghold of the area on the map, fought with the first team to its result panel.
  void FightTheGate(int area) {
    Play(Format(R"(server battle calm
server battle rounds 1
tap @LobbyMenuGuild
tap @GuildWarMode
wait cue_war
tap cue_war/close
wait no cue_war
tap guild_war_area_{0}/stronghold[0]
wait guild_war_stronghold/team_slot[0]
include parts/fight-stronghold.drive)",
                area));
    held_ = Get<GetStrongholdBattleResultLocalModel>().GetBattleResult();
    ASSERT_EQ(held_.ErrorCode, 0);
    ASSERT_GT(held_.FinalDamage, 0);
  }

  // Beside the journeys, whose parts the scripts include.
  void Play(std::string_view script) {
    try {
      driver_.Run(script, JourneyPath("guild-war-result.drive"));
    } catch (const DriverError& error) {
      throw DriverError(error.what() + ("\n" + DescribeScreen()));
    }
  }

  void Commit() { Play("tap guild_war_game_result/commit\nwait @GuildWarConfirmUpload\ntap @ButtonConfirm"); }

  // The first team sent to the first area's gate, for a battle of so many rounds, to the choice of its rune.
  void ChooseRuneAtTheGate(int rounds) {
    Play(Format(R"(server battle calm
server battle rounds {0}
tap @LobbyMenuGuild
tap @GuildWarMode
wait cue_war
tap cue_war/close
wait no cue_war
tap guild_war_area_0/stronghold[0]
wait guild_war_stronghold/team_slot[0]/ready
tap guild_war_stronghold/start
wait team_double_check/confirm
tap team_double_check/confirm
wait select_runes/rune_option[0])",
                rounds));
  }

  // The runes that the first team is offered.
  std::vector<int> OfferedRunes() {
    const int deck = Get<GetCoolingDeckInfoLocalModel>().GetPackage(CoolingDeckType::Guild).DeckSets.at(0).DeckID;
    std::vector<int> ids;
    for (const RuneDefine& rune : Get<GuildWarRunesProtocolModel>().GetRunes(deck)) ids.push_back(rune.ID);
    return ids;
  }

  int Credits() {
    LockstepServer& server = driver_.Service<LockstepServer>();
    int credits = 0;
    server.GetRealm().Transact(
        [&] { credits = server.Player().State<devserver::Wallet>().Balance(CurrencyType::Credit); });
    return credits;
  }

  StrongholdBattleResult held_;
};

// An upload whose answer went unheard: once the panel is confirmed, the result shows as the server holds it, uploaded,
// and its panel closes, so that no second tap is refused as a score that could not be recorded.
TEST_F(GuildWarResultTest, AnUploadThatWentUnheardEndsAsTheServerRecordedIt) {
  FightTheGate(0);
  const int credits = Credits();
  Play("server delay UploadStrongholdBattleResult 16");
  Commit();
  Play(R"(wait connection_failed 20
wait 3
tap connection_failed/confirm
wait no guild_war_game_result 2
expect no simple_dialog
server expect UploadStrongholdBattleResult 1)");
  EXPECT_FALSE(Get<GetStrongholdBattleResultLocalModel>().CheckHasUnDisplayResult());
  EXPECT_EQ(Credits(), credits + held_.AwardNumber);
}

// A refusal after which the server still holds the result leaves it on the panel; uploaded once its season is over,
// it counts for that season and pays its award once.
TEST_F(GuildWarResultTest, ARefusalThatLeavesTheResultHeldKeepsItAndItCountsForItsSeasonOnceItEnds) {
  FightTheGate(0);
  const int credits = Credits();
  Play("server refuse UploadStrongholdBattleResult -8");
  Commit();
  Play("wait @StrongholdBattleCannotUnableToRecordScore\ntap @ButtonConfirm\nwait 1");
  Play("expect guild_war_game_result/commit\nserver expect GetStrongholdBattleResult");
  EXPECT_TRUE(Get<GetStrongholdBattleResultLocalModel>().CheckHasUnDisplayResult());
  EXPECT_EQ(Credits(), credits);

  Play("server clock 6d");  // The next season's truce.
  Commit();
  Play("wait no guild_war_game_result\nserver expect UploadStrongholdBattleResult 2");
  EXPECT_EQ(Credits(), credits + held_.AwardNumber);

  // The season that has ended shows the battle on its gate.
  Play(R"(wait guild_war_season_result/close 20
tap guild_war_season_result/close
wait cue_truce
tap cue_truce/close
wait no cue_truce
wait 1)");
  if (FindWidgets("guild_war_area_1").empty()) Play("tap @GuildWarMode\nwait 1\nif cue_truce tap cue_truce/close");
  Play(R"(wait guild_war_area_1/to_last
tap guild_war_area_1/to_last
wait guild_war_area_0/to_current)");
  const StrongholdState gate = Get<GuildWarMapLocalModel>().GetStrongholdState(0, held_.StrongholdID);
  EXPECT_EQ(gate.Damage, held_.FinalDamage);
  ASSERT_EQ(gate.PlayerContrib.size(), 1u);
  EXPECT_EQ(gate.PlayerContrib[0].Count, 1);
  EXPECT_EQ(Credits(), credits + held_.AwardNumber);
}

// A result that no season matches can never count: the refusal drops it, and the player is told.
TEST_F(GuildWarResultTest, AResultThatNoSeasonMatchesIsRefusedDroppedAndTold) {
  FightTheGate(0);
  const int credits = Credits();
  Play("server guild-war result-unmatched");
  Commit();
  Play("wait @StrongholdBattleUnableToGetStrongholdLastSeasonInfo\ntap @ButtonConfirm");
  Play("wait no guild_war_game_result\nwait guild_war_stronghold/team_slot[0]/cooling 60");
  EXPECT_FALSE(Get<GetStrongholdBattleResultLocalModel>().CheckHasUnDisplayResult());
  EXPECT_EQ(Credits(), credits);
  // Nothing is held any more: the next start goes to the lobby.
  Play("restart\ninclude parts/settle-in-lobby.drive\nexpect no guild_war_game_result");
}

// A re-challenge that the server refuses says why, and leaves the result on its panel: the diamonds that the player had
// when the panel opened are spent elsewhere meanwhile, or the war of the battle is over.
TEST_F(GuildWarResultTest, ARefusedReChallengeShowsItsOwnReasonAndKeepsThePanel) {
  Play("server balance Diamond 20");
  FightTheGate(0);
  Play(R"(server battle calm
server battle rounds 1
tap guild_war_game_result/play_again
wait team_double_check/confirm
tap team_double_check/confirm
wait intro 40
server battle rows win win win
include parts/play-round.drive
wait guild_war_game_result/can_play_again 120)");
  const auto refused = [&](std::string_view reason) {
    Play(Format(R"(tap guild_war_game_result/play_again
wait team_double_check/confirm
tap team_double_check/confirm
wait @{0}
tap @ButtonConfirm
wait no @{0}
expect guild_war_game_result/commit)",
                reason));
  };
  Play("server balance Diamond 0");
  refused("StrongholdBattleNotEnoughGems");
  Play("server balance Diamond 20\nserver clock 6d");  // The next season's truce.
  refused("StrongholdBattleUnableToGetGuildLastSeasonInfo");
  Play("server expect ReJoinStrongholdBattle 3");
  EXPECT_TRUE(Get<GetStrongholdBattleResultLocalModel>().CheckHasUnDisplayResult());
}

// A battle that the server loses in an outage counts the damage of the rounds that it resolved, to be uploaded; its
// team has not rested for it, and the runes that it paid for are offered again as they were bought.
TEST_F(GuildWarResultTest, ABattleLostToTheServerCountsItsResolvedRoundsAndItsTeamFightsOnWithItsRunes) {
  ChooseRuneAtTheGate(3);
  const std::vector<int> bought = OfferedRunes();
  ASSERT_FALSE(bought.empty());
  Play(R"(tap select_runes/rune_option[0]/confirm
wait intro 40
server battle rows win win win
include parts/play-round.drive
wait incomplete 120)");
  // The boss's life after the first round, as the battle shows it: "left/take score".
  int damage = 0;
  ASSERT_TRUE(driver_.WaitUntil([&] {
    const std::vector<std::string> life = Split(TextOf(driver_.WaitFor("boss_panel/life")), '/');
    damage = life.size() == 2 ? std::stoi(life[1]) - std::stoi(life[0]) : 0;
    return damage > 0;
  }));

  Play(R"(allow "Battle message"
server restart
wait guild_war_game_result/commit 60)");
  EXPECT_EQ(Get<GetStrongholdBattleResultLocalModel>().GetBattleResult().TotalDamage, damage);
  Commit();
  Play(R"(wait no guild_war_game_result
server expect UploadStrongholdBattleResult 1
wait guild_war_stronghold/team_slot[0]
wait 1)");
  EXPECT_THAT(FindWidgets("guild_war_stronghold/team_slot[0]/ready"), testing::SizeIs(1));
  EXPECT_THAT(FindWidgets("guild_war_stronghold/team_slot[0]/cooling"), testing::IsEmpty());
  Play(R"(tap guild_war_stronghold/start
wait team_double_check/confirm
tap team_double_check/confirm
wait select_runes/rune_option[0])");
  EXPECT_EQ(OfferedRunes(), bought);
}

// A battle that the server loses in an outage counts its resolved rounds. Fought again, it takes its rune along, and
// the offer that the rune was bought from is not kept for a further battle: the rune serves once.
TEST_F(GuildWarResultTest, ABattleLostToTheServerAndFoughtAgainUsesItsRuneOnce) {
  ChooseRuneAtTheGate(2);
  const std::vector<int> bought = OfferedRunes();
  Play(R"(tap select_runes/rune_option[0]/confirm
wait intro 40
server battle rows win win win
include parts/play-round.drive
wait incomplete 120
allow "Battle message"
server restart
wait guild_war_game_result/play_again 60)");
  EXPECT_GT(Get<GetStrongholdBattleResultLocalModel>().GetBattleResult().FinalDamage, 0);

  Play(R"(server battle calm
server battle rounds 1
tap guild_war_game_result/play_again
wait team_double_check/confirm
tap team_double_check/confirm
wait intro 40
server expect ReJoinStrongholdBattle 1
server battle rows win win win
include parts/play-round.drive
wait guild_war_game_result/commit 120)");
  Commit();
  Play(R"(wait guild_war_stronghold/team_slot[0]/cooling 60
server clock 4h
wait guild_war_stronghold/team_slot[0]/ready 2
tap guild_war_stronghold/start
wait team_double_check/confirm
tap team_double_check/confirm
wait select_runes/rune_option[0])");
  EXPECT_NE(OfferedRunes(), bought);
}

// The server holds no result of the battle just fought: the player is told that the battle at that stronghold was lost
// and that its damage did not count. The faulty result is deleted, and the battle left for the stronghold's screen.
TEST_F(GuildWarResultTest, ABattleWhoseResultTheServerLostSaysSoAndNamesItsStronghold) {
  ChooseRuneAtTheGate(1);
  Play(R"(tap select_runes/rune_option[0]/confirm
wait intro 40
server refuse GetStrongholdBattleResult
server battle rows win win win
include parts/play-round.drive
wait simple_dialog/@StrongholdBattleResultLost_1 120)");
  const int strongholdId = Get<EnterBattleDefineModel>().GetGuildWarData().StrongholdID;
  const std::optional<std::string> name =
      Get<GetGuildWarStrongholdMsgDefineProtocolModel>().FindStrongholdName(strongholdId);
  ASSERT_TRUE(name && !name->empty());
  EXPECT_EQ(TextOf(driver_.WaitFor("simple_dialog/content")),
            "The result of your battle at " + *name + " was lost: its damage was not counted.");
  EXPECT_THAT(FindWidgets("guild_war_game_result"), testing::IsEmpty());
  Play(R"(tap @ButtonConfirm
wait guild_war_stronghold/team_slot[0] 60
server expect DeleteErrorStrongholdBattleResult 1
server expect UploadStrongholdBattleResult 0)");
  EXPECT_FALSE(Get<GetStrongholdBattleResultLocalModel>().CheckHasUnDisplayResult());
}

}  // namespace
}  // namespace zandrel
