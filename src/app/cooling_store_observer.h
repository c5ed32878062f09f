// The one way in to the rotating-stock stores: the guild lobby, the contest, the country event, the obtain way and the
// in-app page each open their kind here.
#pragma once

#include "app/model/cooling_store_type.h"
#include "engine/base/callback.h"

namespace zandrel {

class CoolingStoreObserver {
 public:
  void OpenCoolingStore(CoolingStoreType type) { onOpenCoolingStore_(type); }
  void RegisterOnOpenCoolingStore(Callback<CoolingStoreType> action) { onOpenCoolingStore_ = std::move(action); }

 private:
  Callback<CoolingStoreType> onOpenCoolingStore_;
};

}  // namespace zandrel
