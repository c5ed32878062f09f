// What the infinite stronghold's screen shows for a tap on the map.
#pragma once

#include "framework/inject/inject.h"
#include "social/guild_war/area/area_facade.h"
#include "social/guild_war/infinite/infinite_views.h"

namespace zandrel {

class LocalizationTextDefineModel;

class InfiniteStrongHoldContentDataBuilder {
 public:
  InfiniteStrongHoldContentViewInfo BuildViewInfo(const InfiniteStrongHoldClickData& data) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
};

}  // namespace zandrel
