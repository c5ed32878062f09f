// Gives every test program the development key.
#include <gtest/gtest.h>

#include "devserver/development_key.h"

namespace zandrel {
namespace {

class DevelopmentKeyEnvironment : public testing::Environment {
  void SetUp() override { devserver::UseDevelopmentKey(); }
};

[[maybe_unused]] const auto* const kRegistered = testing::AddGlobalTestEnvironment(new DevelopmentKeyEnvironment);

}  // namespace
}  // namespace zandrel
