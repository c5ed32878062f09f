// The test programs' `--jobs N`: every selected test runs once, in one of the processes, and one failure fails all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/program_run.h"

namespace zandrel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// This program again, on the shards' helper tests alone.
ProgramRun RunHelpersInTwoProcesses(bool oneFails) {
  if (oneFails) setenv("ZANDREL_FAIL_A_SHARD", "1", 1);
  // Not a shard of this run, which may itself be one.
  const std::string command = "env -u GTEST_SHARD_INDEX -u GTEST_TOTAL_SHARDS /proc/" + std::to_string(getpid()) +
                              "/exe --jobs 2 --gtest_filter='ShardHelper.*' 2>&1";
  ProgramRun run = RunCommand(command);
  unsetenv("ZANDREL_FAIL_A_SHARD");
  return run;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Helpers that the test below runs again in processes of their own; in a plain run they pass at once.
TEST(ShardHelper, First) {}
TEST(ShardHelper, Second) {}
TEST(ShardHelper, Third) { EXPECT_EQ(std::getenv("ZANDREL_FAIL_A_SHARD"), nullptr); }

TEST(TestRunnerTest, JobsRunEachTestOnceAndAFailureInOneShardFailsTheRun) {
  const ProgramRun passing = RunHelpersInTwoProcesses(false);
  EXPECT_EQ(passing.ExitCode(), 0) << passing.Output;
  for (const char* name : {"First", "Second", "Third"}) {
    EXPECT_EQ(Occurrences(passing.Output, std::string("[       OK ] ShardHelper.") + name), 1) << passing.Output;
  }
  EXPECT_THAT(passing.Output, HasSubstr("2 processes side by side: all passed"));

  const ProgramRun failing = RunHelpersInTwoProcesses(true);
  EXPECT_GT(failing.ExitCode(), 0) << failing.Output;
  EXPECT_THAT(failing.Output, HasSubstr("[  FAILED  ] ShardHelper.Third"));
  EXPECT_THAT(failing.Output, Not(HasSubstr("all passed")));
}

}  // namespace
}  // namespace zandrel
