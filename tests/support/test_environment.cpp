// What every test program sets up before its first test: the development key, and temporary folders in memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "devserver/development_key.h"

namespace zandrel {
namespace {

// A player's files are flushed to the disk at each save, which on a busy disk took half of a test program's time. In
// memory the flush costs nothing, and what a killed game has written stays all the same, since the machine stays up.
// A TMPDIR of one's own is kept.
constexpr const char* kMemoryFolder = "/dev/shm";

class TestEnvironment : public testing::Environment {
  void SetUp() override {
    devserver::UseDevelopmentKey();
    if (!std::getenv("TMPDIR") && access(kMemoryFolder, W_OK | X_OK) == 0) setenv("TMPDIR", kMemoryFolder, 0);
  }
};

[[maybe_unused]] const auto* const kRegistered = testing::AddGlobalTestEnvironment(new TestEnvironment);

}  // namespace
}  // namespace zandrel
