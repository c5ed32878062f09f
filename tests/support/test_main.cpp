// The start of every test program. `--jobs N` runs the selected tests in N processes side by side,
// each one shard of them, and prints each one's output once all have ended: most tests start the game and reach its
// lobby, and a program then takes about as long as its slowest shard.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Takes `--jobs N` or `--jobs=N` out of the arguments; 1 without it.
int TakeJobs(int& argc, char** argv) {
  int jobs = 1;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--jobs" && i + 1 < argc) {
      jobs = std::atoi(argv[++i]);
    } else if (argument.starts_with("--jobs=")) {
      jobs = std::atoi(argv[i] + std::strlen("--jobs="));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  argv[argc] = nullptr;
  return jobs;
}

void CopyToOutput(std::FILE* file) {
  std::rewind(file);
  char buffer[1 << 16];
  for (std::size_t count = 0; (count = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    std::fwrite(buffer, 1, count, stdout);
  }
  std::fclose(file);
}

int RunShards(int jobs) {
  struct Shard {
    pid_t Process = 0;
    std::FILE* Output = nullptr;
  };
  std::vector<Shard> shards;
  std::fflush(stdout);
  std::fflush(stderr);
  for (int index = 0; index < jobs; ++index) {
    std::FILE* output = std::tmpfile();
    if (!output) {
      std::perror("a shard's output");
      return 1;
    }
    const pid_t process = fork();
    if (process < 0) {
      std::perror("fork");
      return 1;
    }
    if (process == 0) {
      dup2(fileno(output), STDOUT_FILENO);
      dup2(fileno(output), STDERR_FILENO);
      setenv("GTEST_TOTAL_SHARDS", std::to_string(jobs).c_str(), 1);
      setenv("GTEST_SHARD_INDEX", std::to_string(index).c_str(), 1);
      std::exit(RUN_ALL_TESTS());
    }
    shards.push_back({process, output});
  }
  std::vector<int> failed;
  for (std::size_t index = 0; index < shards.size(); ++index) {
    int status = 0;
    const bool ended = waitpid(shards[index].Process, &status, 0) == shards[index].Process;
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(static_cast<int>(index));
  }
  for (const Shard& shard : shards) CopyToOutput(shard.Output);
  if (failed.empty()) {
    std::printf("[==========] %d processes side by side: all passed.\n", jobs);
    return 0;
  }
  std::printf("[  FAILED  ] %d processes side by side; these failed, or ended without a result:", jobs);
  for (const int index : failed) std::printf(" shard %d", index);
  std::printf("\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const int jobs = TakeJobs(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  // A listing, a file of results and a run that is already a shard stay in this one process.
  const bool staysWhole =
      GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(output).empty() || std::getenv("GTEST_SHARD_INDEX") != nullptr;
  if (jobs <= 1 || staysWhole) return RUN_ALL_TESTS();
  return RunShards(jobs);
}
