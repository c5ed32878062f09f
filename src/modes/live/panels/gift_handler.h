// The claim of the live-stream event's free gift.
#pragma once

#include <optional>

#include "app/claim_reward_performance_observer.h"
#include "modes/live/model/live_models.h"
#include "modes/live/panels/panel_presenters.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;

class AIDrawEventGiftHandler {
 public:
  void CheckHasGift();
  void Close() { presenter_->ClosePanel(); }
  // Once the balances are read again after a claim whose answer went unheard: a gift of a currency that the balances
  // show paid is claimed, and its panel closes, as its answer would have had it; else it stays to be claimed, and the
  // server pays it once.
  void ShowAsRead();

 private:
  void ClaimFreeGift_();
  void OnFreeGiftClaimed_(const AIDrawEventFreeGift& gift);

  Inject<AIDrawEventGiftPresenter> presenter_;
  Inject<ClaimFreeGiftQueueCommand> claim_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<AIDrawEventGiftLocalTxtModel> gifts_;
  Inject<DialogObserver> dialogs_;
  Inject<AccountInfo> account_;
  bool isClaiming_ = false;
  // The gift of the last claim sent, and what the player held of its currency then.
  std::optional<AIDrawEventFreeGift> sent_;
  int heldBefore_ = 0;
};

}  // namespace zandrel
