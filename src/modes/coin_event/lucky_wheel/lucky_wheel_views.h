// The lucky wheel's panel and its page of chances.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/box.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view.h"
#include "modes/coin_event/model/lucky_wheel.h"
#include "modes/coin_event/widgets/wheel_views.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

// The bar towards the special award.
class UntilBarView : public UIViewBase {
 public:
  // The fill and both texts come ready from the model; nothing is scaled or formatted here.
  void SetUntilBar(const UntilBarData& data);

 private:
  // The names in quotes are those of the widgets in the template, so a widget renamed there has to
  // be renamed here as well.
  Child<Box> fill_{this, "fill"};
  Child<UITextView> count_{this, "count"};
  Child<UITextView> introduce_{this, "introduce"};
};

// Template modes/lucky_wheel.
class LuckyWheelView : public UIViewBase {
 public:
  // How long the buttons stay off once the new slots are set. It is a fixed wait, so a swap
  // animation made longer than this needs a larger value, or the player could draw again while
  // slots still change.
  static constexpr float kRefreshDurationSeconds = 1;

  // None shows the panel's own.
  void SetBackgroundSprite(const Sprite& background);
  void SetCurrencySprite(const Sprite& coin);
  void SetLanguageData(const LuckyWheelLanguageData& data);
  void SetWheelDisplayInfo(const std::vector<WheelDisplayInfo>& infos) { wheel_->SetWheelDisplayInfo(infos); }
  void SetUntilBar(const UntilBarData& data) { untilBar_->SetUntilBar(data); }
  void SetCurrentCoin(int coins);
  void SetDrawButton(const DrawButtonData& data);
  void SetOtherEventButtonState(bool active, int coins);
  // Takes the slot that the server picked; the wheel is told where to stop before it starts to
  // turn.
  void StartDrawFlow(int slotId) { wheel_->StartDrawFlow(slotId); }
  // Must come before the first StartDrawFlow, as it gives the wheel its easing table and its
  // sounds.
  void SetUpWheel(const WheelEasingDataTable& table, GameSoundPlayer& sounds);

  void RegisterOnClickExit(Callback<> action);
  void RegisterOnClickDrawButton(Callback<> action);
  void RegisterOnClickRewardDetailButton(Callback<> action);
  void RegisterOnClickOtherEventButton(Callback<> action);
  // Passed straight to the wheel. In a draw this is the signal on which the rewards are shown.
  void RegisterOnDrawEndWheelStopEvent(Callback<> action) {
    wheel_->RegisterOnDrawEndWheelStopEvent(std::move(action));
  }
  void RegisterOnNeedRefreshRemainTimeEvent(Callback<> action) {
    remainTime_->RegisterOnNeedRefreshRemainTimeEvent(std::move(action));
  }

  void EnableAllButton() { SetButtonsEnabled_(true); }
  void DisableAllButton() { SetButtonsEnabled_(false); }
  // Once the changed slots have swapped.
  void EnableButtonAfterRefreshAnim();
  void SetRemainTime(std::string_view text) { remainTime_->SetRemainTime(text); }
  // Opening the panel starts the count and closing it stops it, so the remaining time is not
  // refreshed for a hidden panel.
  void StartCounting() { remainTime_->StartCounting(); }
  void StopCounting() { remainTime_->StopCounting(); }
  void OnUpdate(float deltaTime);

 private:
  void SetUpHook_() override;
  void SetButtonsEnabled_(bool enabled);

  Child<Image> background_{this, "background"};
  // Children gathers the images of this name, so the coin's icon changes in each place at once.
  Children<Image> currencies_{this, "currency"};
  Child<UIButtonView> exit_{this, "exit"};
  Child<UIButtonView> draw_{this, "draw"};
  Child<UIButtonView> rewardDetail_{this, "reward_detail"};
  Child<UIButtonView> otherEvent_{this, "other_event"};
  Child<UntilBarView> untilBar_{this, "until_bar"};
  Child<WheelView> wheel_{this, "wheel"};
  Child<RemainTimeView> remainTime_{this, "remain_time"};
  // A path within the template: the cost is a child of the draw button, as the labels below belong
  // to their own parents.
  Child<UITextView> cost_{this, "draw/cost"};
  Child<UITextView> coins_{this, "coins/label"};
  Child<UITextView> exitText_{this, "exit/label"};
  Child<UITextView> otherEventCoins_{this, "other_event/coins"};
  // Holds the pending return of the buttons after a draw; its time passes only in OnUpdate.
  EventInvoker eventInvoker_;
  Sprite defaultBackground_;
};

struct LuckyWheelDetailLanguageData {
  std::string Title;
  std::string HowToPlay;
  // Despite its name, the localized text itself and not a key: a format into which each row's
  // letter is put.
  std::string AwardKey;
};

// Template modes/lucky_wheel_detail: each slot's award, its letter and its chance.
class LuckyWheelDetailView : public UIViewBase {
 public:
  void SetLanguageData(const LuckyWheelDetailLanguageData& data);
  // The two lists are matched by index, so both must be in slot order. The chances may be fewer
  // than the infos.
  void SetInfos(const std::vector<WheelDisplayInfo>& infos, const std::vector<std::string>& probabilities);
  void RegisterOnClickExitButton(Callback<> action);

 private:
  void SetUpHook_() override { Hide(); }

  // Index i in slots_, awardTitles_ and probabilities_ is one row, so the template must keep the
  // three in the same order. Titles or chances fewer than the slots are allowed for: the rows
  // without them just show the award.
  Children<LuckyWheelRewardView> slots_{this, "slot"};
  Child<UITextView> title_{this, "title"};
  Child<UITextView> howToPlay_{this, "how_to_play"};
  Children<UITextView> awardTitles_{this, "award"};
  Children<UITextView> probabilities_{this, "chance"};
  Child<UIButtonView> exit_{this, "close"};
  std::string awardKey_;
};

}  // namespace zandrel
