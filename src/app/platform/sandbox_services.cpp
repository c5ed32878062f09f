/*
 * Stands in for the sign-in, store and ad services with one sheet, whose outcome is turned into
 * the callbacks that callers wait for. A purchase has a second step: once the player agrees, the
 * server is asked for a receipt. A start or a restore fetches the unfinished and the settled
 * receipts from the server. The store's `Initialize` keeps the product ids and callbacks that
 * `Purchase` and `HandOverOnceSure` rely on.
 */
#include "app/platform/sandbox_services.h"

#include <algorithm>
#include <stdexcept>

#include "framework/localization/localization.h"
#include "framework/view/view_bindings.h"
#include "net/unheard_writes.h"

namespace zandrel {

REGISTER_VIEW(SandboxSheetView)

void SandboxServices::Authenticate(BindAccountType service, Callback<const std::string&> onUserId) {
  sheet_->View().Ask(texts_->GetTextByKey("SandboxSignIn", service), true,
                     [this, onUserId](SandboxSheetView::Outcome outcome) {
                       onUserId(outcome == SandboxSheetView::Outcome::Succeed ? sheet_->View().GetUser() : "");
                     });
}

bool SandboxServices::Initialize(const std::vector<std::string>& productIds,
                                 Callback<const std::string&, const std::string&> onUnfinished,
                                 Callback<const std::vector<std::string>&> onSettled) {
  products_ = productIds;
  // Copies are kept for `HandOverOnceSure`, as the arguments themselves are moved into the first
  // handover.
  onUnfinished_ = onUnfinished;
  onSettled_ = onSettled;
  RestorePurchases(std::move(onUnfinished), std::move(onSettled));
  return true;
}

bool SandboxServices::IsPaymentOnItsWay() const {
  // A receipt request whose answer went unheard counts as a payment that may still be taken.
  return Inject<UnheardWrites>()->IsPending<IssueSandboxReceiptCommand>();
}

void SandboxServices::HandOverOnceSure() {
  // Before `Initialize` there is no callback to hand receipts to, and while a payment is unsure
  // the list could leave it out.
  if (onSettled_ && !IsPaymentOnItsWay()) RestorePurchases(onUnfinished_, onSettled_);
}

void SandboxServices::RestorePurchases(Callback<const std::string&, const std::string&> onUnfinished,
                                       Callback<const std::vector<std::string>&> onEnd) {
  getReceipts_->Send({}, [onUnfinished, onEnd](const GetSandboxReceiptsResultPackage& answer) {
    // Unfinished receipts go out one by one, and the settled ones follow as a single list, even an
    // empty one, which marks the end of the handover.
    for (const SandboxReceipt& receipt : answer.Receipts) onUnfinished(receipt.ProductID, receipt.Receipt);
    std::vector<std::string> finished;
    for (const SandboxReceipt& receipt : answer.Settled) finished.push_back(receipt.Receipt);
    onEnd(finished);
  });
}

void SandboxServices::Purchase(const std::string& productId, const StoreListing& listing,
                               Callback<const std::string&> onReceipt, Callback<const std::string&> onFailed) {
  if (std::ranges::find(products_, productId) == products_.end())
    throw std::invalid_argument("No product " + productId);
  const std::string request = texts_->GetTextByKey("SandboxPurchase", listing.Title, listing.Price);
  sheet_->View().Ask(request, false, [=, this](SandboxSheetView::Outcome outcome) {
    if (outcome != SandboxSheetView::Outcome::Succeed)
      return onFailed(outcome == SandboxSheetView::Outcome::Cancel ? "UserCancelled" : "PaymentDeclined");
    // `payments_` rises with each request, so two purchases of the same product carry different
    // numbers.
    issueReceipt_->Send(
        {.ProductID = productId, .Payment = ++payments_},
        [=](const IssueSandboxReceiptResultPackage& answer) {
          // An empty receipt is the server's refusal, unlike a transport error, which leaves the
          // payment open.
          answer.Receipt.empty() ? onFailed("PaymentDeclined") : onReceipt(answer.Receipt);
        },
        // The server may have taken the payment: it comes back with the next start.
        [onFailed](const std::exception&) { onFailed("PaymentPending"); });
  });
}

void SandboxServices::Initialize(Callback<bool> onEnd) { onEnd(true); }

bool SandboxServices::IsAdReady() const { return isAdLoaded_; }

void SandboxServices::LoadAd(Callback<bool> onEnd) {
  isAdLoaded_ = true;
  onEnd(true);
}

void SandboxServices::ShowAd(const AdListener& listener) {
  static constexpr int kNoAdToShow = 509;
  // Showing uses the ad up whatever the outcome, so the next play has to load again.
  isAdLoaded_ = false;
  sheet_->View().Ask(texts_->GetTextByKey("SandboxAd"), false, [listener](SandboxSheetView::Outcome outcome) {
    // A failure ends without `OnClosed`. A success runs `OnRewarded` first, since
    // `LevelPlayAdapter` takes a close without an earlier reward as closed early, which is what a
    // cancel gives.
    if (outcome == SandboxSheetView::Outcome::Fail) return listener.OnDisplayFailed(kNoAdToShow, "No ad to show");
    if (outcome == SandboxSheetView::Outcome::Succeed) listener.OnRewarded();
    listener.OnClosed();
  });
}

}  // namespace zandrel
