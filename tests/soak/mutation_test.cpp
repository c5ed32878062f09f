// Damaged battle frames, server answers and templates, from seeds: whatever they hold, nothing reads out of bounds.
// The sanitizers are the check; what the game logs of them is expected.
#include <filesystem>
#include <fstream>
#include <set>

#include "devserver/core/mutator.h"
#include "driver/lockstep_server.h"
#include "engine/assets/templates.h"
#include "engine/base/paths.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "framework/files/files.h"
#include "framework/text/strings.h"
#include "net/protocols/account/login.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/account/status.h"
#include "net/protocols/decks/arcanes.h"
#include "net/protocols/decks/deck_states.h"
#include "net/protocols/decks/decks.h"
#include "net/protocols/heroes/achievements.h"
#include "net/protocols/heroes/heroes.h"
#include "net/protocols/heroes/skills.h"
#include "net/protocols/lobby/lobby.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/rewards/holiday_doubles.h"
#include "net/protocols/rewards/novice_login.h"
#include "net/protocols/store/chest_slots.h"
#include "tests/battle/link_test.h"
#include "tests/soak/corpus.h"
#include "tests/soak/soak.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

using devserver::Mutator;

// "<first>\t<rest>"
std::pair<std::string, std::string> SplitAtTab(const std::string& line) {
  const std::size_t tab = line.find('\t');
  return {line.substr(0, tab), line.substr(tab + 1)};
}

// The frames of recorded battles, each cut into its number and its JSON. One in three goes in whole, so that the
// battle's models move on between the damaged ones.
class BattleFrameMutation : public LinkTest {};

TEST_F(BattleFrameMutation, NeverReadsOutOfBounds) {
  std::vector<std::string> frames = CorpusLines("battle_frames.txt");
  Mutator mutator(15, frames);
  const LogCapture quiet(LogLevelEnum::Error);
  const int cases = SoakSize(2000, 100000);
  for (int count = 0; count < cases; ++count) {
    auto& random = mutator.Random();
    const bool isWhole = random() % 3 == 0;
    const auto [header, json] = SplitAtTab(isWhole ? frames[random() % frames.size()] : mutator.Next());
    RawPacket packet{static_cast<uint8_t>(TryParseInt(header).value_or(0)), json};
    if (!isWhole && random() % 10 == 0) packet.Header = static_cast<uint8_t>(random());
    Get<CommandInvoker>().RecvPacket(packet);
  }
  std::printf("%d battle frames\n", cases);
}

using Decode = void (*)(const std::string& json);

template <class Command>
void DecodeAnswer(const std::string& json) {
  try {
    FromJson<typename Command::Result>(json);
  } catch (const JsonError&) {
  }
}

const std::map<std::string, Decode> kAnswers = {
    {"ClaimChest", DecodeAnswer<ClaimChestCommand>},
    {"ClearDeckHero", DecodeAnswer<ClearDeckHeroCommand>},
    {"CreateAccount", DecodeAnswer<CreateAccountCommand>},
    {"GetChestAcceleratorDate", DecodeAnswer<GetChestAcceleratorDateCommand>},
    {"GetCommunityButtonDefine", DecodeAnswer<GetCommunityButtonDefineCommand>},
    {"GetDeck", DecodeAnswer<GetDeckCommand>},
    {"GetHeroAchievementDefine", DecodeAnswer<GetHeroAchievementDefineCommand>},
    {"GetHeroSkillEffectDefine", DecodeAnswer<GetHeroSkillEffectDefineCommand>},
    {"GetHolidayDoubleSchedule", DecodeAnswer<GetHolidayDoubleScheduleCommand>},
    {"GetLobbyHero", DecodeAnswer<GetLobbyHeroCommand>},
    {"GetLoginData", DecodeAnswer<GetLoginDataCommand>},
    {"GetMasterInfo", DecodeAnswer<GetMasterInfoCommand>},
    {"GetNoviceLoginAwardState", DecodeAnswer<GetNoviceLoginAwardStateCommand>},
    {"GetPlayerID", DecodeAnswer<GetPlayerIDCommand>},
    {"GetSeasonInfo", DecodeAnswer<GetSeasonInfoCommand>},
    {"GetServerTime", DecodeAnswer<GetServerTimeCommand>},
    {"GetUnlockDeckPriceDefine", DecodeAnswer<GetUnlockDeckPriceDefineCommand>},
    {"IsInBattle", DecodeAnswer<IsInBattleCommand>},
    {"LevelUpArcane", DecodeAnswer<LevelUpArcaneCommand>},
    {"LevelUpHero", DecodeAnswer<LevelUpHeroCommand>},
    {"OpenChest", DecodeAnswer<OpenChestCommand>},
    {"PutHeroToDeck", DecodeAnswer<PutHeroToDeckCommand>},
    {"ReserveChest", DecodeAnswer<ReserveChestCommand>},
    {"SetDeckSet", DecodeAnswer<SetDeckSetCommand>},
    {"SetMasterySet", DecodeAnswer<SetMasterySetCommand>},
    {"UnlockEvoHero", DecodeAnswer<UnlockEvoHeroCommand>},
};

// The answers of the main road that the server's log recorded, each read as its own call's result.
TEST(AnswerMutation, NeverReadsOutOfBounds) {
  std::vector<std::pair<std::string, std::string>> answers;
  for (const std::string& line : CorpusLines("answers.txt")) answers.push_back(SplitAtTab(line));
  const int cases = SoakSize(3000, 100000);
  for (const auto& [path, json] : answers) ASSERT_TRUE(kAnswers.contains(path)) << path;
  for (int count = 0; count < cases; ++count) {
    // Each sample keeps to its own call, so that the damage meets the records that it was written for.
    const auto& [path, json] = answers[count % answers.size()];
    Mutator mutator(static_cast<unsigned>(count), {json});
    kAnswers.at(path)(mutator.Next());
  }
  std::printf("%d answers\n", cases);
}

// The answers of a returning player's start, damaged by the server as they go out, a third of them each time: they
// reach the steps and the views that read them.
class AnswerThroughStepsMutation : public DriverTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  AnswerThroughStepsMutation() : DriverTest({.Seed = GetParam()}) {}
};

TEST_P(AnswerThroughStepsMutation, NeverReadsOutOfBounds) {
  driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  LockstepServer& server = driver_.Service<LockstepServer>();
  const auto requestedSince = [&](std::size_t start) {
    return std::set<std::string>(server.RequestedPaths().begin() + static_cast<std::ptrdiff_t>(start),
                                 server.RequestedPaths().end());
  };
  std::size_t start = server.RequestedPaths().size();
  driver_.Restart();
  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  const std::set<std::string> calls = requestedSince(start);
  driver_.AllowError("");
  std::mt19937 random(GetParam());
  int answers = 0;
  for (int round = 0; round < SoakSize(3, 50); ++round) {
    std::vector<std::string> damaged;
    for (const std::string& call : calls) {
      if (random() % 3 == 0) damaged.push_back(call);
    }
    for (const std::string& call : damaged) driver_.RunStep("server damage " + call);
    start = server.RequestedPaths().size();
    driver_.Restart();
    driver_.WaitUntil([] { return !FindWidgets("lobby_hero").empty() || !FindWidgets("connection_failed").empty(); });
    driver_.Wait(1);
    const std::set<std::string> reached = requestedSince(start);
    answers +=
        static_cast<int>(std::ranges::count_if(damaged, [&](const auto& call) { return reached.contains(call); }));
    driver_.RunStep("server heal");
  }
  std::printf("%d answers damaged of %zu calls\n", answers, calls.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, AnswerThroughStepsMutation, SoakSeeds(1, 20), ::testing::PrintToStringParamName());

// Every shipped template, damaged, built where the lobby's views can find what they need.
class TemplateMutation : public LobbyTest {};

TEST_F(TemplateMutation, NeverReadsOutOfBounds) {
  std::vector<std::string> sources;
  for (const std::string& key : TemplateKeys()) {
    const std::string path = ShippedDataPath("templates/" + key + ".xml");
    if (FileExists(path)) sources.push_back(ReadWholeFile(path));
  }
  Mutator mutator(15, sources);
  driver_.AllowError("");
  Object& canvas = Object::Create("mutated");
  canvas.Add<Canvas>();
  const LogCapture quiet(LogLevelEnum::Error);
  const int cases = SoakSize(500, 100000);
  for (int count = 0; count < cases; ++count) {
    Guarded([&] { InstantiateXml(mutator.Next(), &canvas); });
    canvas.DestroyChildren();
    if (count % 100 == 99) driver_.Frame();
  }
  std::printf("%d templates from %zu\n", cases, sources.size());
}

// Every file that a player's folder holds once in the lobby, damaged all at once, and read by a new start.
class LocalFileMutation : public DriverTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  LocalFileMutation() : DriverTest({.Seed = GetParam()}) {}
};

TEST_P(LocalFileMutation, NeverReadsOutOfBounds) {
  driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  driver_.Run("server state rich\nserver chest Gold Silver\nrestart\ninclude parts/settle-in-lobby.drive",
              JourneyPath("files"));
  std::map<std::string, std::string> originals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(AccountDataPath(""))) {
    if (entry.is_regular_file()) originals[entry.path()] = ReadWholeFile(entry.path());
  }
  ASSERT_GE(originals.size(), 20u);
  driver_.AllowError("");
  int files = 0;
  std::mt19937 random(GetParam());
  for (int start = 0; start < SoakSize(3, 75); ++start) {
    for (const auto& [path, text] : originals) {
      std::ofstream(path, std::ios::binary) << Mutator(random(), {text}).Next();
      ++files;
    }
    driver_.Restart();
    driver_.Wait(4);
  }
  std::printf("%d files, %zu kinds\n", files, originals.size());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LocalFileMutation, SoakSeeds(1, 40), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace zandrel
