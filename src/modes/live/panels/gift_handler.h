// The claim of the live-stream event's free gift.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "modes/live/model/live_models.h"
#include "modes/live/panels/panel_presenters.h"

namespace zandrel {

class DialogObserver;

class AIDrawEventGiftHandler {
 public:
  void CheckHasGift();
  void Close() { presenter_->ClosePanel(); }

 private:
  void ClaimFreeGift_();
  void OnFreeGiftClaimed_(const AIDrawEventFreeGift& gift);

  Inject<AIDrawEventGiftPresenter> presenter_;
  Inject<ClaimFreeGiftQueueCommand> claim_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<AIDrawEventGiftLocalTxtModel> gifts_;
  Inject<DialogObserver> dialogs_;
  bool isClaiming_ = false;
};

}  // namespace zandrel
