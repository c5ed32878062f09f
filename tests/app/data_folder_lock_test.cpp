// One game to a data folder: a second game on it is told and touches nothing there, and a game that was killed holds
// it no longer.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string_view>
#include <thread>

#include "driver/driver.h"
#include "driver/journeys.h"
#include "driver/screen.h"
#include "engine/base/folder_lock.h"
#include "engine/base/paths.h"
#include "engine/scene/object.h"
#include "tests/support/lobby_test.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string GameProgram() { return ContentFolder() + "/../bin/zandrel"; }

// Every entry under `folder`, the folder itself included: its kind, rights, size and time of change, and a hash of a
// file's bytes. A file made and removed again leaves its folder's time changed.
using Snapshot = std::map<std::string, std::string>;
Snapshot TakeSnapshot(const fs::path& folder) {
  Snapshot entries;
  const auto describe = [](const fs::path& path) {
    struct stat found {};
    lstat(path.c_str(), &found);
    std::ostringstream entry;
    entry << found.st_mode << ' ' << found.st_size << ' ' << found.st_mtim.tv_sec << '.' << found.st_mtim.tv_nsec;
    if (S_ISREG(found.st_mode)) {
      std::ostringstream bytes;
      bytes << std::ifstream(path, std::ios::binary).rdbuf();
      entry << ' ' << std::hash<std::string>()(bytes.str());
    }
    return entry.str();
  };
  entries["."] = describe(folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    entries[fs::relative(entry.path(), folder).string()] = describe(entry.path());
  }
  return entries;
}

// The entries that are new, gone or changed.
std::vector<std::string> Changes(const Snapshot& before, const Snapshot& after) {
  std::vector<std::string> changes;
  for (const auto& [name, entry] : before) {
    if (const auto now = after.find(name); now == after.end() || now->second != entry) changes.push_back(name);
  }
  for (const auto& [name, entry] : after) {
    if (!before.contains(name)) changes.push_back(name + " (new)");
  }
  return changes;
}

// The game's own program, headless, on `folder`, with what it printed on either stream.
ProgramRun RunGame(const std::string& folder, int frames) {
  const std::string command =
      GameProgram() + " --headless " + std::to_string(frames) + " --data-dir '" + folder + "' 2>&1";
  return RunCommand(command);
}

// Whether the system's list of locks holds `process`'s lock on `folder`.
bool HoldsLockOn(pid_t process, const std::string& folder) {
  struct stat found {};
  if (stat(folder.c_str(), &found) != 0) return false;
  std::ifstream locks("/proc/locks");
  const std::string owner = " " + std::to_string(process) + " ";
  const std::string inode = ":" + std::to_string(found.st_ino) + " ";
  for (std::string line; std::getline(locks, line);) {
    if (line.find("FLOCK") != std::string::npos && line.find(owner) != std::string::npos &&
        line.find(inode) != std::string::npos) {
      return true;
    }
  }
  return false;
}

TEST(FolderLockTest, OneHolderAtATimeEachOpeningApart) {
  const TempDataFolder folder;
  const std::string missing = folder.Path() + "/not/yet";
  std::optional<FolderLock> first(std::in_place, missing);
  EXPECT_TRUE(first->IsHeld()) << first->Error().message();
  EXPECT_TRUE(fs::is_directory(missing));
  {
    const FolderLock second(missing);
    EXPECT_FALSE(second.IsHeld());
    EXPECT_TRUE(second.IsHeldElsewhere());
  }
  first.reset();
  EXPECT_TRUE(FolderLock(missing).IsHeld());
  // Where no folder can be, there is no lock, and no one else holds it: the game goes on to tell what is wrong.
  std::ofstream(folder.Path() + "/file") << "not a folder";
  const FolderLock onAFile(folder.Path() + "/file");
  EXPECT_FALSE(onAFile.IsHeld());
  EXPECT_FALSE(onAFile.IsHeldElsewhere());
  EXPECT_TRUE(fs::is_regular_file(folder.Path() + "/file"));
}

TEST(FolderLockTest, AGameKilledHoldingItsFolderKeepsNoOneOut) {
  const TempDataFolder folder;
  std::string program = GameProgram();
  std::string headless = "--headless";
  std::string frames = "100000000";
  std::string dataDir = "--data-dir";
  std::string path = folder.Path();
  char* arguments[] = {program.data(), headless.data(), frames.data(), dataDir.data(), path.data(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, program.c_str(), &quiet, nullptr, arguments, environ), 0);
  posix_spawn_file_actions_destroy(&quiet);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!HoldsLockOn(game, folder.Path()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const bool held = HoldsLockOn(game, folder.Path());
  kill(game, SIGKILL);
  int status = 0;
  waitpid(game, &status, 0);
  ASSERT_TRUE(held) << "the game never held its folder";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  Driver next({.DataDir = folder.Path()});
  next.RunFile(JourneyPath("parts/reach-lobby.drive"));
}

// The first game plays in its lobby; the second, the game's own program on the same folder, is told and leaves every
// byte and every time of change in it as it was; the first goes on, and starts again on it.
class TwoGamesTest : public LobbyTest {};

TEST_F(TwoGamesTest, TheSecondOnAFolderIsToldAndTouchesNothingThere) {
  const std::string folder = driver_.Options().DataDir;
  driver_.Wait(2);
  const Snapshot before = TakeSnapshot(folder);
  const ProgramRun second = RunGame(folder, 30);
  EXPECT_EQ(second.ExitCode(), 1) << second.Output;
  EXPECT_THAT(second.Output, HasSubstr("already running with the folder " + folder));
  EXPECT_THAT(Changes(before, TakeSnapshot(folder)), testing::IsEmpty());

  Play("expect lobby_hero\nexpect no folder_in_use");
  Restart();
  Play("expect lobby_hero\nexpect no folder_in_use");
}

// A folder that the game can't open can't be held either: the start tells that its files can't be read, as it always
// has, and holds the folder once it can open it again.
TEST_F(TwoGamesTest, AFolderThatCantBeOpenedIsToldAsUnreadableAndHeldOnceItCanBe) {
  const std::string folder = driver_.Options().DataDir;
  SetRightToReadAnyFile(false);
  fs::permissions(folder, fs::perms::none);
  Play("restart\nwait unreadable_files/retry\nexpect no folder_in_use");
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_TRUE(FolderLock(folder).IsHeld());
  Play("tap retry\nwait no unreadable_files\nwait lobby_hero\nwait no loading_page");
  EXPECT_TRUE(FolderLock(folder).IsHeldElsewhere());
  SetRightToReadAnyFile(true);
}

// The second game's screen, in every language: the folder drawn as it stands, and nothing of the game's in it. Its
// Try Again starts the game once the first has let the folder go.
TEST(TwoGamesScreenTest, TheSecondShowsWhereAndGoesOnOnceTheFirstHasEnded) {
  for (const char* language : {"en", "ja", "zh-TW", "zh-CN", "vi", "ms", "id", "th"}) {
    SCOPED_TRACE(language);
    const TempDataFolder folder;
    std::optional<FolderLock> first(std::in_place, folder.Path());
    ASSERT_TRUE(first->IsHeld());
    Driver second({.DataDir = folder.Path(), .Language = language});
    EXPECT_EQ(TextOf(second.WaitFor("folder_in_use/place")), folder.Path());
    second.Wait(1);
    second.Shot(std::string("folder-in-use/") + language);
    second.Tap("folder_in_use/retry");
    second.Wait(1);
    second.WaitFor("folder_in_use/retry");
    // The driver's own files, its server's and its clock's, are all that the folder holds, with Malay's choice, which
    // the driver makes before the run since no device's language gives it.
    const bool isPicked = std::string_view(language) == "ms";
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      if (isPicked && name == "AccountData") continue;
      EXPECT_THAT(name, testing::AnyOf("server", "driver_clock")) << entry.path();
    }
    first.reset();
    second.Tap("folder_in_use/retry");
    second.WaitUntilGone("folder_in_use");
    second.WaitFor(isPicked ? "service_agreement/agree" : "select_language/confirm");
  }
}

}  // namespace
}  // namespace zandrel
