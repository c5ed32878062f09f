/*
 * Decides whether a feature's reward needs an ad, plays it and runs the callback that the feature
 * registered for the outcome. `PlayAds` makes its checks, asks the server for permission, and then
 * covers the screen and starts the adapter, whose callbacks uncover it again. `SetUp` connects
 * those callbacks, so it must run before the first ad; `AdsFacade` sees to that and refreshes the
 * ad buttons' state every second.
 */
#include "app/platform/ads_facade.h"

#include "app/model/account_info.h"
#include "app/platform/ads_adapter.h"
#include "app/platform/ads_views.h"
#include "net/protocols/common/call_result.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialogs.h"

namespace zandrel {

namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

void CompositeAdsPlayer::SetUp() {
  adapter_->SetUp();
  adapter_->OnPlaySuccess = [this] {
    overlay_->Hide();
    onPlaySuccess_();
  };
  adapter_->OnClosedEarly = [this] {
    overlay_->Hide();
    onClosedEarly_();
  };
  adapter_->OnPlayFailed = {this, &CompositeAdsPlayer::OnPlayFailed_};
}

void CompositeAdsPlayer::PlayAds(bool skipADs) {
  // The order decides who is paid: a skipped ad pays at once, but an account without ads is paid
  // only if the button is ready and the service has started.
  if (skipADs) return onPlaySuccess_();
  if (parser_->GetAdsButtonState().WatchType != AdsButtonState::None) return Toast_("NoAdsCurrently");
  if (!adapter_->IsADsAvailable()) return Toast_("AvailableInPreparation");
  if (!account_->EnableAd) return onPlaySuccess_();
  askPermission_->Send({}, {this, &CompositeAdsPlayer::OnPermission_});
}

void CompositeAdsPlayer::PlayAdsForReward(bool skipADs, Callback<> grant, const char* notWatchedKey) {
  const auto clear = [this] {
    onPlaySuccess_ = {};
    onPlayFailed_ = {};
    onClosedEarly_ = {};
  };
  onPlaySuccess_ = [clear, grant = std::move(grant)] {
    clear();
    grant();
  };
  // A copy of the reward callback, so failures that end in `onPlayFailed_` pay too.
  onPlayFailed_ = onPlaySuccess_;
  onClosedEarly_ = [this, clear, notWatchedKey] {
    clear();
    dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = notWatchedKey});
  };
  PlayAds(skipADs);
}

void CompositeAdsPlayer::OnPermission_(const GetAdsEnableDownloadResultPackage& answer) {
  if (answer.Result != CallResult::kSuccess) return Toast_("AdsDownloadFailed");
  model_->SetPackage(answer);
  // Must come before `PlayADs`, which can fail within the call: its failure callback hides the
  // overlay, and a later `Show` would leave it up.
  overlay_->Show();
  adapter_->PlayADs();
}

void CompositeAdsPlayer::OnPlayFailed_(const AdFailure& failure) {
  using enum EngineRewardedAdFailType;
  logError_->Send({.Type = static_cast<int>(failure.Type), .ErrorCode = failure.ErrorCode, .Reason = failure.Reason},
                  {});
  overlay_->Hide();
  switch (failure.Type) {
    case Unknown:
      return;
    case ShowFailedNoADS:
    case ShowFailedRequestInfoNotEnough:
    case ShowFailedAdUnavailable:
      return onPlayFailed_();
    default:
      return onPlaySuccess_();
  }
}

void CompositeAdsPlayer::Toast_(const char* key) { dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = key}); }

void AdsFacade::Initialize() {
  player_->SetUp();
  payRefreshDialog_->RegisterBuildAdsButtonViewData([this] { return buttons_->BuildAdsButtonViewData(); });
  eventInvoker_.Invoke(this, &AdsFacade::TimeLoop_, kRefreshSeconds);
}

void AdsFacade::TimeLoop_() {
  parser_->UpdateButtonState();
  // Each run books the next one, and the clock moves only with `OnUpdate`.
  eventInvoker_.Invoke(this, &AdsFacade::TimeLoop_, kRefreshSeconds);
}

}  // namespace zandrel
