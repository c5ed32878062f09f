// Each call of the main road in turn fails, times out, is garbled or answers extreme values, while the road is played:
// the game never freezes, tells the player of a failure, and what only a new start mends, a new start does mend.
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "tests/soak/soak.h"
#include "tests/support/driver_test.h"

namespace zandrel {
namespace {

// The calls are those that the server's log shows each road making, in order.
struct Road {
  const char* Name;
  const char* Setup;  // Played before the fault is set.
  const char* Script;
  std::vector<const char*> Calls;
};

const Road kRoads[] = {
    {"fresh-guest",
     "",
     "include parts/reach-lobby.drive",
     {"GetServerStatus",
      "GetMaintenanceStatus",
      "CreateAccount",
      "GetPlayerID",
      "UpdatePlayerLang",
      "UpdatePlayerClientVersion",
      "GetTutorialProgress",
      "GetClientDefineState",
      "GetHeroAchievementDefine",
      "GetHeroAchievementActiveDefine",
      "GetModifierNameDefine",
      "GetDrawingPacketDefine",
      "GetNoviceLoginAwardDefine",
      "GetCurrencyDefine",
      "GetHeroSkinDefine",
      "GetCommunityButtonDefine",
      "GetHeroSkillDefine",
      "GetHeroSkillEffectDefine",
      "GetArcaneEffectDefine",
      "GetCashProductIDDefine",
      "GetFireChestProbDefine",
      "GetUnlockDeckPriceDefine",
      "SetClientDefineState"}},
    {"returning",
     "include parts/reach-lobby.drive",
     "restart\ninclude parts/settle-in-lobby.drive",
     {"GetServerStatus",
      "GetMaintenanceStatus",
      "GetPlayerID",
      "UpdatePlayerClientVersion",
      "GetTutorialProgress",
      "GetClientDefineState",
      "GetServerTime",
      "GetGameSystemDefine",
      "GetLoginData",
      "GetChestSlotInfo",
      "GetChestAcceleratorDate",
      "GetNoviceLoginAwardState",
      "GetPlayerCurrency",
      "GetPlayerAllHeroesInfo",
      "GetEmoticonInfo",
      "GetLobbyHero",
      "GetCurrentDeckInfo",
      "GetDeck",
      "GetPlayerAllArcaneInfo",
      "GetHolidayDoubleInfo",
      "GetHolidayDoubleDefine",
      "GetHolidayDoubleSchedule",
      "GetNewsSetting",
      "GetHeroAchievementInfo",
      "GetBattleSkinInfo",
      "GetPlayerAdsInfo",
      "GetGiftBoxInfo",
      "IsInBattle",
      "GetStrongholdDamageRankDefine",
      "GetPlayerHeroSkin",
      "GetNotification",
      "GetPlayerOptions",
      "GetPlayerDeckStates",
      "ClaimBattleAward",
      "GetFireChestState",
      "GetSeasonInfo"}},
    {"battle",
     "include parts/reach-lobby.drive",
     "include battle.drive",
     {"ClaimBattleAward", "GetServerTime", "GetPlayerCurrency", "GetChestSlotInfo", "GetMasterInfo",
      "GetHolidayDoubleInfo", "Player/GetArenaRank", "GetChestAcceleratorDate", "GetHeroAchievementInfo",
      "GetSeasonInfo"}},
    {"chest",
     "include parts/reach-lobby.drive",
     "include chest.drive",
     {"OpenChest", "ReserveChest", "ClaimChest", "GetAdsEnableDownload", "ClaimChestWithAd"}},
    {"deck",
     "include parts/reach-lobby.drive",
     "include deck.drive",
     {"ModifyDeckName", "SetMasterySet", "PutHeroToDeck", "LevelUpHero", "UnlockEvoHero", "SetSingleHeroEvoState",
      "LevelUpArcane", "SwitchCurrentArcane", "SetCurrentDeck", "ClearDeckHero", "SetDeckSet"}},
    {"tutorials",
     "server tutorial 0\nallow \"Auto plus one tutorial progress\"",
     "include first-run.drive",
     {"GetTutorialProgress", "RecordTutorialStep", "ApplyTutorialAward", "SetTutorialProgress", "CreatePlayerName",
      "GetPlayerName"}},
};

// How the call goes wrong, as a script's step.
enum class Trouble { Fail, Timeout, Garble, Huge, Negative, Zero };
constexpr const char* kTroubles[] = {"fail", "timeout", "garble", "huge", "negative", "zero"};
constexpr const char* kFaultSteps[] = {
    "server fail {0}",         "server delay {0} 16",         "server garble {0}",
    "server extreme {0} huge", "server extreme {0} negative", "server extreme {0} zero"};

struct Case {
  const Road* Way;
  const char* Call;
  Trouble What;
};

// Every case in the long form; in the short one, a few drawn from a fixed seed.
std::vector<Case> Cases() {
  std::vector<Case> all;
  for (const Road& road : kRoads) {
    for (const char* call : road.Calls) {
      for (int trouble = 0; trouble < static_cast<int>(std::size(kTroubles)); ++trouble) {
        all.push_back({&road, call, static_cast<Trouble>(trouble)});
      }
    }
  }
  const int size = SoakSize(5, static_cast<int>(all.size()));
  if (size < static_cast<int>(all.size())) {
    std::ranges::shuffle(all, std::mt19937(15));
    all.resize(size);
  }
  return all;
}

std::string Describe(const Case& trouble) {
  return Format("{0} {1} {2}", trouble.Way->Name, trouble.Call, kTroubles[int(trouble.What)]);
}

void PrintTo(const Case& trouble, std::ostream* out) { *out << Describe(trouble); }

std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
  std::string name = Describe(info.param);
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
}

// A script with its includes in place, as single steps, without its pictures and without what `played` did already.
void AddSteps(std::istream& script, const std::string& folder, const std::string& played,
              std::vector<std::string>& steps) {
  for (std::string line; std::getline(script, line);) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#') || line.starts_with("shot ") || ContainsText(played, line)) continue;
    if (const std::size_t include = line.find("include "); include != 0) {
      // As in `until done include turn.drive`, which finds its file beside this script.
      if (include != std::string::npos) line.insert(include + 8, folder);
      steps.push_back(line);
      continue;
    }
    const std::string path = folder + Trim(line.substr(8));
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path);
    AddSteps(file, path.substr(0, path.rfind('/') + 1), played, steps);
  }
}

bool IsFailure(Trouble trouble) { return trouble <= Trouble::Garble; }

bool IsShown(std::string_view target) { return !FindWidgets(target).empty(); }

// What a player reads when something went wrong.
bool PlayerIsTold() { return IsShown("connection_failed") || IsShown("simple_dialog") || IsShown("toast"); }

class CallFaultsTest : public DriverTest, public ::testing::WithParamInterface<Case> {
 protected:
  int Calls() const {
    const auto& paths = driver_.Service<LockstepServer>().RequestedPaths();
    return static_cast<int>(std::ranges::count(paths, GetParam().Call));
  }

  // Frames run, and something answers a tap.
  void ExpectAlive(std::string_view where) {
    driver_.Wait(1);
    EXPECT_FALSE(FindTappables().empty()) << where << ": nothing can be tapped\n" << DescribeScreen();
  }

  // The player closes the failure panel, as the only way on.
  void Acknowledge() {
    if (!IsShown("connection_failed")) return;
    told_ = true;
    driver_.Tap("connection_failed/confirm");
  }

  bool TryAgain(const std::vector<std::string>& steps) {
    try {
      for (const std::string& step : steps) driver_.RunStep(step);
      return true;
    } catch (const DriverError&) {
      Acknowledge();
      return false;
    }
  }

  bool told_ = false;
};

TEST_P(CallFaultsTest, NeverFreezesAndTellsThePlayer) {
  const Case& trouble = GetParam();
  driver_.Run(trouble.Way->Setup, JourneyPath("setup"));
  const int before = Calls();
  // From an extreme answer the game may log what it can't use, and go on.
  if (!IsFailure(trouble.What)) driver_.AllowError("");
  Play(Format(kFaultSteps[int(trouble.What)], trouble.Call));
  const auto struck = [&] { return Calls() > before; };

  std::vector<std::string> steps;
  std::istringstream script(trouble.Way->Script);
  AddSteps(script, JourneyPath(""), trouble.Way->Setup, steps);
  std::string stuckAt;
  std::string lastTap;
  for (const std::string& step : steps) {
    try {
      driver_.RunStep(step);
      Acknowledge();
      if (step.starts_with("tap ")) lastTap = step;
      continue;
    } catch (const DriverError& error) {
      ASSERT_TRUE(struck()) << "before the fault: " << step << ": " << error.what() << "\n" << DescribeScreen();
      // What the road expects to see may differ once an answer is lost.
      if (step.starts_with("expect ") || step.starts_with("server expect ")) continue;
      if (PlayerIsTold()) told_ = true;
      Acknowledge();
      // The player taps again what sent the call, if it is still there.
      if (TryAgain({step}) || (!lastTap.empty() && TryAgain({lastTap, step}))) continue;
      stuckAt = step + ": " + Split(error.what(), '\n').front();
    }
    break;
  }
  ASSERT_TRUE(struck()) << trouble.Call << " was never called on this road";
  // A call late on the road may time out after its end.
  if (IsFailure(trouble.What) && !told_ && driver_.WaitUntil(PlayerIsTold, 20)) told_ = true;
  EXPECT_TRUE(told_ || !IsFailure(trouble.What)) << "the player was never told";
  ExpectAlive(stuckAt.empty() ? "at the end" : stuckAt);

  if (!stuckAt.empty()) {
    // Neither closing the panel nor tapping again goes on: only a new start does.
    std::printf("RESTART %s: %s\n", Describe(trouble).c_str(), stuckAt.c_str());
    driver_.RunStep("server heal");
    driver_.Restart();
    const auto isOnItsWay = [] { return !IsShown("loading_page") && !FindTappables().empty(); };
    EXPECT_TRUE(driver_.WaitUntil([&] { return IsShown("lobby_hero") || (isOnItsWay() && !PlayerIsTold()); }, 60))
        << "a new start did not recover\n"
        << DescribeScreen();
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, CallFaultsTest, ::testing::ValuesIn(Cases()), NameOf);

}  // namespace
}  // namespace zandrel
