// Drives the rewarded-ad service: its start, loading with retries, and one ad at a time.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/records/enum_names.h"

namespace zandrel {

class IAdService;

enum class EngineRewardedAdFailType {
  Unknown = -1,
  InitFailed,
  LoadFailed,
  ShowFailedNoADS,
  ShowFailedNoInternet,
  ShowFailedPlacementReachLimit,
  ShowFailedOverDailyLimit,
  ShowFailedRequestInfoNotEnough,
  ShowFailedMultipleAdPlaying,
  ShowFailedAdUnavailable,
};

struct AdFailure {
  EngineRewardedAdFailType Type = EngineRewardedAdFailType::Unknown;
  int ErrorCode = -1;
  std::string Reason;
};

class LevelPlayAdapter {
 public:
  // A play ends in exactly one of these.
  Callback<> OnPlaySuccess;
  Callback<const AdFailure&> OnPlayFailed;
  Callback<> OnClosedEarly;

  void SetUp() { Init_(0); }
  bool IsADsAvailable() const { return isInitialized_; }
  // Ignored while an ad is playing.
  void PlayADs();

 private:
  void Init_(int retries);
  void Play_(int loads);
  void Show_();

  Inject<IAdService> service_;
  bool isInitialized_ = false;
  bool isPlaying_ = false;
};

}  // namespace zandrel
