// What the awards ask of the store, which fills it as it binds its models.
#pragma once

#include <functional>
#include <stdexcept>

#include "rewards/model/award_content.h"

namespace zandrel {

class Object;

struct AwardStoreHooks {
  static constexpr bool kAutoBind = true;

  // A new root that shows the award as goods on sale.
  std::function<Object&(const StandardCommonAwardData&)> GetAwardStoreObject =
      [](const StandardCommonAwardData&) -> Object& { throw std::logic_error("No store shows goods in this scene"); };
};

}  // namespace zandrel
