// The small panels of the live-stream event: the status bar with its marquee and countdowns, the free gift, the four
// tips and the bar of main buttons.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/view/view.h"
#include "ui/tweens/easing_move_tool.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Template live/live_msg.
class AIDrawEventLiveMsgView : public UIViewBase {
 public:
  void SetLiveTitle(const std::string& text);
  void SetLiveActive(bool active) { liveRoot_->SetActive(active); }
  void SetLiveStartRemainTimeActive(bool active) { liveStartRemainTimeRoot_->SetActive(active); }
  void SetLiveStartRemainTimeTitle(const std::string& text);
  void SetHeroName(const std::string& text);
  void SetLiveEnd(const std::string& text);
  void SetLiveStartRemainTime(const std::string& text);
  void SetMsgActive(bool active) { msgRoot_->SetActive(active); }
  // The marquee: each line enters from the right edge and leaves past the left, one after another, for ever.
  void SetMsgs(std::vector<std::string> lines);
  void ShowLivePlayer(bool shown);
  void SetLivePlayerCount(const std::string& text);

 private:
  void SetUpHook_() override { Hide(); }
  void OnEnable_() override { SetUpdating_(true); }
  void OnUpdate_(float deltaTime) override { easingMoveTool_.OnUpdate(deltaTime); }
  void OnDisable_() override { easingMoveTool_.Stop(); }
  void PlayNextMsg_();

  Child<Object> liveRoot_{this, "live"};
  Child<Object> msgRoot_{this, "marquee"};
  Child<UITextView> msg_{this, "marquee/line"};
  Child<Object> liveStartRemainTimeRoot_{this, "next_live"};
  Child<UITextView> liveStartRemainTimeTitle_{this, "next_live/title"};
  Child<UITextView> liveStartRemainTime_{this, "next_live/time"};
  Child<UITextView> heroName_{this, "live/host"};
  Child<UITextView> liveEnd_{this, "live_end"};
  Child<UITextView> liveTitle_{this, "live/title"};
  Child<Object> livePlayerObj_{this, "live/viewers"};
  Child<UITextView> livePlayerCount_{this, "live/viewers/count"};
  int currMsgIndex_ = -1;
  std::vector<std::string> msgs_;
  EasingMoveTool easingMoveTool_;
};

// Template live/reward: the free gift, locked until the player has commented in this live.
class AIDrawEventRewardView : public UIViewBase {
 public:
  void RegisterOnLockedButtonClick(Callback<> action);
  void RegisterOnClaimButtonClick(Callback<> action);
  void SetTitle(const std::string& text);
  void SetReward(Handle<Object> reward);
  void SetRewardClaimState(bool canClaim);
  void UpdateRemainTime(const std::string& text);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Child<Object> lockedState_{this, "locked"};
  Child<Object> canClaimState_{this, "claimable"};
  Child<Object> lockedSlot_{this, "locked/slot"};
  Child<Object> canClaimSlot_{this, "claimable/slot"};
  Child<UITextView> remainTime_{this, "remain_time"};
  Child<UIButtonView> claim_{this, "claimable/claim"};
  Child<UIButtonView> locked_{this, "locked/button"};
  Handle<Object> reward_;
};

// Template live/tutorial: four tips.
class AIDrawEventTutorialView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action);
  void SetContents(const std::vector<std::string>& texts);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UIButtonView> close_{this, "close"};
  Children<UITextView> tips_{this, "tip"};
};

// Template live/main_buttons: close, the lucky wheel, the story history and the tips.
class AIDrawEventMainButtonsView : public UIViewBase {
 public:
  void RegisterOnCloseButtonClick(Callback<> action);
  void RegisterOnOpenDrawEventButtonClick(Callback<> action);
  void RegisterOnOpenStoryHistoryButtonClick(Callback<> action);
  void RegisterOnOpenTutorialButtonClick(Callback<> action);
  void SetDrawEventRedDotActive(bool active) { drawEventRedDot_->SetActive(active); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> openDrawEvent_{this, "open_wheel"};
  Child<UIButtonView> openStoryHistory_{this, "open_history"};
  Child<UIButtonView> openTutorial_{this, "open_tips"};
  Child<Object> drawEventRedDot_{this, "open_wheel/dot"};
};

}  // namespace zandrel
