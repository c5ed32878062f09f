// The course of a claim: the skippable groups, the fire chests, the refresh of the player's data, and the end. A scene
// sets it up and ticks it; features start it through `ClaimRewardPerformanceObserver`.
#pragma once

#include <vector>

#include "app/model/currency_awards.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"
#include "rewards/model/fire_chests.h"
#include "rewards/model/reward_groups.h"

namespace zandrel {

class ChestOpening;
class ChestRewardListPresenter;
class ClaimFireChestPerformanceHandler;
class ClaimRewardPerformanceObserver;
class ClaimRewardPerformanceClassificateFacade;
class ClaimSkippableRewardPerformanceFacade;
class IViewFactory;
class PreviewRewardsPresenter;
class RefreshRewardDataHandler;

class ControlClaimRewardPerformanceFlowFacade {
 public:
  // Built where the observer that it answers is known.
  ControlClaimRewardPerformanceFlowFacade();

  // One request for each currency; what was exchanged for credits flies with the credits.
  static std::vector<FlyCurrencyRequest> GetFlyCurrencyDatas(const std::vector<PurchasePackDefine>& groups);
  // The views that cover the screen during a flow.
  static std::vector<const IViewFactory*> GetViewFactories();

  void SetUp();
  void OnUpdate(float deltaTime);
  // Lists what an interrupted flow left unseen, then plays the fire chests that the server still holds.
  void StartReplayNotSeenRewardPerformanceFlow(Callback<> onEnd);
  // Lists heroes that the player is to meet, each marked as new. Nothing is granted.
  void ShowNewHeroes(const std::vector<int>& heroIds, Callback<> onConfirm);

  // Runs for each award of a flow, before the player's data is read again. A replay grants only its fire chests.
  void RegisterOnAwardGranted(Callback<const AwardDefine&> action) { onAwardGranted_ = std::move(action); }
  // The scene's own refresh, before the caller's callback, which runs even if this throws.
  void RegisterOnFlowEnd(Callback<const std::vector<FlyCurrencyRequest>&> action) { onFlowEnd_ = std::move(action); }
  void RegisterOnNeedRefreshLobbyHero(Callback<> action);

 private:
  void StartFlow_(const std::vector<PurchasePackDefine>& groups);
  void StartFlowOfHeld_(const std::vector<PurchasePackDefine>& groups);
  void ReportGranted_(const std::vector<PurchasePackDefine>& groups);
  void KeepSkippable_(const std::vector<PurchasePackDefine>& groups);
  void FetchFireChests_(Callback<> next);
  void PlayUnskippable_();
  void OnAllPerformanceEnd_();

  Inject<ClaimRewardPerformanceObserver> observer_;
  Inject<ClaimSkippableRewardPerformanceFacade> skippable_;
  Inject<ClaimFireChestPerformanceHandler> fireChest_;
  Inject<FireChestStateProtocolModel> fireChests_;
  Inject<GetFireChestStateQueueCommand> getFireChests_;
  Inject<ClaimRewardPerformanceClassificateFacade> performances_;
  Inject<ChestOpening> opening_;
  Inject<ChestRewardListPresenter> list_;
  Inject<PreviewRewardsPresenter> preview_;
  Inject<RefreshRewardDataHandler> refresh_;
  RecordClaimRewardPerformanceDataTxtModel record_;
  std::vector<PurchasePackDefine> granted_;  // The skippable groups, then what the fire chests have paid.
  Callback<const AwardDefine&> onAwardGranted_;
  Callback<const std::vector<FlyCurrencyRequest>&> onFlowEnd_;
};

}  // namespace zandrel
