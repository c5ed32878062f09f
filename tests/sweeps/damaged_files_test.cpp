// A start on a data folder with any one of its files emptied, cut short, garbled, far larger than the game ever writes,
// a link to a file that reads without end, without rights, a link to itself, or a folder in its place.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/model/account_info.h"
#include "driver/driver.h"
#include "driver/screen.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"
#include "tests/support/lobby_test.h"
#include "tests/support/untrusted_files.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

class DamagedFilesTest : public LobbyTest {
 protected:
  // A damaged file may cost the player the login's questions again.
  void AnswerTheLogin() {
    const auto isInMainScene = [] { return !FindWidgets("lobby_hero").empty(); };
    const auto nextButton = []() -> const char* {
      for (const char* button : {"select_language/confirm", "service_agreement/agree", "guest_confirm/yes",
                                 "login_buttons/guest", "touch_to_start"}) {
        if (AimAt(button).Point) return button;
      }
      return nullptr;
    };
    for (int taps = 0; taps < 10 && !isInMainScene(); ++taps) {
      driver_.WaitUntil([&] { return isInMainScene() || nextButton(); });
      if (const char* button = nextButton()) driver_.Tap(button);
    }
  }
};

TEST_F(DamagedFilesTest, ReachesTheLobbyWhicheverLocalFileIsDamaged) {
  const fs::path folder = AccountDataPath("");
  const fs::path intact = fs::path(DataFolder()) / "Intact";
  fs::copy(folder, intact, fs::copy_options::recursive);
  driver_.AllowError("");
  const std::string playerId = Get<AccountInfo>().PlayerId();

  using Damage = void (*)(const fs::path&);
  const std::pair<const char*, Damage> damages[] = {
      {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
      {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
      {"garbled", [](const fs::path& file) { std::ofstream(file) << "\xff\xfe{[\"\x01\x80,-9e999\n\x7f"; }},
      {"huge", [](const fs::path& file) { PlantHugeFile(file); }},
      {"endless", [](const fs::path& file) { PlantEndlessLink(file); }},
      // Standing there but not to be read now: kept as they are, and the start goes no further until they can be.
      {"without rights", [](const fs::path& file) { fs::permissions(file, fs::perms::none); }},
      {"a link loop", [](const fs::path& file) { PlantLinkLoop(file); }},
      {"a folder",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directories(file / "kept");
       }},
  };
  // What is read at every start: damaged past reading, it is set aside.
  const std::set<std::string> readAtTheStart = {"DeviceIDRecord.txt", "LanguageSelectRecord.txt"};
  int files = 0;
  std::map<std::string, int> setAside;
  std::map<std::string, int> removed;  // Pictures.
  std::map<std::string, int> stopped;  // The starts that went no further until the file could be read.
  SetRightToReadAnyFile(false);
  for (const auto& entry : fs::recursive_directory_iterator(intact)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path name = fs::relative(entry.path(), intact);
    for (const auto& [what, damage] : damages) {
      fs::remove_all(folder);
      fs::copy(intact, folder, fs::copy_options::recursive);
      damage(folder / name);
      driver_.Restart();
      if (std::string_view(what) == "without rights" || std::string_view(what) == "a link loop") {
        EXPECT_EQ(TextOf(driver_.WaitFor("unreadable_files/place")), (folder / name).string()) << name << " " << what;
        EXPECT_THAT(UnreadableCopiesOf(folder / name), testing::IsEmpty()) << name << " " << what;
        // Mended as its player would mend it, it reads as it was.
        fs::remove(folder / name);
        fs::copy_file(entry.path(), folder / name);
        ASSERT_NO_THROW(Play("tap unreadable_files/retry\nwait no unreadable_files")) << name << " " << what;
        ++stopped[what];
      }
      AnswerTheLogin();
      // What was set aside is named to the player, and kept.
      const bool isFolder = std::string_view(what) == "a folder";
      const bool isUnreadable = isFolder || std::string_view(what) == "huge" || std::string_view(what) == "endless";
      std::string told;
      if (isUnreadable && driver_.WaitUntil([] { return !FindWidgets("simple_dialog/@SetAsideFilesInfo").empty(); }, 3))
        told = TextOf(driver_.WaitFor("simple_dialog/@SetAsideFilesInfo"));
      ASSERT_NO_THROW(SettleInLobby()) << name << " " << what << "\n" << DescribeScreen();
      ASSERT_NO_THROW(Play("tap lower_bar/tab[4]\nwait challenge_backdrop")) << name << " " << what;
      ASSERT_EQ(Get<AccountInfo>().PlayerId(), playerId) << name << " " << what;
      if (!isUnreadable) continue;
      // Named at the start, or as the lobby read it later.
      EXPECT_THAT(SetAsideFiles::TakeUntold(), testing::IsEmpty()) << name;
      const fs::path copy = folder / (name.string() + ".unreadable-1");
      const bool isSetAside = isFolder ? fs::exists(copy / "kept") : fs::exists(fs::symlink_status(copy));
      if (isSetAside) {
        ++setAside[what];
        if (!told.empty()) {
          EXPECT_THAT(told, testing::HasSubstr(name.generic_string())) << name << " " << what;
        }
      } else if (isFolder) {
        EXPECT_TRUE(fs::exists(folder / name / "kept")) << name;
      } else {
        // A picture is removed, to be downloaded again; any other file read at the start is set aside, and one that
        // is not read stands as it was planted.
        EXPECT_FALSE(readAtTheStart.contains(name.generic_string())) << name << " " << what;
        const fs::path place = folder / name;
        std::error_code missing;
        const std::uintmax_t size = fs::file_size(place, missing);
        const bool isAsPlanted = fs::is_symlink(place) || (!missing && size > kMostRecordBytes);
        if (name.generic_string().starts_with("DownloadSprites/") && !isAsPlanted) {
          ++removed[what];
          EXPECT_EQ(ReadWholeFile(place), ReadWholeFile(entry.path())) << name << " " << what;
        } else {
          EXPECT_TRUE(isAsPlanted) << name << " " << what;
        }
      }
    }
  }
  SetRightToReadAnyFile(true);
  EXPECT_GE(files, 15);
  EXPECT_EQ(stopped["without rights"], files);
  EXPECT_EQ(stopped["a link loop"], files);
  std::printf(
      "%d files; set aside when a folder stood in their place: %d, when huge: %d (and %d pictures removed), when "
      "endless: %d (and %d pictures removed); the start stopped until they could be read when without rights: %d, "
      "when a link loop: %d\n",
      files, setAside["a folder"], setAside["huge"], removed["huge"], setAside["endless"], removed["endless"],
      stopped["without rights"], stopped["a link loop"]);
}

}  // namespace
}  // namespace zandrel
