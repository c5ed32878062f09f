/*
 * Claims the free gift on show and settles the claim in one of two ways. An answer that arrives
 * closes the panel and records the gift, both on success and when it was already claimed. If no
 * answer came, sent_ and heldBefore_ stay behind for ShowAsRead, which judges by the balance
 * instead.
 */
#include "modes/live/panels/gift_handler.h"

#include <utility>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_info.h"
#include "app/model/currency_awards.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/modes/live_event.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

void PopMessage(DialogObserver& dialogs, const char* key) {
  dialogs.ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace

void AIDrawEventGiftHandler::CheckHasGift() {
  presenter_->RegisterOnNeedClaimFreeGift([this] { ClaimFreeGift_(); });
  presenter_->CheckHasGift();
}

// The gift claimed is the one on show. A claim is never sent twice at once, and one whose answer is lost is not sent
// again by itself: the player may tap again, and the server pays once.
void AIDrawEventGiftHandler::ClaimFreeGift_() {
  if (isClaiming_ || !presenter_->CurrentGift()) return;
  isClaiming_ = true;
  // A copy, because closing the panel resets the presenter's current gift, and OnFreeGiftClaimed_
  // still has to record it afterwards.
  const AIDrawEventFreeGift gift = *presenter_->CurrentGift();
  sent_ = gift;
  if (CurrencyRewardTypeChecker::IsCurrencyReward(gift.AwardDefine)) {
    heldBefore_ = account_->GetCurrentCurrency(CurrencyTypeConverter::ConvertToCurrencyType(gift.AwardDefine.Type()));
  }
  claim_->RegisterOnReceived([this, gift](int result, const std::vector<PurchasePackDefine>& awards) {
    isClaiming_ = false;
    sent_.reset();
    if (result == CallResult::kSuccess) {
      performance_->StartFlow(awards);
      return OnFreeGiftClaimed_(gift);
    }
    if (result == ClaimFreeGiftResult::kAlreadyClaimed) {
      PopMessage(*dialogs_, "AIChatClaimReward");
      return OnFreeGiftClaimed_(gift);
    }
    PopMessage(*dialogs_, "AIChatAwardClaimError");
  });
  claim_->RegisterOnFailed([this] { isClaiming_ = false; });
  claim_->Send(gift.RewardID);
}

void AIDrawEventGiftHandler::ShowAsRead() {
  // Taken and cleared in one step, so a second read of the balances finds nothing to settle.
  const std::optional<AIDrawEventFreeGift> gift = std::exchange(sent_, std::nullopt);
  if (!gift || !CurrencyRewardTypeChecker::IsCurrencyReward(gift->AwardDefine)) return;
  const int held = account_->GetCurrentCurrency(CurrencyTypeConverter::ConvertToCurrencyType(gift->AwardDefine.Type()));
  // With 100 held before and an award of 50, 150 or more counts as paid and 120 does not.
  if (held >= heldBefore_ + gift->AwardDefine.AwardNumber) OnFreeGiftClaimed_(*gift);
}

void AIDrawEventGiftHandler::OnFreeGiftClaimed_(const AIDrawEventFreeGift& gift) {
  presenter_->ClosePanel();
  gifts_->ClaimGift(gift);
}

}  // namespace zandrel
