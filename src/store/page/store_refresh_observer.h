// The one way for any feature to ask the store page to rebuild what it shows.
#pragma once

#include "engine/base/callback.h"

namespace zandrel {

class StoreRefreshObserver {
 public:
  static constexpr bool kAutoBind = true;

  // Nothing happens before the page's first visit.
  void RefreshStorePage() { onNeedRefreshStorePageEvent_(); }
  void OnPurchaseSeasonPass() { onPurchaseSeasonPassEvent_(); }

  void RegisterOnNeedRefreshStorePageEvent(Callback<> action) { onNeedRefreshStorePageEvent_ = std::move(action); }
  void RefreshOnPurchaseSeasonPassEvent(Callback<> action) { onPurchaseSeasonPassEvent_ = std::move(action); }

 private:
  Callback<> onNeedRefreshStorePageEvent_;
  Callback<> onPurchaseSeasonPassEvent_;
};

}  // namespace zandrel
