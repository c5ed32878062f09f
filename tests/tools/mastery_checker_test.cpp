/*
 * Gives the checker a list with one wrong row, the default list and a single value, and expects
 * one logged line from each.
 */
#include "tools/mastery_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

TEST(MasteryCheckerTest, NamesTheWrongLinesOrSaysThatAllIsWell) {
  const std::string rest = "-000-000-000-0000-000-0000-0000-0000-0000-0000";
  const std::string list = testing::TempDir() + "mastery_checker_list.csv";
  std::ofstream(list) << "Set\n21-100" << rest << ",fine\n\n20-100" << rest << "\n";

  const MasteryChecker checker;
  const LogCapture log;
  checker.CheckList(list);
  checker.CheckList(MasteryChecker::GetDefaultListPath());
  checker.CheckSingle("11");
  std::filesystem::remove(list);

  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Lines()[0].ends_with("Line 2 mastery :  20-100" + rest + "  Is Not correct : "));
  EXPECT_TRUE(log.Lines()[1].ends_with("All Mastery Is Correct !"));
  EXPECT_TRUE(log.Lines()[2].ends_with(" SingleMastery :  11  Is Not correct : "));
}

}  // namespace
}  // namespace zandrel
