// What the protocol layer needs of the features above it. A scene's modules fill these in.
#pragma once

#include <functional>
#include <string>

#include "engine/base/callback.h"
#include "framework/time/date_time.h"

namespace zandrel {

struct ProtocolHooks {
  static constexpr bool kAutoBind = true;

  std::function<std::string()> PlayerId;  // While empty, requests go out as they are given.
  std::function<DateTime()> ServerTime;   // For cool-downs.
  std::function<int()> BuildNumber;       // For the define cache.
  Callback<> NeedForceUpdate;             // Every cache of defines is to clear itself.
};

}  // namespace zandrel
