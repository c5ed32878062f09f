// A start on a data folder with any one of its files emptied, cut short or garbled.
#include <filesystem>
#include <fstream>

#include "app/model/account_info.h"
#include "framework/files/files.h"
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
  };
  int files = 0;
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
      ASSERT_NO_THROW(SettleInLobby()) << name << " " << what << "\n" << DescribeScreen();
      ASSERT_NO_THROW(Play("tap lower_bar/tab[4]\nwait challenge_backdrop")) << name << " " << what;
      ASSERT_EQ(Get<AccountInfo>().PlayerId(), playerId) << name << " " << what;
    }
  }
  EXPECT_GE(files, 15);
}

}  // namespace
}  // namespace zandrel
