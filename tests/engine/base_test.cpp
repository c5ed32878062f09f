/*
 * Pins down edge cases of the base utilities: callbacks replaced mid-call, handles that outlive
 * their object, out-of-range indexes and conversions, and an affine round trip.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/base/callback.h"
#include "engine/base/checked.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace zandrel {
namespace {

struct Counter : Trackable {
  void Add() { ++value; }
  void Subtract() { --value; }
  int value = 0;
};

TEST(Callback, MayReplaceItselfWhileItRuns) {
  std::string seen;
  Callback<> slot;
  slot = [&, text = std::string(100, 'a')] {
    // Clearing the slot must not destroy the running lambda's captures, since `text` is read on
    // the next line.
    slot = nullptr;
    seen = text;
  };
  slot();
  // The slot is empty by now, so this call must do nothing.
  slot();
  EXPECT_EQ(seen, std::string(100, 'a'));
}

TEST(Callback, RunOnceKeepsWhatTheCallbackRegisters) {
  Counter counter;
  Callback<> slot;
  slot = [&] { slot = {&counter, &Counter::Add}; };
  // The first run registers Add, the second calls it, and the third finds nothing, so the value
  // stays 1.
  for (int i = 0; i < 3; ++i) slot.RunOnce();
  EXPECT_EQ(counter.value, 1);
}

TEST(Action, IsEqualByObjectAndMethod) {
  Counter one, other;
  const Action lambda = [] {};
  EXPECT_EQ(Action(&one, &Counter::Add), Action(&one, &Counter::Add));
  EXPECT_NE(Action(&one, &Counter::Add), Action(&other, &Counter::Add));
  EXPECT_NE(Action(&one, &Counter::Add), Action(&one, &Counter::Subtract));
  // A lambda has no object and method to compare, so it is unequal even to itself.
  EXPECT_NE(lambda, lambda);
}

TEST(Handle, TestsFalseAndThrowsOnceItsObjectIsGone) {
  auto counter = std::make_unique<Counter>();
  const Handle<Counter> handle = counter.get();
  const Handle<Counter> copy = handle;
  copy->Add();
  EXPECT_EQ(handle->value, 1);
  counter.reset();
  EXPECT_FALSE(copy);
  EXPECT_THROW(handle->Add(), std::logic_error);
}

TEST(Checked, IndexesThrowAndConversionsSaturate) {
  const std::vector<int> list{4, 5};
  EXPECT_EQ(At(list, 1), 5);
  EXPECT_THROW(At(list, 2), std::out_of_range);
  EXPECT_THROW(At(list, -1), std::out_of_range);
  EXPECT_EQ(ToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt64(-1e30), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(ToInt(std::numeric_limits<double>::quiet_NaN()), 0);
  // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Affine, InverseUndoesAMap) {
  const Affine map = Affine::From({10, -4}, 30, {2, 0.5f});
  // Float rounding in the rotation rules out exact equality, hence a tolerance on the distance.
  EXPECT_LT((map.Inverse().Apply(map.Apply({3, 7})) - Vec2{3, 7}).Length(), 1e-4f);
}

}  // namespace
}  // namespace zandrel
