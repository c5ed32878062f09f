// The small panels of the live-stream event: the status bar's texts and countdowns, the free gift while one waits,
// the four tips until seen, and the main buttons' dot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/coin_event/model/lucky_wheel.h"
#include "modes/live/model/live_models.h"
#include "modes/live/panels/panel_views.h"
#include "offers/widgets/gift_pack_content_builder.h"

namespace zandrel {

class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class TimeUnitParser;

// Owns the status bar's refreshes. RefreshLiveState covers title, marquee and countdown,
// RefreshLivePlayer the viewer count, so the two can be called at different times.
class AIDrawEventLiveMsgPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void RefreshLiveState();
  void RefreshLivePlayer();
  // Has to be called for as long as the panel is open: the countdown's next tick waits in
  // eventInvoker_ and does not come without it.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void KeepUpdatingLiveStartRemainTime_();
  std::optional<DateTime> NextLiveStart_() const;

  Inject<IAssetKeyViewFactory<AIDrawEventLiveMsgView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetEventInfoProtocolModel> eventInfo_;
  Inject<UpdateStateProtocolModel> state_;
  Inject<AIDrawEventDefine> define_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  // Holds the booked countdown tick; ClosePanel cancels it so that no tick writes to a hidden
  // panel.
  EventInvoker eventInvoker_;
};

class AIDrawEventGiftPresenter {
 public:
  // Goes straight to the view's claim button. The presenter does not claim anything itself;
  // whoever registers here finds the gift through CurrentGift.
  void RegisterOnNeedClaimFreeGift(Callback<> action);
  void CheckHasGift();
  void ClosePanel();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // The gift on show, which a later poll may have taken away from the state.
  const std::optional<AIDrawEventFreeGift>& CurrentGift() const { return currFreeGift_; }
  // Tests that the view exists before asking whether it is active, so asking does not depend on
  // the panel having been opened.
  bool IsShown() const;

 private:
  void ShowFreeGift_();
  void KeepUpdatingRemainTime_();
  bool GetRewardClaimState_() const;

  Inject<IAssetKeyViewFactory<AIDrawEventRewardView>> view_;
  Inject<UpdateStateProtocolModel> state_;
  Inject<GetEventInfoProtocolModel> eventInfo_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<AIDrawEventGiftLocalTxtModel> gifts_;
  // Answers for a session and an event together, so a right to claim is looked up for the present
  // live.
  Inject<AIDrawEventCanClaimGiftLocalTxtModel> canClaim_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
  EventInvoker eventInvoker_;
  // Empty before the first gift and after ClosePanel. A value here does not prove that the panel
  // is visible, as a gift already claimed is stored without being shown; ask IsShown for that.
  std::optional<AIDrawEventFreeGift> currFreeGift_;
};

class AIDrawEventTutorialPresenter {
 public:
  void OpenPanel();
  // Also runs the close callback, which stays.
  void ClosePanel();
  // Holds one callback: registering again replaces the one before. It is kept after a close and
  // runs again at the next.
  void RegisterOnClosePanel(Callback<> action) { onClosePanelEvent_ = std::move(action); }

 private:
  Inject<IAssetKeyViewFactory<AIDrawEventTutorialView>> view_;
  Inject<AIDrawEventTutorialLocalTxtModel> seen_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<> onClosePanelEvent_;
};

class AIDrawEventMainButtonsPresenter {
 public:
  void RegisterOnNeedClose(Callback<> action);
  void RegisterOnNeedOpenDrawEvent(Callback<> action);
  void RegisterOnNeedOpenStoryHistory(Callback<> action);
  void RegisterOnNeedOpenTutorial(Callback<> action);
  void OpenPanel();
  void ClosePanel() { view_->View().Hide(); }

 private:
  Inject<IAssetKeyViewFactory<AIDrawEventMainButtonsView>> view_;
  Inject<LuckyWheelModel> luckyWheel_;
};

}  // namespace zandrel
