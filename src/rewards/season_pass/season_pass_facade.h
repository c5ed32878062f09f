// The season pass as other features see it: its lobby button, its panel, and what a new season changes.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/season_pass_observer.h"

namespace zandrel {

class DisplaySeasonPassPropertyHandler;
class EnterSeasonPassButtonPresenter;
class PerformAddFlagHandler;
class PressSeasonPassContentEventHandler;
class PurchaseSeasonPassDialogPresenter;
class PurchaseSeasonPassHandler;
class SeasonPassFooterHintHandler;
class SeasonPassPanelHandler;
class SeasonPassPresenter;
class StartNewSeasonDialogPresenter;

class SeasonPassFacade {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);

  void ShowSeasonPassPanel();
  // The ticket's dialog, with the season's name and time.
  void OpenPurchaseDialogFromStore();
  void OpenPurchaseDialog();
  void ShowSeasonPassPanelToTargetLevel(int targetLevel);
  bool IsPanelOpen() const;
  // Once the pass has been read again without a purchase of its own, as after a write whose answer went unheard: the
  // ticket's dialog, whose offer stood on the pass of before, closes, and the panel and its button show the pass read.
  void ShowAsRead();
  void RefreshEnterSeasonPassButtonDirectly();
  void RefreshEnterSeasonPassButtonWithFlyAnim(int increaseFlags);
  // Fetches the new season's road, and its openings and end, whichever way the new season's dialog is closed.
  void OnStartNewSeasonEvent();
  void UpdateSeasonPassDefine(Callback<> onEnd);

  void RegisterOnExitSeasonPassPanelEvent(Callback<> action) { onExitSeasonPassPanelEvent_ = std::move(action); }
  void RegisterOnPurchaseSuccess(Callback<> action) { onPurchaseSuccess_ = std::move(action); }
  void RegisterRefreshCurrencyWithFlyAnim(Callback<> action);
  void RegisterOnHidePlayerInfoBar(Callback<> action);
  void RegisterOnShowPlayerInfoBar(Callback<> action);

 private:
  void Exit_();

  Inject<SeasonPassPanelHandler> seasonPassPanelHandler_;
  Inject<SeasonPassFooterHintHandler> seasonPassFooterHintHandler_;
  Inject<DisplaySeasonPassPropertyHandler> displaySeasonPassPropertyHandler_;
  Inject<PressSeasonPassContentEventHandler> pressSeasonPassContentEventHandler_;
  Inject<PurchaseSeasonPassHandler> purchaseSeasonPassHandler_;
  Inject<PerformAddFlagHandler> performAddFlagHandler_;
  Inject<GetSeasonPassDefineQueueCommand> getSeasonPassDefineQueueCommand_;
  Inject<GetSeasonPassPremiumDefineQueueCommand> getSeasonPassPremiumDefineQueueCommand_;
  Inject<GetCurrentSeasonPassInfoQueueCommand> getCurrentSeasonPassInfoQueueCommand_;
  Inject<StartNewSeasonDialogPresenter> startNewSeasonDialogPresenter_;
  Inject<EnterSeasonPassButtonPresenter> enterSeasonPassButtonPresenter_;
  Inject<SeasonPassPresenter> seasonPassPresenter_;
  Inject<PurchaseSeasonPassDialogPresenter> purchaseSeasonPassDialogPresenter_;
  Inject<SeasonPassObserver> seasonPassObserver_;
  Callback<> onPurchaseSuccess_;
  Callback<> onExitSeasonPassPanelEvent_;
};

}  // namespace zandrel
