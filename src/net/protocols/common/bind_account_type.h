// The outside services that an account can sign in through.
#pragma once

#include "framework/records/enum_names.h"

namespace zandrel {

// The sign-in service of an account. The `AccountType` fields carry its name, such as "FB", not its number.
enum class BindAccountType { None, Apple, FB, Google };
ENUM_NAMES(BindAccountType, None, Apple, FB, Google)

}  // namespace zandrel
