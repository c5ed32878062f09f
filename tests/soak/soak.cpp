// A run of the short form that selects no test says why: a seed past the short form's, as the testing doc's command to
// see one again names, is there only in the long form.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace zandrel {
namespace {

class NoTestRanNote : public ::testing::EmptyTestEventListener {
  void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
    // A shard may rightly hold none of the tests selected.
    if (unit.test_to_run_count() > 0 || std::getenv("ZANDREL_LONG_SOAK") || std::getenv("GTEST_SHARD_INDEX")) return;
    std::printf(
        "No test ran: without ZANDREL_LONG_SOAK this is the short form, which holds only the first seeds of "
        "each seeded test. For the long form's seeds and sizes, set ZANDREL_LONG_SOAK=1, as scripts/soak does.\n");
  }
};

const bool kNotes = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new NoTestRanNote);
  return true;
}();

}  // namespace
}  // namespace zandrel
