// A start on a data folder with any one of its files emptied, cut short, garbled, or a folder in its place.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/model/account_info.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"
#include "tests/support/lobby_test.h"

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
      // As a file that can't be read: tests run as root, whom no file mode stops.
      {"a folder",
       [](const fs::path& file) {
         fs::remove(file);
         fs::create_directories(file / "kept");
       }},
  };
  int files = 0;
  int setAside = 0;
  for (const auto& entry : fs::recursive_directory_iterator(intact)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const fs::path name = fs::relative(entry.path(), intact);
    for (const auto& [what, damage] : damages) {
      fs::remove_all(folder);
      fs::copy(intact, folder, fs::copy_options::recursive);
      damage(folder / name);
      driver_.Restart();
      AnswerTheLogin();
      // What was set aside is named to the player, and kept.
      const bool isFolder = std::string_view(what) == "a folder";
      std::string told;
      if (isFolder && driver_.WaitUntil([] { return !FindWidgets("simple_dialog/@SetAsideFilesInfo").empty(); }, 3))
        told = TextOf(driver_.WaitFor("simple_dialog/@SetAsideFilesInfo"));
      ASSERT_NO_THROW(SettleInLobby()) << name << " " << what << "\n" << DescribeScreen();
      ASSERT_NO_THROW(Play("tap lower_bar/tab[4]\nwait challenge_backdrop")) << name << " " << what;
      ASSERT_EQ(Get<AccountInfo>().PlayerId(), playerId) << name << " " << what;
      if (!isFolder) continue;
      // Named at the start, or as the lobby read it later.
      EXPECT_THAT(SetAsideFiles::TakeUntold(), testing::IsEmpty()) << name;
      if (fs::exists(folder / (name.string() + ".unreadable-1") / "kept")) {
        ++setAside;
        if (!told.empty()) {
          EXPECT_THAT(told, testing::HasSubstr(name.generic_string())) << name;
        }
      } else {
        EXPECT_TRUE(fs::exists(folder / name / "kept")) << name;
      }
    }
  }
  EXPECT_GE(files, 15);
  std::printf("%d files, %d of them set aside when a folder stood in their place\n", files, setAside);
}

}  // namespace
}  // namespace zandrel
