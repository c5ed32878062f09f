// How a feature pays a reward for watching an ad.
#pragma once

#include "app/model/ads_state.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class LevelPlayAdapter;
class PayRefreshDialogPresenter;
class WaitForDownloadADView;
struct AdFailure;

class CompositeAdsPlayer {
 public:
  void SetUp();
  // Grants the reward. It also runs for failures that aren't the player's doing.
  void RegisterOnPlaySuccess(Callback<> action) {
    onPlaySuccess_ = std::move(action);
    onClosedEarly_ = {};
  }
  // Restores the feature's screen. A refusal before the ad is only a toast, and runs neither callback; so does an ad
  // that the player closed before its end.
  void RegisterOnPlayFailed(Callback<> action) {
    onPlayFailed_ = std::move(action);
    onClosedEarly_ = {};
  }
  void PlayAds(bool skipADs);
  // Plays an ad for a feature's reward: `grant` runs once the ad played to its end (or was skipped, or the account
  // plays none), and also when it failed to play, as the features pay for an ad that could not be shown. An ad that
  // the player closed before its end grants nothing, sends nothing, and tells the player so with the text of
  // `notWatchedKey`. Every callback is cleared before one runs, so that a later ad of another feature grants nothing
  // here.
  void PlayAdsForReward(bool skipADs, Callback<> grant, const char* notWatchedKey);

 private:
  void OnPermission_(const GetAdsEnableDownloadResultPackage& answer);
  void OnPlayFailed_(const AdFailure& failure);
  void Toast_(const char* key);

  Inject<LevelPlayAdapter> adapter_;
  Inject<WaitForDownloadADView> overlay_;
  Inject<AdsParser> parser_;
  Inject<GetPlayerAdsInfoProtocolModel> model_;
  Inject<GetAdsEnableDownloadCommand> askPermission_;
  Inject<LogPlayerAdsErrorCommand> logError_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  Callback<> onPlaySuccess_;
  Callback<> onPlayFailed_;
  Callback<> onClosedEarly_;
};

class AdsFacade {
 public:
  // At the first entry to the lobby: starts the service and the cool-down's clock.
  void Initialize();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void TimeLoop_();

  Inject<CompositeAdsPlayer> player_;
  Inject<AdsParser> parser_;
  Inject<AdsButtonBuilder> buttons_;
  Inject<PayRefreshDialogPresenter> payRefreshDialog_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
