// The steps `check-mastery SET` and `check-mastery-list`, which log whether mastery sets fit the talent table.
#include "driver/extension.h"
#include "tools/mastery_checker.h"

namespace zandrel {
namespace {

const bool kChecksOne = RegisterDriverStep(
    "check-mastery", [](Driver&, StepArguments& arguments) { MasteryChecker().CheckSingle(arguments.Rest()); });

const bool kChecksList = RegisterDriverStep("check-mastery-list", [](Driver&, StepArguments&) {
  MasteryChecker().CheckList(MasteryChecker::GetDefaultListPath());
});

}  // namespace
}  // namespace zandrel
