// What every reward's performance has in common.
#pragma once

#include <utility>

#include "engine/base/callback.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

class ClaimSkippableRewardPerformanceHandlerBase {
 public:
  virtual ~ClaimSkippableRewardPerformanceHandlerBase() = default;

  // `onEnd` runs when the player has seen it through.
  void Play(const PurchasePackDefine& reward, Callback<> onEnd) {
    onPlayEnd_ = std::move(onEnd);
    Open_(reward);
  }
  // Cuts the performance short, without calling back.
  void EndPlay() {
    onPlayEnd_ = {};
    Close_();
  }
  // Takes note of a reward that is never shown.
  virtual void Skip(const PurchasePackDefine& /*reward*/) {}

 protected:
  virtual void Open_(const PurchasePackDefine& reward) = 0;
  // Does nothing if nothing is open.
  virtual void Close_() = 0;

  void OnNeedEndPlay_() {
    Close_();
    onPlayEnd_.RunOnce();
  }

 private:
  Callback<> onPlayEnd_;
};

}  // namespace zandrel
