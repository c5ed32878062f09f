// What the awards ask of the store, which fills it as it binds its models and its chests.
#pragma once

#include <functional>
#include <stdexcept>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/award_content.h"

namespace zandrel {

class Object;

struct AwardStoreHooks {
  static constexpr bool kAutoBind = true;

  // A new root that shows the award as goods on sale.
  std::function<Object&(const StandardCommonAwardData&)> GetAwardStoreObject =
      [](const StandardCommonAwardData&) -> Object& { throw std::logic_error("No store shows goods in this scene"); };
  // The tip that tells what a chest of this kind holds at the player's rank, beside that world point.
  Callback<ChestName, Vec2> OpenMiniChestInfo;
};

}  // namespace zandrel
