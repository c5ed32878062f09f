// A start on a data folder with any one of its files emptied, cut short, garbled, of the wrong shape, followed by junk,
// holding another file's content, far larger than the game ever writes, a link to a file that reads without end,
// without rights, a link to itself, on a failing disk, read through a stale handle or with no descriptor or memory
// left, gone once it is opened, or a folder, a FIFO, a socket or a device in its place.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/model/account_info.h"
#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/base/folder_walk.h"
#include "engine/base/plain_file.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"
#include "framework/localization/localization.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class DamagedFilesTest : public LobbyTest {
 protected:
  // A damaged file may cost the player the login's questions again. `onEachStep` may answer what shows over them.
  void AnswerTheLogin(const std::function<void()>& onEachStep = [] {}) {
    const auto isInMainScene = [] { return !FindWidgets("lobby_hero").empty(); };
    const auto nextButton = []() -> const char* {
      for (const char* button : {"select_language/confirm", "service_agreement/agree", "guest_confirm/yes",
                                 "login_buttons/guest", "touch_to_start"}) {
        if (AimAt(button).Point) return button;
      }
      return nullptr;
    };
    for (int taps = 0; taps < 10 && !isInMainScene(); ++taps) {
      onEachStep();
      driver_.WaitUntil([&] { return isInMainScene() || nextButton() || IsCantSaveShown(); });
      onEachStep();
      if (const char* button = nextButton()) driver_.Tap(button);
    }
  }

  static bool IsCantSaveShown() { return !FindWidgets("connection_failed/@CannotSaveTitle").empty(); }
};

TEST_F(DamagedFilesTest, ReachesTheLobbyWhicheverLocalFileIsDamaged) {
  const fs::path folder = AccountDataPath("");
  const fs::path intact = fs::path(DataFolder()) / "Intact";
  fs::copy(folder, intact, fs::copy_options::recursive);
  driver_.AllowError("");
  const std::string playerId = Get<AccountInfo>().PlayerId();

  // Read as one that can't be read, or past its bound.
  std::optional<PlantedNotAFile> notAFile;
  const auto plant = [&](NotAFile kind) { return [&, kind](const fs::path& file) { notAFile.emplace(file, kind); }; };
  // Read, and making no sense.
  const auto withJunk = [](const fs::path& file) {
    std::string content = ReadWholeFile(file);
    std::ofstream(file) << content.insert(std::min(content.find('\n'), content.size()), ",\"junk\"]");
  };
  const std::string another = ReadWholeFile(intact / "ContestBattle/ContestBattleState.txt");
  const auto anothers = [&](const fs::path& file) {
    std::ofstream(file) << (ReadWholeFile(file) == another ? ReadWholeFile(intact / "Challenge.txt") : another);
  };
  // Opened, and its read failing midway, as at a bad sector; the disk is mended once the start has stopped.
  const auto onAFailingDisk = [](const fs::path& file) {
    PlainFileReader::FailReadsWhere([file](const std::string& path) { return fs::path(path) == file; });
  };
  struct MendedDisk {
    ~MendedDisk() { PlainFileReader::FailReadsWhere({}); }
  } const mendedDisk;
  // Listed and looked at, and answered as gone once it is open, as a disk answers for a file removed under the game; or
  // failing at every read, as a network disk answers through a handle that stays stale, or a system with no descriptor
  // or memory left to read it with, mended once the start stopped.
  std::optional<GoneOnceOpened> gone;
  const auto onceOpened = [&](int error) { return [&, error](const fs::path& file) { gone.emplace(file, error); }; };
  // Another user's, as after a start with other rights, and garbled.
  constexpr std::string_view kOthers = "another user's, garbled";
  const auto othersGarbled = [](const fs::path& file) {
    std::ofstream(file) << "\xff\xfe{[\"\x01\x80,-9e999\n\x7f";
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  };
  const std::pair<const char*, std::function<void(const fs::path&)>> damages[] = {
      {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
      {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"garbled", [](const fs::path& file) { std::ofstream(file) << "\xff\xfe{[\"\x01\x80,-9e999\n\x7f"; }},
      {"of the wrong shape", [](const fs::path& file) { std::ofstream(file) << R"([{"Items":[1]}])" << '\n'; }},
      {"followed by junk", withJunk},
      {"another file's", anothers},
      {"huge", [](const fs::path& file) { PlantHugeFile(file); }},
      {"endless", [](const fs::path& file) { PlantEndlessLink(file); }},
      // Standing there but not to be read now: kept as they are, and the start goes no further until they can be.
      {"without rights", [](const fs::path& file) { fs::permissions(file, fs::perms::none); }},
      {"a link loop", [](const fs::path& file) { PlantLinkLoop(file); }},
      {"on a failing disk", onAFailingDisk},
      {"through a stale handle", onceOpened(ESTALE)},
      {"with no descriptor left", onceOpened(EMFILE)},
      {"with no memory left", onceOpened(ENOMEM)},
      {"a folder",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directories(file / "kept");
       }},
      {"a FIFO", plant(NotAFile::Fifo)},
      {"a socket", plant(NotAFile::Socket)},
      {"a device", plant(NotAFile::Device)},
      {"gone once opened", onceOpened(ENOENT)},
      {kOthers.data(), othersGarbled},
  };
  const std::set<std::string_view> failsOnceOpened = {"through a stale handle", "with no descriptor left",
                                                      "with no memory left"};
  std::set<std::string_view> stopsTheStart = {"without rights", "a link loop", "on a failing disk"};
  stopsTheStart.insert(failsOnceOpened.begin(), failsOnceOpened.end());
  const std::set<std::string_view> readPastItsBound = {"huge", "endless", "a folder", "a FIFO", "a socket", "a device"};
  const std::set<std::string_view> isReadAsItStands = {
      "emptied", "truncated", "garbled", "of the wrong shape", "followed by junk", "another file's", kOthers};
  // What is read at every start: damaged past reading, it is set aside.
  const std::set<std::string> readAtTheStart = {"DeviceIDRecord.txt", "LanguageSelectRecord.txt"};
  int files = 0;
  std::map<std::string, int> setAside;
  std::map<std::string, int> removed;  // Pictures, downloaded again.
  std::map<std::string, int> stopped;  // The starts that went no further until the file could be read.
  int stoppedInTheLobby = 0;           // Of those failing once opened, the lobbies.
  std::set<std::string> toldAsOthers;  // Told by name and whose it is, and left as it was until it was the game's.
  SetRightToReadAnyFile(false);
  for (const auto& entry : fs::recursive_directory_iterator(intact)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path name = fs::relative(entry.path(), intact);
    for (const auto& [what, damage] : damages) {
      // Emptied rather than removed: until the restart the game holds it, and reads what is planted there.
      for (const fs::directory_entry& each : fs::directory_iterator(folder)) fs::remove_all(each.path());
      fs::copy(intact, folder, fs::copy_options::recursive);
      const fs::path place = folder / name;
      PlainFileReader::FailReadsWhere({});
      gone.reset();
      damage(place);
      const fs::file_status planted = fs::symlink_status(place);
      const bool isUnreadable = readPastItsBound.contains(what);
      const std::string plantedBytes = isReadAsItStands.contains(what) ? ReadWholeFile(place) : "";
      const LogCapture log(LogLevelEnum::Error);
      // Another user's file is never set aside nor replaced, damaged or not: wherever it is read, it is told as a save
      // that failed, by its name and whose it is, and left as it is; once it is the game's user's, the game goes on.
      const auto mendOthersIfTold = [&] {
        if (what != kOthers || !IsCantSaveShown()) return;
        EXPECT_THAT(TextOf(driver_.WaitFor("connection_failed/description")),
                    testing::AllOf(testing::HasSubstr(place.string()), testing::HasSubstr("nobody")))
            << name;
        EXPECT_EQ(ReadWholeFile(place), plantedBytes) << name;
        EXPECT_TRUE(IsAnotherUsers(place)) << name;
        EXPECT_THAT(UnreadableCopiesOf(place), testing::IsEmpty()) << name;
        toldAsOthers.insert(name.generic_string());
        ASSERT_EQ(chown(place.c_str(), geteuid(), getegid()), 0);
        ASSERT_NO_THROW(Play("tap connection_failed/confirm\nwait no connection_failed")) << name;
      };
      driver_.Restart();
      // An empty file holds nothing that a disk could fail on, and the start's search opens none: failing once opened,
      // it stops the lobby that reads it, whose panel tells it alike.
      const bool isStoppedInTheLobby = failsOnceOpened.contains(what) && fs::file_size(entry.path()) == 0;
      if (isStoppedInTheLobby) AnswerTheLogin();
      if (stopsTheStart.contains(what)) {
        const char* told = isStoppedInTheLobby ? "connection_failed/description" : "unreadable_files/place";
        ASSERT_TRUE(driver_.WaitUntil([told] { return !FindWidgets(told).empty(); })) << name << " " << what << "\n"
                                                                                      << DescribeScreen();
        EXPECT_THAT(TextOf(driver_.WaitFor(told)), testing::EndsWith((folder / name).string())) << name << " " << what;
        EXPECT_THAT(UnreadableCopiesOf(folder / name), testing::IsEmpty()) << name << " " << what;
        // Mended as its player would mend it, it reads as it was.
        if (std::string_view(what) == "on a failing disk" || failsOnceOpened.contains(what)) {
          PlainFileReader::FailReadsWhere({});
          gone.reset();
          EXPECT_EQ(ReadWholeFile(place), ReadWholeFile(entry.path())) << name << " is written over";
        } else {
          fs::remove(folder / name);
          fs::copy_file(entry.path(), folder / name);
        }
        const char* retry = isStoppedInTheLobby ? "tap connection_failed/confirm\nwait no connection_failed"
                                                : "tap unreadable_files/retry\nwait no unreadable_files";
        ASSERT_NO_THROW(Play(retry)) << name << " " << what;
        ++stopped[what];
        if (isStoppedInTheLobby) ++stoppedInTheLobby;
      }
      AnswerTheLogin(mendOthersIfTold);
      if (what == kOthers) {
        // Read whenever the lobby reads it: a step that the panel stopped goes on once it is mended, without a new
        // start.
        const auto pastTheTelling = [&](const std::function<void()>& step) {
          try {
            return step();
          } catch (const std::exception&) {
            if (!IsCantSaveShown()) throw;
          }
          mendOthersIfTold();
          step();
        };
        driver_.WaitUntil([] { return IsCantSaveShown(); }, 1);
        mendOthersIfTold();
        ASSERT_NO_THROW(pastTheTelling([&] { SettleInLobby(); })) << name << "\n" << DescribeScreen();
        mendOthersIfTold();
        ASSERT_NO_THROW(pastTheTelling([&] { Play("tap lower_bar/tab[4]\nwait challenge_backdrop"); }))
            << name << "\n"
            << DescribeScreen();
        driver_.WaitUntil([] { return IsCantSaveShown(); }, 1);
        mendOthersIfTold();
        ASSERT_EQ(Get<AccountInfo>().PlayerId(), playerId) << name;
        // One that no read met stands as it was planted.
        if (!toldAsOthers.contains(name.generic_string())) {
          EXPECT_EQ(ReadWholeFile(place), plantedBytes) << name;
          EXPECT_TRUE(IsAnotherUsers(place)) << name;
        }
        SetAsideFiles::TakeUntold();
        continue;
      }
      // What was set aside is named to the player, and kept. A file that reads but makes no sense is too, unless it
      // keeps nothing.
      const bool isFolder = std::string_view(what) == "a folder";
      const bool isNonsense =
          plantedBytes.find_first_not_of("\r\n") != std::string::npos &&
          std::ranges::find(log.Lines(), "Cannot analyze " + name.generic_string() + " file.") != log.Lines().end();
      std::string told;
      if ((isUnreadable || isNonsense) &&
          driver_.WaitUntil([] { return !FindWidgets("simple_dialog/@SetAsideFilesInfo").empty(); }, 3))
        told = TextOf(driver_.WaitFor("simple_dialog/@SetAsideFilesInfo"));
      ASSERT_NO_THROW(SettleInLobby()) << name << " " << what << "\n" << DescribeScreen();
      ASSERT_NO_THROW(Play("tap lower_bar/tab[4]\nwait challenge_backdrop")) << name << " " << what;
      ASSERT_EQ(Get<AccountInfo>().PlayerId(), playerId) << name << " " << what;
      // A file gone is missing: nothing of it is set aside or told.
      if (std::string_view(what) == "gone once opened") {
        EXPECT_THAT(UnreadableCopiesOf(place), testing::IsEmpty()) << name;
        EXPECT_THAT(SetAsideFiles::TakeUntold(), testing::IsEmpty()) << name;
      }
      if (!isUnreadable && !isNonsense) continue;
      // Named at the start, or as the lobby read it later.
      EXPECT_THAT(SetAsideFiles::TakeUntold(), testing::IsEmpty()) << name;
      const fs::path copy = folder / (name.string() + ".unreadable-1");
      const bool isSetAside = isFolder ? fs::exists(copy / "kept") : fs::exists(fs::symlink_status(copy));
      if (isSetAside) {
        ++setAside[what];
        if (!told.empty()) {
          EXPECT_THAT(told, testing::HasSubstr(name.generic_string())) << name << " " << what;
        }
        if (isNonsense) {
          EXPECT_EQ(ReadWholeFile(copy), plantedBytes) << name << " " << what;
        }
      } else if (isNonsense) {
        // Only logged, it would be replaced by its defaults unseen.
        ADD_FAILURE() << name << " " << what << " is only logged";
      } else if (isFolder) {
        EXPECT_TRUE(fs::exists(place / "kept")) << name;
      } else {
        // A picture is removed, to be downloaded again as its page shows it; any other file read at the start is set
        // aside, and one that is not read stands as it was planted.
        EXPECT_FALSE(readAtTheStart.contains(name.generic_string())) << name << " " << what;
        const fs::file_status now = fs::symlink_status(place);
        std::error_code missing;
        const bool isAsPlanted = now.type() == planted.type() &&
                                 (!fs::is_regular_file(now) || fs::file_size(place, missing) > kMostRecordBytes);
        if (name.generic_string().starts_with("DownloadSprites/") && !isAsPlanted) {
          ++removed[what];
          ASSERT_TRUE(driver_.WaitUntil([&] { return fs::exists(fs::symlink_status(place)); }, 5))
              << name << " " << what << ": removed, and not downloaded again";
          EXPECT_EQ(ReadWholeFile(place), ReadWholeFile(entry.path())) << name << " " << what;
        } else {
          EXPECT_TRUE(isAsPlanted) << name << " " << what;
        }
      }
    }
    notAFile.reset();
  }
  gone.reset();
  SetRightToReadAnyFile(true);
  EXPECT_GE(files, 15);
  EXPECT_GT(GoneOnceOpened::Answered(), files);
  EXPECT_EQ(stopped["without rights"], files);
  EXPECT_EQ(stopped["a link loop"], files);
  EXPECT_EQ(stopped["on a failing disk"], files);
  for (const std::string_view what : failsOnceOpened) EXPECT_EQ(stopped[std::string(what)], files) << what;
  for (const std::string& name : readAtTheStart) EXPECT_TRUE(toldAsOthers.contains(name)) << name;
  std::printf("%d files; set aside, and pictures removed and downloaded again, when\n", files);
  for (const auto& [what, damage] : damages) {
    if (setAside[what] + removed[what] > 0) std::printf("  %s: %d (%d)\n", what, setAside[what], removed[what]);
  }
  std::printf(
      "the start stopped until they could be read when without rights: %d, a link loop: %d, on a failing disk: "
      "%d, through a stale handle: %d, with no descriptor left: %d, with no memory left: %d (of these three, %d in the "
      "lobby)\n",
      stopped["without rights"], stopped["a link loop"], stopped["on a failing disk"],
      stopped["through a stale handle"], stopped["with no descriptor left"], stopped["with no memory left"],
      stoppedInTheLobby);
  std::printf("told as another user's, and left as they were: %zu\n", toldAsOthers.size());
}

// A damaged record on a disk that answers its move aside EIO, or ESTALE, is told as a save that failed, and Try Again
// tells it again while the disk still fails; nothing writes over it meanwhile. Once the disk is mended, Try Again sets
// it aside, and the lobby names it as any file set aside.
TEST_F(DamagedFilesTest, ADamagedRecordThatCantBeMovedAsideIsKeptInItsPlaceUntilItIsAndThenNamed) {
  const std::string mail = AccountDataPath("Mail.txt");
  Play(
      "allow \"Input/output error\"\nallow \"Stale file handle\"\nallow \"Cannot analyze\"\nallow \"Cannot "
      "read\"\nallow \"JSON:\"");
  int copies = 0;
  for (const int fault : {EIO, ESTALE}) {
    SCOPED_TRACE(std::strerror(fault));
    Play("file damage Mail.txt");
    const std::string damaged = ReadWholeFile(mail);
    {
      const MovesAsideFail failing(fault);
      driver_.Restart();
      AnswerTheLogin();
      Play("wait connection_failed/@CannotSaveTitle");
      EXPECT_EQ(TextOf(driver_.WaitFor("connection_failed/description")),
                Get<LocalizationTextDefineModel>().GetTextByKey("CannotSaveFiles", AccountDataFolder(),
                                                                std::strerror(fault)));
      Play("tap connection_failed/confirm\nwait 0.5\nexpect connection_failed/@CannotSaveTitle");
      EXPECT_EQ(ReadWholeFile(mail), damaged);
      EXPECT_EQ(UnreadableCopiesOf(mail).size(), copies);
    }
    Play("tap connection_failed/confirm\nwait no connection_failed");
    // Named among the entry's pop-ups, or once they are over.
    const auto isTold = [] { return !FindWidgets("simple_dialog/@SetAsideFilesInfo").empty(); };
    for (int taps = 0; taps < 5 && !driver_.WaitUntil(isTold, 1); ++taps) {
      for (const char* close : {"season_dialog/confirm", "login_awards/close", "news/close"}) {
        if (AimAt(close).Point) driver_.Tap(close);
      }
    }
    EXPECT_THAT(TextOf(driver_.WaitFor("simple_dialog/@SetAsideFilesInfo")), testing::HasSubstr("Mail.txt"));
    ASSERT_EQ(UnreadableCopiesOf(mail).size(), ++copies);
    EXPECT_EQ(ReadWholeFile(UnreadableCopiesOf(mail).back()), damaged);
    ASSERT_NO_THROW(SettleInLobby()) << DescribeScreen();
    EXPECT_THAT(SetAsideFiles::TakeUntold(), testing::IsEmpty());
  }
}

// Nests of folders one inside another below the player's folder, which no game made: one as deep as the start's walk
// once crashed at, and one far deeper than a path can name. The start passes them, and the lobby shows.
TEST_F(DamagedFilesTest, ReachesTheLobbyPastANestOfFolders) {
  for (const int depth : {600, 5000}) {
    close(PlantNest(AccountDataPath("Nest"), depth));
    ASSERT_NO_THROW(Restart()) << depth << "\n" << DescribeScreen();
    EXPECT_THAT(FindWidgets("lobby_hero"), testing::Not(testing::IsEmpty())) << depth;
    RemoveFolder(AccountDataPath("Nest"));
  }
}

// Beside the game's files, a folder of files that no game made, and a list of the names not yet told naming each of
// them, none of which was set aside: the start lists the folder once for its walk and once for the names, however many
// the list gives, drops those names, and the lobby shows.
TEST_F(DamagedFilesTest, ListsAFolderOfForeignFilesOnceForItsWalkAndOnceForTheNames) {
  constexpr int kFiles = 200;
  std::string names;
  for (int file = 0; file < kFiles; ++file) {
    WriteWholeFile(AccountDataPath("Foreign/" + std::to_string(file)), "");
    names += "Foreign/" + std::to_string(file) + "\n";
  }
  WriteWholeFile(AccountDataPath("UntoldSetAsideFiles.txt"), names);
  CountListingsOf(AccountDataPath("Foreign"));
  ASSERT_NO_THROW(Restart()) << DescribeScreen();
  EXPECT_THAT(FindWidgets("lobby_hero"), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(ListingsCounted(), 2);
  EXPECT_FALSE(fs::exists(AccountDataPath("UntoldSetAsideFiles.txt")));
  RemoveFolder(AccountDataPath("Foreign"));
}

}  // namespace
}  // namespace zandrel
