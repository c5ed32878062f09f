/*
 * Starts the ad service, loads a rewarded ad when none is ready, shows it, and turns the service's
 * answers into the three outcome callbacks. `Init_` and `Play_` retry by calling themselves from
 * the service's callback with a higher count. `SetUp` has to succeed first, or `PlayADs` reports
 * `InitFailed` without asking the service.
 */
#include "app/platform/ads_adapter.h"

#include <map>

#include "app/platform/platform_services.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

namespace {

using FailType = EngineRewardedAdFailType;

// Counts only the retries: `Init_` runs with 0, 1 and 2, so one `SetUp` makes at most three
// attempts.
constexpr int kRetryInitAmount = 2;
// Counts all loads of one play: `Play_` loads at 0, 1 and 2, and gives up at 3 if still no ad is
// ready.
constexpr int kRetryLoadAdAmount = 3;

FailType FailTypeOf(int errorCode) {
  static const std::map<int, FailType> kTypes = {
      {508, FailType::InitFailed},
      {509, FailType::ShowFailedNoADS},
      {510, FailType::LoadFailed},
      {520, FailType::ShowFailedNoInternet},
      {524, FailType::ShowFailedPlacementReachLimit},
      {526, FailType::ShowFailedOverDailyLimit},
      {1007, FailType::ShowFailedRequestInfoNotEnough},
      {1022, FailType::ShowFailedMultipleAdPlaying},
      {1023, FailType::ShowFailedAdUnavailable},
  };
  // 509 becomes `ShowFailedNoADS`, and a code outside the table becomes `Unknown`;
  // `AdFailure::ErrorCode` keeps the number either way.
  return kTypes.contains(errorCode) ? kTypes.at(errorCode) : FailType::Unknown;
}

void Trace(const std::string& line) { Log(LogLevelEnum::Debug, "<color=yellow>LevelPlayAdapter : </color> " + line); }

}  // namespace

void LevelPlayAdapter::Init_(int retries) {
  service_->Initialize([this, retries](bool succeeded) {
    isInitialized_ = succeeded;
    if (succeeded) return Trace("OnInitSuccess_");
    if (retries == kRetryInitAmount) return Trace(Format("Init Failed after retry {0} times", retries));
    Trace("Retry Init");
    Init_(retries + 1);
  });
}

void LevelPlayAdapter::PlayADs() {
  if (isPlaying_) return;
  if (isInitialized_) return Play_(0);
  Trace("Play failed, rewardedAd_ is null");
  OnPlayFailed({.Type = FailType::InitFailed, .Reason = "Description: Init failed, Info: empty"});
}

void LevelPlayAdapter::Play_(int loads) {
  // Asked again after each load, because the load's own result is only traced and doesn't decide
  // what happens next.
  if (service_->IsAdReady()) return Show_();
  if (loads < kRetryLoadAdAmount) {
    return service_->LoadAd([this, loads](bool isLoaded) {
      Trace(isLoaded ? "OnAdLoaded_" : "OnAdLoadFailed_");
      Play_(loads + 1);
    });
  }
  Trace(Format("TryReloadAdAndPlay_ failed after retry {0} times, rewardedAd_.IsAdReady(): {1}", loads, false));
  OnPlayFailed({.Type = FailType::ShowFailedNoADS,
                .Reason = "Description: try to PlayADs but Rewarded Video Not Available, Info: empty"});
}

void LevelPlayAdapter::Show_() {
  const auto onRewarded = [this] {
    Trace("OnAdRewarded_");
    isPlaying_ = false;
    OnPlaySuccess();
  };
  const auto onDisplayFailed = [this](int errorCode, const std::string& description) {
    Trace("OnAdDisplayFailed_");
    isPlaying_ = false;
    OnPlayFailed({FailTypeOf(errorCode), errorCode, Format("Description: {0}, Info: empty", description)});
  };
  const auto onClosed = [this] {
    Trace("OnAdClosed_");
    // The service also reports a close after a reward. `onRewarded` has cleared the flag by then,
    // so only a close without a reward counts as early.
    if (std::exchange(isPlaying_, false)) OnClosedEarly();
  };
  isPlaying_ = true;
  Trace("rewardedAd_.ShowAd()");
  service_->ShowAd({onRewarded, onDisplayFailed, onClosed});
}

}  // namespace zandrel
