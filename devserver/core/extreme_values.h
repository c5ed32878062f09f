// Answers pushed to the edges of their types, so that a script can see what the game makes of them.
#pragma once

#include "framework/records/value_ref.h"

namespace zandrel::devserver {

enum class Extreme {
  Huge,      // Every number at its type's largest, every flag set, every text very long.
  Negative,  // Every signed number at its smallest.
  Zero,      // Every number 0, every flag clear, every text and list empty.
};
ENUM_NAMES(Extreme, Huge, Negative, Zero)

// Dates are left as they are.
void MakeExtreme(ValueRef value, Extreme extreme);

}  // namespace zandrel::devserver
