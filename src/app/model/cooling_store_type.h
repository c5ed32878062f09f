// The kinds of rotating-stock store; each feature that has one opens its kind through `CoolingStoreObserver`.
#pragma once

#include "framework/records/enum_names.h"

namespace zandrel {

enum class CoolingStoreType { Guild = 0, ContestBattle = 1, Event = 2, CountryEvent = 3 };
ENUM_NAMES(CoolingStoreType, Guild, ContestBattle, Event, CountryEvent)

}  // namespace zandrel
