#include <unistd.h>

#include <fstream>

#include "battle/result/round_battle_result_facade.h"
#include "framework/launch_options.h"
#include "tests/soak/soak.h"
#include "tests/support/battle_harness.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

// The memory that the process holds: what a leak makes grow.
double ResidentMegabytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class ManyBattlesTest : public LobbyTest {
 protected:
  ManyBattlesTest() { LaunchOptions::Current().Developer = true; }
  ~ManyBattlesTest() override { LaunchOptions::Current().Developer = false; }
};

// The harness plays each battle by itself, and its checker logs every value that differs from the server's as an Error,
// which fails the driver's frame.
TEST_F(ManyBattlesTest, ShowTheServersValuesAndHoldNoMoreMemory) {
  const int battles = SoakSize(3, 100);
  constexpr int kSettledBattle = 10;
  Play("server battle search 0");
  const AutoBattleCount count;

  RandomBattleSides sides(1);
  double settledMegabytes = 0;
  for (int battle = 1; battle <= battles; ++battle) {
    sides.Order(driver_, "player");
    sides.Order(driver_, "opponent");
    Play("server battle seconds 2");
    ASSERT_TRUE(driver_.WaitUntil([&] { return count.BattlesOver >= battle; }, 900))
        << "Battle " << battle << ": " << EnumName(Get<RoundBattleResultFacade>().GetPhase());
    if (battle == kSettledBattle) settledMegabytes = ResidentMegabytes();
  }
  EXPECT_GE(count.CheckedRounds, battles);
  if (battles > kSettledBattle) {
    const double lastMegabytes = ResidentMegabytes();
    std::printf(
        "%d battles, %d rounds checked, in %.0f s of play; %.1f MB resident after battle %d, %.1f MB after the "
        "last\n",
        battles, count.CheckedRounds, driver_.Seconds(), settledMegabytes, kSettledBattle, lastMegabytes);
    EXPECT_LE(lastMegabytes, settledMegabytes * 1.05);
  }
}

}  // namespace
}  // namespace zandrel
