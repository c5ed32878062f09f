// The guild war's files, tables, map builder and steps, against the local guild server's seasons.
#include <gmock/gmock.h>

#include <map>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/social/guild_war.h"
#include "framework/files/files.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_steps.h"
#include "social/guild_war/model/war_board_steps.h"
#include "social/guild_war/model/war_define_steps.h"
#include "social/guild_war/model/war_define_tables.h"
#include "social/guild_war/model/war_files.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/model/war_result_steps.h"
#include "social/guild_war/model/war_seen_files.h"
#include "social/guild_war/model/war_state_steps.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An empty list of lines gives an empty string, so a failing expectation shows a mismatch; calling
// front() on an empty vector would be undefined.
std::string FirstLine(const std::string& name) {
  const std::vector<std::string> lines = LocalFile(name).ReadLines();
  return lines.empty() ? "" : lines.front();
}

// The flag lives in its file and not in the model's memory: the test rewrites the file behind the
// model, and the next check answers by the new text. Text that is neither word is logged, kept
// under another name and replaced by "True", so a damaged flag costs one more reload and never a
// skipped one.
TEST(GuildWarFilesTest, ReloadFlagReadsTrueOrFalseInAnyCaseAndSetsAsideAnythingElseForTrue) {
  TempDataFolder folder;
  NeedGetGuildWarDefineTxtModel flag;
  flag.WriteDefaultData();
  EXPECT_EQ(FirstLine("GuildWar/NeedGetGuildWarDefine.txt"), "True");
  flag.SetAlreadyReloadDefine();
  EXPECT_FALSE(flag.CheckNeedReloadDefine());
  // The flag is already false here, so this line shows that mixed case is understood: text that
  // was refused would have turned the answer to true, as "yes" does below.
  LocalFile("GuildWar/NeedGetGuildWarDefine.txt").WriteLines({"fALSE"});
  EXPECT_FALSE(flag.CheckNeedReloadDefine());
  {
    LogCapture errors(LogLevelEnum::Error);
    LocalFile("GuildWar/NeedGetGuildWarDefine.txt").WriteLines({"yes"});
    EXPECT_TRUE(flag.CheckNeedReloadDefine());
    EXPECT_THAT(errors.Lines(), testing::Contains("Cannot analyze NeedGetGuildWarDefine.txt file."));
  }
  EXPECT_EQ(FirstLine("GuildWar/NeedGetGuildWarDefine.txt"), "True");
  EXPECT_EQ(FirstLine("GuildWar/NeedGetGuildWarDefine.txt.unreadable-1"), "yes");
  // The refusal above left "True" in the file, so the flag is lowered first; otherwise the check
  // after ForceUpdate would pass even if ForceUpdate did nothing.
  flag.SetAlreadyReloadDefine();
  flag.ForceUpdate();
  EXPECT_TRUE(flag.CheckNeedReloadDefine());
}

// Three small files, each holding one record in an "Items" list. The state file is overwritten by
// each write, while the two seen files keep their marks as long as the season stays the same and
// start over when it changes or when their file can't be read.
TEST(GuildWarFilesTest, StateFileHoldsOneRecordAndSeenFilesFollowTheSeason) {
  TempDataFolder folder;
  GuildWarStateTxtModel state;
  EXPECT_FALSE(state.TryLoadWarInfoFromFileSuccess());
  // Fields that are not named keep the defaults of GuildWarInfo, which the expected text below
  // spells out: LastAreaID is -1 and the three times are empty. The state is written as its
  // number, so InBattle appears as 1.
  state.WriteWarInfoToFile({.SeasonID = 7, .CurrentAreaID = 2, .WarState = WarStateType::InBattle});
  EXPECT_EQ(FirstLine("GuildWar/GetGuildWarState.txt"),
            R"({"Items":[{"SeasonID":7,"CurrentAreaID":2,"LastAreaID":-1,"WarState":1,"SeasonStartTime":"",)"
            R"("BattleStartTime":"","SeasonEndTime":""}]})");
  // A second model has nothing in memory, so the area 2 that it returns can only have come from
  // the file.
  GuildWarStateTxtModel reread;
  EXPECT_TRUE(reread.TryLoadWarInfoFromFileSuccess());
  EXPECT_EQ(reread.GetWarInfo().CurrentAreaID, 2);
  EXPECT_TRUE(reread.GetAlreadyRecordFile());
  state.ForceUpdate();
  // Checked with a fresh model again: after ForceUpdate the file itself no longer loads, whatever
  // the first model may still hold.
  EXPECT_FALSE(GuildWarStateTxtModel().TryLoadWarInfoFromFileSuccess());

  GuildWarHaveSeenCompleteTextModel complete;
  complete.BuildInfo(7);
  EXPECT_EQ(FirstLine("GuildWar/GuildWarHaveSeenComplete.txt"), R"({"Items":[{"SeasonID":7,"HaveSeen":false}]})");
  // Building the same season again must not clear the mark, or the player would be shown the same
  // ending twice. Season 7 stays seen through the second BuildInfo(7), while BuildInfo(8) replaces
  // the record with an unseen one.
  complete.SetAlreadySeen(7);
  complete.BuildInfo(7);
  EXPECT_TRUE(complete.IsEverSeenInfo(7));
  complete.BuildInfo(8);
  EXPECT_EQ(FirstLine("GuildWar/GuildWarHaveSeenComplete.txt"), R"({"Items":[{"SeasonID":8,"HaveSeen":false}]})");

  GuildWarHaveSeenOpeningTxtModel opening;
  EXPECT_TRUE(opening.IsDifferentSeason(7));
  // The second argument picks which mark is set: true sets InBattle and false sets InReset. The
  // second call adds to the record of season 7 and leaves the first mark standing, so both are
  // true in the file.
  opening.RecordInfo(7, true);
  opening.RecordInfo(7, false);
  EXPECT_EQ(FirstLine("GuildWar/GuildWarHaveSeenOpening.txt"),
            R"({"Items":[{"SeasonID":7,"InBattle":true,"InReset":true}]})");
  EXPECT_FALSE(opening.IsDifferentSeason(7));

  // A missing file is logged and made again, empty.
  LogCapture errors(LogLevelEnum::Error);
  LocalFile("GuildWar/GuildWarHaveSeenOpening.txt").DeleteFile();
  opening.ReadInfoFromFile();
  EXPECT_THAT(errors.Lines(), testing::Contains("Cannot analyze GuildWar/GuildWarHaveSeenOpening.txt file."));
  EXPECT_EQ(FirstLine("GuildWar/GuildWarHaveSeenOpening.txt"), R"({"Items":[]})");
  // The marks recorded for season 7 were still in memory when the file was deleted. Reading again
  // drops them, so the model agrees with the new empty file.
  EXPECT_FALSE(opening.IsEverSeenInfo(7, true));

  // A damaged one is set aside, and not called missing.
  opening.RecordInfo(7, true);
  // This is well-formed JSON whose SeasonID is text instead of a number, so the damage lies in the
  // type of a value and not in the syntax.
  LocalFile("GuildWar/GuildWarHaveSeenOpening.txt").WriteLines({R"({"Items":[{"SeasonID":"seven"}]})"});
  // A capture of its own, begun after the missing file was dealt with, keeps the lines logged for
  // that case from failing the check below.
  const LogCapture damaged(LogLevelEnum::Error);
  opening.ReadInfoFromFile();
  EXPECT_THAT(damaged.Lines(), testing::Not(testing::Contains("The file is missing.")));
  EXPECT_EQ(FirstLine("GuildWar/GuildWarHaveSeenOpening.txt.unreadable-1"), R"({"Items":[{"SeasonID":"seven"}]})");
  EXPECT_EQ(FirstLine("GuildWar/GuildWarHaveSeenOpening.txt"), R"({"Items":[]})");
}

TEST(GuildWarTablesTest, RulesSplitAtHashesWithBreaksCommasAndNoBreakSpaces) {
  using Rules = GetGuildWarRuleMsgDefineProtocolModel;
  // Empty text means no rules at all, not one empty rule. A hash at the end does open one more, so
  // "one#two#" gives three entries, the last of them empty.
  EXPECT_THAT(Rules::SplitWarRules(""), IsEmpty());
  EXPECT_THAT(Rules::SplitWarRules("one#two#"), ElementsAre("one", "two", ""));
  // The input mixes written escapes with real characters. A backslash followed by n and a real
  // line break both become a line break, a backslash followed by c becomes a comma, which keeps x
  // and y in one rule, and a tab becomes a no-break space.
  EXPECT_THAT(Rules::SplitWarRules("a\\nb\nc#x\\cy\tz"), ElementsAre("a\nb\nc", "x,y\u00A0z"));
}

TEST(GuildWarTablesTest, LookupsFallBackToNewRecordsAndTheMaxDamageTo2000000) {
  LogCapture fatal(LogLevelEnum::Fatal);
  GuildWarStrongholdDefineProtocolModel strongholds;
  // Two strongholds share the Legendary rank, and the one recorded first, 105, is what a search by
  // rank returns. The rows are given out of area order on purpose for the search by area and ID,
  // which must match both.
  strongholds.RecordDefine({{.AreaID = 1, .StrongholdID = 201, .Rank = StrongholdRankType::Rare},
                            {.AreaID = 0, .StrongholdID = 105, .Rank = StrongholdRankType::Legendary},
                            {.AreaID = 1, .StrongholdID = 205, .Rank = StrongholdRankType::Legendary}});
  EXPECT_EQ(strongholds.GetAnyStrongholdByRank(StrongholdRankType::Legendary).StrongholdID, 105);
  // Stronghold 105 exists, but in area 0, so asking for it in area 1 finds nothing. The caller
  // gets a new record with ID -1 instead of a failure, and one fatal line names both keys. The
  // successful search above adds no line, as the exact match shows.
  EXPECT_EQ(strongholds.GetStrongholdDefine(1, 105).StrongholdID, -1);
  EXPECT_THAT(fatal.Lines(), ElementsAre("Can't find StrongholdDefine AreaID : 1 StrongholdID : 105"));

  LogCapture errors(LogLevelEnum::Error);
  GetStrongholdMaxBattleDamageDefineProtocolModel damages;
  // An empty table does not count as recorded and still asks for a reload, so an answer without
  // rows can't pass for a loaded table.
  damages.RecordDefine({});
  EXPECT_FALSE(damages.IsAlreadyRecord());
  EXPECT_TRUE(damages.NeedReload());
  damages.RecordDefine({{{.AreaID = 3, .MaxBattleDamage = 4000}}});
  EXPECT_TRUE(damages.IsAlreadyRecord());
  EXPECT_EQ(damages.GetStrongholdMaxBattleDamage(3), 4000);
  // Area 4 has no row, so it gets the default of two million; area 3 above gets its own 4000.
  EXPECT_EQ(damages.GetStrongholdMaxBattleDamage(4), 2'000'000);
}

TEST(GuildWarMapTest, ThresholdAndPercentReadAsTheMapWritesThem) {
  // The threshold is the number after the slash, with blanks allowed on both sides of it. Without
  // a slash, or with nothing after it, there is no value, which a caller must tell apart from a
  // threshold of 0.
  EXPECT_EQ(ReadRewardThreshold("Attacks: {0}/ 30"), 30);
  EXPECT_EQ(ReadRewardThreshold("{0}/30 "), 30);
  EXPECT_EQ(ReadRewardThreshold("{0} of 30"), std::nullopt);
  EXPECT_EQ(ReadRewardThreshold("{0}/"), std::nullopt);
  // A rate from 0 to 1 is written as a percent without trailing zeros or a bare point: 0.455 gives
  // "45.5" and 1 gives "100", while 0.12345 keeps its three decimals as "12.345".
  EXPECT_EQ(FormatOccupancyPercent(0.455f), "45.5");
  EXPECT_EQ(FormatOccupancyPercent(1.f), "100");
  EXPECT_EQ(FormatOccupancyPercent(0.f), "0");
  EXPECT_EQ(FormatOccupancyPercent(0.12345f), "12.345");
  // The two 101s are not neighbours, so a check that compared only adjacent entries would miss
  // them.
  EXPECT_TRUE(GuildWarMapTool::CheckStrongholdIsRepeat({101, 102, 101}));
  EXPECT_FALSE(GuildWarMapTool::CheckAreaIsRepeat({0, 1, 2}));
}

TEST(GuildWarMapTest, AreasAndStrongholdsAreReplacedWholeAndUnknownOnesChangeNothing) {
  GuildWarMapLocalModel map;
  // Strongholds can be updated only inside an area that is already recorded, so the area comes
  // first.
  map.RecordAreaInfo({.AreaID = 2, .StrongholdStates = {{.ID = 301, .Damage = 5}, {.ID = 302}}});
  map.RecordStrongholdInfo(2, {.ID = 302, .Damage = 40});
  // An unknown stronghold is not added to a known area, and looking it up gives the record with ID
  // -1.
  map.RecordStrongholdInfo(2, {.ID = 399, .Damage = 40});
  // The ID 302 exists, but in area 2. The update names area 3, which was never recorded, so the
  // damage read below is 40 and not 99.
  map.RecordStrongholdInfo(3, {.ID = 302, .Damage = 99});
  EXPECT_EQ(map.GetStrongholdState(2, 302).Damage, 40);
  EXPECT_EQ(map.GetStrongholdState(2, 399).ID, -1);
  // The new list takes the place of the old one and is not merged into it: 301 and 302 are gone
  // and one stronghold, 303, is left.
  map.RecordAreaInfo({.AreaID = 2, .OccupancyRate = 1, .StrongholdStates = {{.ID = 303}}});
  EXPECT_EQ(map.GetAreaInfo(2).StrongholdStates.size(), 1u);
  EXPECT_EQ(map.GetAreaInfo(5).AreaID, -1);
  EXPECT_FALSE(map.HaveLastSeason());
}

// A signed-in member of a guild of the local server, with the game clock at the server's time.
class GuildWarServerTest : public ServerTest {
 protected:
  // The order matters: signing in binds the account and the clock that the steps use, Mate must
  // exist before founding the guild, and the guild before the player joins it. The last step
  // brings the membership to the client, and Settle lets its answer arrive before a test begins.
  GuildWarServerTest() {
    SignIn_();
    player_.State<devserver::Wallet>().Add(CurrencyType::Credit, 5000);
    server_.RunScriptCommand("friend", {"make", "Mate", "", "100"});
    server_.RunScriptCommand("guild", {"found", "Mate", "War Band"});
    server_.RunScriptCommand("guild", {"join", "player", "War Band"});
    Get<GetPlayerGuildInfoQueueCommand>().Execute();
    server_.Settle();
  }

  template <class T>
  T& Get() {
    return kernel_->Get<T>();
  }

  // Asks for the war's state and returns the answer's code. The result starts at 99, which no test
  // expects, so a callback that never ran shows as a failure. Settle must come before the return,
  // since the callback writes to a local variable by reference.
  int State() {
    int result = 99;
    Get<GetGuildWarStateQueueCommand>().Execute([&](int code) { result = code; });
    server_.Settle();
    return result;
  }

  // Does for any step what State does for one: steps without arguments are started by Execute, the
  // others by Send with the callback last. The branch is chosen at compile time, so a step needs
  // to offer only the call that its arguments select.
  template <class Step, class... Args>
  int Run(Step& step, Args... args) {
    int result = 99;
    if constexpr (sizeof...(Args) == 0) {
      step.Execute([&](int code) { result = code; });
    } else {
      step.Send(args..., [&](int code) { result = code; });
    }
    server_.Settle();
    return result;
  }

  // Lets time pass and then sets the game clock to the server's new time, so that remaining times
  // reckoned by the client agree with the phase the server is in.
  void Pass(double seconds) {
    Wait(seconds);
    Get<GameDateTimeRegulator>().Sync(player_.Now());
  }

 private:
  // The account takes its ID and tag from the player of the local server, so what the client says
  // of itself matches whom the server knows. Binding comes before the first Get, which needs the
  // types bound.
  void SignIn_() {
    kernel_->BindEach<AccountInfo, GameDateTimeRegulator>();
    AccountInfo& account = kernel_->Get<AccountInfo>();
    account.SetPlayerId(player_.Id());
    account.FriendInviteCode = player_.Tag();
    kernel_->Get<GameDateTimeRegulator>().Sync(player_.Now());
  }
};

TEST_F(GuildWarServerTest, StateFollowsTheClockAndMarksTheTablesOnlyWhenItChanges) {
  NeedGetGuildWarDefineTxtModel& flag = Get<NeedGetGuildWarDefineTxtModel>();
  EXPECT_EQ(State(), 0);
  // A copy, so the later requests can't change it and it can be compared with the states that
  // follow.
  const GuildWarInfo truce = Get<GuildWarMapLocalModel>().GetWarInfo();
  EXPECT_EQ(truce.WarState, WarStateType::Rest);
  EXPECT_EQ(truce.LastAreaID, -1);
  EXPECT_TRUE(flag.CheckNeedReloadDefine());
  // The first answer raised the mark. It is lowered here so that the second request, with the same
  // state, can show that it leaves the mark alone.
  flag.SetAlreadyReloadDefine();
  EXPECT_EQ(State(), 0);
  EXPECT_FALSE(flag.CheckNeedReloadDefine());
  EXPECT_GT(Get<GameDateTimeRegulator>().GetRemainSecondWithServerTime(truce.CurrentPhaseEnd()), 0);

  // 86400 seconds are one day, enough to end the truce. The season stays the same and only the
  // phase changes, which is already reason to mark the tables again.
  Pass(86400);
  EXPECT_EQ(State(), 0);
  const GuildWarInfo war = Get<GuildWarMapLocalModel>().GetWarInfo();
  EXPECT_EQ(war.WarState, WarStateType::InBattle);
  EXPECT_EQ(war.SeasonID, truce.SeasonID);
  EXPECT_TRUE(flag.CheckNeedReloadDefine());

  // Seven more days lead into the next season: its number is one higher, and the area fought over
  // until now becomes the last one.
  Pass(7 * 86400);
  EXPECT_EQ(State(), 0);
  const GuildWarInfo next = Get<GuildWarMapLocalModel>().GetWarInfo();
  EXPECT_EQ(next.SeasonID, truce.SeasonID + 1);
  EXPECT_EQ(next.LastAreaID, truce.CurrentAreaID);
  EXPECT_NE(next.CurrentAreaID, truce.CurrentAreaID);
}

TEST_F(GuildWarServerTest, ARefusedStateChangesNothingAndEachRunHearsItsOwnAnswer) {
  server_.RunScriptCommand("guild", {"leave", "player"});
  EXPECT_EQ(State(), 1);
  // A refusal leaves the map with its default season of -1 and writes no state file, so a later
  // start can't load a war that the player has no part in.
  EXPECT_EQ(Get<GuildWarMapLocalModel>().GetWarInfo().SeasonID, -1);
  EXPECT_FALSE(LocalFile("GuildWar/GetGuildWarState.txt").CheckFileIsExist());

  server_.RunScriptCommand("guild", {"join", "player", "War Band"});
  int first = 99, second = 99;
  // Both requests are started before Settle, so they are under way together. Adding 10 and 20 to
  // the code tells the callbacks apart: with code 0 they must give 10 and 20, and one that was
  // dropped or overwritten would leave 99.
  Get<GetGuildWarStateQueueCommand>().Execute([&](int code) { first = code + 10; });
  Get<GetGuildWarStateQueueCommand>().Execute([&](int code) { second = code + 20; });
  server_.Settle();
  EXPECT_EQ(first, 10);
  EXPECT_EQ(second, 20);
}

TEST_F(GuildWarServerTest, AreaStrongholdsAreKeyedByIdAndFollowTheirRoads) {
  // The state comes first because it tells which area the war is in; the steps and IDs below are
  // built on it.
  State();
  const int area = Get<GuildWarMapLocalModel>().GetWarInfo().CurrentAreaID;
  EXPECT_EQ(Run(Get<GetCurrentSeasonAreaStateQueueCommand>()), 0);
  const GuildWarAreaInfo info = Get<GuildWarMapLocalModel>().GetAreaInfo(area);
  EXPECT_TRUE(info.ReadyToFight);
  std::vector<int> ids;
  for (const StrongholdState& state : info.StrongholdStates) ids.push_back(state.ID);
  // IDs are the area's number plus one, times 100, plus the place from 1 to 5: area 0 has 101 to
  // 105 and area 2 has 301 to 305.
  const int base = (area + 1) * 100;
  EXPECT_THAT(ids, ElementsAre(base + 1, base + 2, base + 3, base + 4, base + 5));
  EXPECT_EQ(info.StrongholdStates[0].State, StrongholdStateType::UnLock);
  EXPECT_EQ(info.StrongholdStates[1].State, StrongholdStateType::Lock);
  EXPECT_THAT(info.StrongholdStates[0].Top5Damage, IsEmpty());

  // A mate's damage takes the gate, which opens both flanks; the map sees it on its next look.
  Pass(86400);
  State();
  server_.RunScriptCommand("guild-war", {"damage", "Mate", std::to_string(base + 1), "99999"});
  // Asking for one stronghold refreshes that record alone. The gate now reads Clear, but the flank
  // keeps its old Lock on the client until the whole area is asked for again.
  EXPECT_EQ(Run(Get<GetStrongholdStateQueueCommand>(), area, base + 1), 0);
  EXPECT_EQ(Get<GuildWarMapLocalModel>().GetStrongholdState(area, base + 1).State, StrongholdStateType::Clear);
  EXPECT_EQ(Get<GuildWarMapLocalModel>().GetStrongholdState(area, base + 2).State, StrongholdStateType::Lock);
  EXPECT_EQ(Run(Get<GetCurrentSeasonAreaStateQueueCommand>()), 0);
  EXPECT_EQ(Get<GuildWarMapLocalModel>().GetStrongholdState(area, base + 2).State, StrongholdStateType::UnLock);
  const StrongholdState gate = Get<GuildWarMapLocalModel>().GetStrongholdState(area, base + 1);
  ASSERT_EQ(gate.PlayerContrib.size(), 1u);
  // The 99999 sent is cut to what the stronghold holds, 3000 raised by a quarter for each area
  // number: 3000 in area 0, 3750 in area 1 and 4500 in area 2.
  EXPECT_EQ(gate.Damage, 3000 * (4 + area) / 4);

  // Each refusal by its own code, as the client tells them apart: one of another area is not of the guild's war, nor is
  // a last season that there is none of; a stronghold that the area lacks is none; without a guild, nothing is.
  using Refused = GuildWarStateResult;
  // The remainder by 5 keeps the other area's number from 0 to 4, so area 4 wraps round to 0.
  EXPECT_EQ(Run(Get<GetStrongholdStateQueueCommand>(), (area + 1) % 5, base + 1), Refused::kGuildNotInWar);
  EXPECT_EQ(Run(Get<GetLastSeasonStrongholdStateQueueCommand>(), area, base + 1), Refused::kGuildNotInWar);
  EXPECT_EQ(Run(Get<GetLastSeasonAreaStateQueueCommand>()), Refused::kGuildNotInWar);
  EXPECT_EQ(Run(Get<GetStrongholdStateQueueCommand>(), area, base + 9), Refused::kNoStronghold);
  server_.RunScriptCommand("guild", {"leave", "player"});
  EXPECT_EQ(Run(Get<GetStrongholdStateQueueCommand>(), area, base + 1), Refused::kNotInGuild);
  EXPECT_EQ(Run(Get<GetCurrentSeasonAreaStateQueueCommand>()), Refused::kNotInGuild);
}

TEST_F(GuildWarServerTest, NothingWaitingIsTheNoResultRecordAndWritesAnswerTheirResult) {
  // The flag is lowered first, so that finding it raised afterwards proves that this answer was
  // received, though it held no result.
  Get<GetStrongholdBattleResultLocalModel>().ClearHasReceivedResultFlag();
  EXPECT_TRUE(RunStep<GetStrongholdBattleResultQueueCommand>());
  const GetStrongholdBattleResultLocalModel& result = Get<GetStrongholdBattleResultLocalModel>();
  EXPECT_TRUE(result.CheckHasReceivedResultPacket());
  EXPECT_FALSE(result.CheckHasUnDisplayResult());
  EXPECT_EQ(result.GetErrorCode(), -99);
  EXPECT_EQ(result.GetStrongholdId(), -1);
  EXPECT_EQ(result.GetBattleResult().PlayerID, player_.Id());
  // With nothing held, no score is recorded and no team readied.
  EXPECT_EQ(Run(Get<UploadStrongholdBattleResultQueueCommand>()),
            UploadStrongholdBattleResultResult::kScoreNotRecorded);
  EXPECT_EQ(Run(Get<ReJoinStrongholdBattleQueueCommand>()), ReJoinStrongholdBattleResult::kTeamNotReadied);
  // Deleting succeeds with code 0 even though nothing is held, so it can be called without first
  // asking whether a result waits.
  EXPECT_EQ(Run(Get<DeleteErrorStrongholdBattleResultQueueCommand>()), 0);
}

TEST_F(GuildWarServerTest, DefineStepsAskOncePerLanguageAndAlwaysWhenMarked) {
  using Step = GetGuildWarRuleMsgDefineQueueCommand;
  EXPECT_TRUE(RunStep<Step>());
  EXPECT_EQ(CountRequests("GetGuildWarRuleMsgDefine"), 1);
  EXPECT_THAT(Get<GetGuildWarRuleMsgDefineProtocolModel>().GetWarRules(2), testing::SizeIs(2));

  // A new scene reads the file; in another language it asks again.
  NewScene();
  Get<Step>().Load();
  EXPECT_TRUE(Get<Step>().IsLoadValid());
  NewScene();
  const Language was = LanguageSetting::GetLanguage();
  LanguageSetting::SetLanguage(Language::Thai);
  Get<Step>().Load();
  EXPECT_FALSE(Get<Step>().IsLoadValid());
  // The language is a setting shared by the whole process, so it is put back for the steps below
  // and for the tests that run after this one.
  LanguageSetting::SetLanguage(was);

  // Held in memory, the step ends at once; marked, it asks however good the file is.
  EXPECT_TRUE(RunStep<Step>());
  Get<Step>().ExecuteWithTryLoadFileFirst();
  // The second request is the full run just above; the call that may use what is held adds none.
  EXPECT_EQ(CountRequests("GetGuildWarRuleMsgDefine"), 2);
  Get<GetGuildWarRuleMsgDefineProtocolModel>().SetNeedReload();
  bool ended = false;
  // Registered before the step starts, since a step may end within the call itself and a later
  // callback would then miss it.
  Get<Step>().RegisterOnEndOfExecuted([&] { ended = true; });
  Get<Step>().ExecuteWithTryLoadFileFirst();
  server_.Settle();
  EXPECT_TRUE(ended);
  EXPECT_EQ(CountRequests("GetGuildWarRuleMsgDefine"), 3);
  // The answer clears the mark; if it stayed, each later run would ask the server again.
  EXPECT_FALSE(Get<GetGuildWarRuleMsgDefineProtocolModel>().NeedReload());
}

// A stronghold's name joins its area's and its place's in the order of the player's language: the Outpost of the
// Ashen Plains is "Ashen Plains Outpost" in English, the place first in Vietnamese, Malay, Indonesian and Thai.
TEST_F(GuildWarServerTest, AStrongholdIsNamedInItsLanguagesOwnOrder) {
  const std::pair<Language, std::string> cases[] = {
      {Language::English, "Ashen Plains Outpost"},
      {Language::Chinese, "灰燼平原・前哨"},
      {Language::SimpleChinese, "灰烬平原・前哨"},
      {Language::Japanese, "灰の平原・前哨"},
      {Language::Vietnamese, "Tiền Đồn Bình Nguyên Tro Tàn"},
      {Language::BahasaMelayu, "Pos Depan Dataran Abu"},
      {Language::Indonesian, "Pos Depan Dataran Abu"},
      {Language::Thai, "ด่านหน้าแห่งทุ่งเถ้าถ่าน"},
  };
  constexpr int kAshenOutpost = 101;  // The first area's first place.
  const Language was = LanguageSetting::GetLanguage();
  for (const auto& [language, name] : cases) {
    LanguageSetting::SetLanguage(language);
    // Marking the table makes the step ask again, so the name of the language before can't be
    // taken for this one's.
    Get<GetGuildWarStrongholdMsgDefineProtocolModel>().SetNeedReload();
    EXPECT_TRUE(RunStep<GetGuildWarStrongholdMsgDefineQueueCommand>());
    EXPECT_EQ(Get<GetGuildWarStrongholdMsgDefineProtocolModel>().FindStrongholdName(kAshenOutpost), name);
  }
  LanguageSetting::SetLanguage(was);
}

TEST_F(GuildWarServerTest, LastSeasonBoardWithoutRowsHasNoGroupLevel) {
  State();
  bool ended = false;
  // The end is reported even when the board comes back empty, so a screen that waits for it is not
  // left hanging. The group level of -1 then tells that there is no group to show.
  Get<GetLastSeasonGuildWarGroupRankingQueueCommand>().Execute([&] { ended = true; });
  server_.Settle();
  EXPECT_TRUE(ended);
  EXPECT_EQ(Get<GetLastSeasonGuildWarGroupRankingProtocolModel>().GetGroupLv(), -1);
  Get<GetGuildWarGroupRankingQueueCommand>().Execute({});
  server_.Settle();
  const auto& board = Get<GetGuildWarGroupRankingProtocolModel>().GetRankingBoard();
  EXPECT_EQ(board.size(), 10u);
  EXPECT_EQ(Get<GetGuildWarGroupRankingProtocolModel>().GetGroupLv(), 1);
}

// Both boards number their rows one by one, as the rows come.
TEST_F(GuildWarServerTest, TheBoardsRankTheirGuildsOneByOne) {
  State();
  Get<GetGuildWarGroupRankingQueueCommand>().Execute({});
  Get<GetGuildWarTotalRankingQueueCommand>().Execute({});
  server_.Settle();
  const auto& group = Get<GetGuildWarGroupRankingProtocolModel>().GetRankingBoard();
  const auto& total = Get<GetGuildWarTotalRankingProtocolModel>().GetRankingBoard();
  // An assertion that stops the test, since the loop indexes both boards by the length of one.
  ASSERT_EQ(total.size(), group.size());
  for (int index = 0; index < std::ssize(total); ++index) {
    EXPECT_EQ(group[index].GroupRank, index + 1);
    EXPECT_EQ(total[index].Rank, index + 1);
  }
}

// The group's other guilds gain at their own paces: the fastest take the whole area before the war ends, at a time
// that the board gives, and before it the board ranks them by it; the rest are still short of it at the end.
TEST_F(GuildWarServerTest, TheFastestRivalsTakeTheAreaBeforeTheWarEndsAndTellWhen) {
  State();
  Pass(86400);
  State();
  const DateTime warStart = player_.Now();
  const DateTime end =
      DateTimeConverter::ConvertTextToDateTime(Get<GuildWarMapLocalModel>().GetWarInfo().CurrentPhaseEnd());
  // The lambda returns the board by value, so each loop runs over rows of its own that a later
  // request can't replace.
  const auto board = [&] {
    Get<GetGuildWarGroupRankingQueueCommand>().Execute({});
    server_.Settle();
    return Get<GetGuildWarGroupRankingProtocolModel>().GetRankingBoard();
  };
  for (const GuildRankInfo& row : board()) EXPECT_FALSE(row.Finished) << row.GuildName;
  // Goes to one hour before the end: late enough for the fastest to be done, yet still inside the
  // war, as the assertion below makes sure before the board is asked.
  Pass((end - player_.Now()).TotalSeconds() - 3600);
  const DateTime now = player_.Now();
  ASSERT_LT(now, end);
  int finished = 0;
  std::string lastFinish;
  for (const GuildRankInfo& row : board()) {
    // The player's own guild gains by its members' battles and not at a set pace, so the rules for
    // rivals don't apply to it.
    if (row.GuildName == "War Band") continue;
    if (!row.Finished) {
      EXPECT_LT(row.OccupancyRate, 1.f) << row.GuildName;
      EXPECT_EQ(row.FinishTime, "") << row.GuildName;
      continue;
    }
    ++finished;
    EXPECT_EQ(row.OccupancyRate, 1.f) << row.GuildName;
    const DateTime when = DateTimeConverter::ConvertTextToDateTime(row.FinishTime);
    EXPECT_LE(when, now) << row.GuildName;
    EXPECT_GT(when, warStart) << row.GuildName;
    // The times are compared as text, which follows time order when the larger units come first at
    // fixed widths. The first comparison is against an empty string, which sorts before any time.
    EXPECT_GE(row.FinishTime, lastFinish) << "a guild that took the area later ranks lower";
    lastFinish = row.FinishTime;
  }
  EXPECT_EQ(finished, 2);
}

// A stronghold battle is the caller's own rested guild team against an open stronghold of the war; the runes that raise
// a side for the whole battle act on it.
TEST_F(GuildWarServerTest, JoinChecksThePhaseTheStrongholdAndTheTeamAndAppliesTheRunes) {
  State();
  const int area = Get<GuildWarMapLocalModel>().GetWarInfo().CurrentAreaID;
  const int gate = (area + 1) * 100 + 1;
  using enum JoinError;
  // One setup and two contenders serve each call of the lambda through references, so the checks
  // after a join read what that join filled in.
  devserver::BattleSetup setup;
  devserver::Contender side, army;
  // The request carries a false guild tag on purpose, to show that the guild is taken from the
  // account. The area needs its cast because braces don't allow an int variable to narrow to an
  // 8-bit field.
  const auto join = [&](int stronghold, int deck) {
    return devserver::PrepareStrongholdBattle(player_,
                                              {.PlayerID = player_.Id(),
                                               .AreaID = static_cast<std::uint8_t>(area),
                                               .StrongholdID = stronghold,
                                               .DeckID = deck,
                                               .GuildTag = "FAKE"},
                                              setup, side, army);
  };
  EXPECT_EQ(join(gate, 0), NoSuchStronghold);  // The truce.
  Pass(86400);
  EXPECT_EQ(join(gate + 1, 0), NoSuchStronghold);  // Still locked.
  EXPECT_EQ(join(gate, 2), DeckNotReady);          // An empty team.
  EXPECT_EQ(join(gate, 7), DeckNotReady);          // No such team.
  // The same gate and team that were refused during the truce are accepted now. The test stops
  // here if they are not, since the next checks read the prepared battle.
  ASSERT_EQ(join(gate, 0), None);
  EXPECT_EQ(setup.GuildWarDeckID, 0);
  // Nothing has been taken yet, so all of it remains: 3000 in area 0, 3750 in area 1.
  EXPECT_EQ(setup.Stronghold.StrongholdRemainOccupancy, 3000 * (4 + area) / 4);
  EXPECT_EQ(side.Loadout.Info.GuildName, "War Band");  // The account's guild, not the request's.
  server_.RunScriptCommand("guild-war", {"damage", "Mate", std::to_string(gate), "99999"});
  // A taken stronghold has an error of its own, apart from a locked one. Taking the gate also
  // opens its neighbour, which was refused above and is joined next.
  EXPECT_EQ(join(gate, 0), StrongholdTaken);
  ASSERT_EQ(join(gate + 1, 0), None);
  // The west tower lends its attackers a rune of attack, and its army one of shield.
  EXPECT_FLOAT_EQ(side.Loadout.Deck.Mastery[MasteryEffectType::IncHeroBaseAtk], 0.1f);
  EXPECT_FLOAT_EQ(army.Loadout.Deck.Mastery[MasteryEffectType::IncTeamShield], 0.3f);
  EXPECT_THAT(army.Loadout.Info.Runes, testing::SizeIs(1));
}

TEST_F(GuildWarServerTest, MembersCarryTheirSeasonBattlesAndDamageOnTheGuildRecords) {
  State();
  const int gate = (Get<GuildWarMapLocalModel>().GetWarInfo().CurrentAreaID + 1) * 100 + 1;
  Pass(86400);
  // The three battles add up to 500 + 700 + 0 = 1200 damage. The last one raises the count to 3
  // without changing the sum, so the count can't be derived from damage dealt.
  server_.RunScriptCommand("guild-war", {"damage", "Mate", std::to_string(gate), "500"});
  server_.RunScriptCommand("guild-war", {"damage", "Mate", std::to_string(gate), "700"});
  server_.RunScriptCommand("guild-war", {"damage", "Mate", std::to_string(gate), "0"});  // Still a battle.
  // The battles were fought on the server, so the member list is fetched again before its records
  // are read.
  Get<GetGuildMembershipQueueCommand>().Send(Get<GuildLocalModel>().SelfGuildTag());
  server_.Settle();
  std::map<std::string, std::pair<int, int>> records;
  for (const GuildMemberInfo& member : Get<GuildLocalModel>().GetSelfGuild().Members)
    records[member.Name] = {member.WarBattleCount, member.WarTotalDamage};
  EXPECT_EQ(records["Mate"], std::make_pair(3, 1200));
  EXPECT_EQ(records[player_.State<devserver::Profile>().Name], std::make_pair(0, 0));
}

}  // namespace
}  // namespace zandrel
