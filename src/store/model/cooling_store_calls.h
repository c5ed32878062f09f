// The three calls that every kind of rotating-stock store makes, and one kind's set of them.
#pragma once

#include <vector>

#include "app/model/cooling_store_type.h"
#include "engine/base/callback.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

// The three calls that every kind makes, each with one end callback that a new registration replaces.
class ICoolingStoreGetStateQueueCommand {
 public:
  virtual ~ICoolingStoreGetStateQueueCommand() = default;
  void RegisterOnReceiveProtocol(Callback<> action) { onEnd_ = std::move(action); }
  // Stores the answer in the state model, whatever its result, and ends.
  virtual void Send(CoolingStoreType type) = 0;

 protected:
  Callback<> onEnd_;
};

class ICoolingStoreGetDefineQueueCommand {
 public:
  virtual ~ICoolingStoreGetDefineQueueCommand() = default;
  void RegisterOnReceiveProtocol(Callback<> action) { onEnd_ = std::move(action); }
  // Ends at once from the device's copy when that was fetched for the period that the state holds now.
  virtual void Send(CoolingStoreType type) = 0;
  // The copy on the device goes, so that the next open asks again.
  virtual void ForceUpdate() = 0;

 protected:
  Callback<> onEnd_;
};

class ICoolingStorePurchaseItemQueueCommand {
 public:
  using OnPurchased = Callback<int, const std::vector<PurchasePackDefine>&>;

  virtual ~ICoolingStorePurchaseItemQueueCommand() = default;
  void RegisterOnReceiveProtocol(OnPurchased action) { onAnswer_ = std::move(action); }
  // Hears that the purchase's answer never came; the server may have sold it.
  void RegisterOnReceiveError(Callback<> action) { onError_ = std::move(action); }
  virtual void Send(int slotIndex) = 0;

 protected:
  OnPurchased onAnswer_;
  Callback<> onError_;
};

struct CoolingStoreQueueCommands {
  ICoolingStoreGetStateQueueCommand* GetStateQueueCommand = nullptr;
  ICoolingStoreGetDefineQueueCommand* GetDefineQueueCommand = nullptr;
  ICoolingStorePurchaseItemQueueCommand* PurchaseItemQueueCommand = nullptr;
};

}  // namespace zandrel
