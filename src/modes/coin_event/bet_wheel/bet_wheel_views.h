// The bet wheel's panel: the wheel with one or two awards a slot at the chosen stake, the stake's buttons, its cost and
// multiplier, the time left and the way to the event's ranking page.
#pragma once

#include <string>
#include <vector>

#include "framework/view/view.h"
#include "modes/coin_event/model/bet_wheel.h"
#include "modes/coin_event/widgets/wheel_views.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

// Template modes/bet_wheel_reward: one award on a slot.
class BetWheelRewardView : public UIViewBase {
 public:
  void SetReward(const Sprite& sprite, std::string_view content);
  void PlayAnim(std::string_view animName) { animator_->Play(animName); }

 private:
  Child<Animator> animator_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> text_{this, "text"};
};

// Template modes/bet_wheel_slot: a slice of the wheel. It shows its one award, or its two, outer and inner; any other
// number, nothing.
class BetWheelRewardSlotView : public UIViewBase {
 public:
  // Slot `index` of `count` round the disc, clockwise from the top; no two neighbours share a colour.
  void SetSlice(int index, int count);
  void SetInfo(const BetWheelDisplayInfo& info);
  void PlayDrawnAnim();
  // Turns each award half round while its slice points down on a wheel turned by `wheelAngle`, so that no text reads
  // upside down.
  void KeepAwardsReadable(float wheelAngle);

 private:
  Children<Image> grounds_{this, "ground"};
  Child<Object> awards_{this, "awards"};
  Child<Object> oneGroup_{this, "one"};
  Child<BetWheelRewardView> one_{this, "one/reward"};
  Child<Object> twoGroup_{this, "two"};
  Children<BetWheelRewardView> two_{this, "two/reward"};
};

// The bet wheel's spinning part: a slice for each slot that it is given, and the lines between them.
class BetWheelControlView final : public SpinningWheelView {
 public:
  // Builds the slices anew when the number of slots changes.
  void SetBetWheelDisplayInfo(const std::vector<BetWheelDisplayInfo>& infos);

 private:
  int SlotCount_() const override { return static_cast<int>(slots_.size()); }
  WheelStop Stop_() const override { return BetWheelStop(SlotCount_()); }
  void PlayWin_(int slotId) override { At(slots_, slotId)->PlayDrawnAnim(); }
  void TickSlots_(float deltaTime) override;

  void BuildSlices_(int count);

  Child<Object> slices_{this, "disc/slices"};
  Child<Object> edges_{this, "disc/edges"};
  std::vector<Handle<BetWheelRewardSlotView>> slots_;
};

// Template modes/bet_wheel.
class BetWheelView : public UIViewBase {
 public:
  void SetUpWheel(const WheelEasingDataTable& table, GameSoundPlayer& sounds);
  void RegisterOnClickExit(Callback<> action) { exit_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickDrawButton(Callback<> action) { draw_->RegisterOnClick(std::move(action)); }
  void RegisterOnDrawEndWheelStopEvent(Callback<> action) {
    wheel_->RegisterOnDrawEndWheelStopEvent(std::move(action));
  }
  void RegisterOnClickDecBet(Callback<> action) { decBet_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickIncBet(Callback<> action) { incBet_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickMaxBet(Callback<> action) { maxBet_->RegisterOnClick(std::move(action)); }
  void RegisterOnClickRank(Callback<> action) { rank_->RegisterOnClick(std::move(action)); }
  void RegisterOnNeedRefreshRemainTimeEvent(Callback<> action) {
    remainTime_->RegisterOnNeedRefreshRemainTimeEvent(std::move(action));
  }
  void SetCurrencySprite(const Sprite& coin);
  void SetLanguageData(const BetWheelLanguageData& data);
  void SetBetWheelDisplayInfo(const std::vector<BetWheelDisplayInfo>& infos) { wheel_->SetBetWheelDisplayInfo(infos); }
  void SetCurrentCoin(int coins);
  void StartDrawFlow(int slotId) { wheel_->StartDrawFlow(slotId); }
  void EnableAllButton() { SetButtonsEnabled_(true); }
  void DisableAllButton() { SetButtonsEnabled_(false); }
  void SetRemainTime(std::string_view text) { remainTime_->SetRemainTime(text); }
  void StartCounting() { remainTime_->StartCounting(); }
  void StopCounting() { remainTime_->StopCounting(); }
  void SetDrawButton(const DrawButtonData& data);
  void SetBettingRatio(std::string_view text);
  void OnUpdate(float deltaTime);

 private:
  void SetUpHook_() override { Hide(); }
  void SetButtonsEnabled_(bool enabled);

  Children<Image> currencies_{this, "currency"};
  Child<BetWheelControlView> wheel_{this, "wheel"};
  Child<RemainTimeView> remainTime_{this, "remain_time"};
  Child<UIButtonView> rank_{this, "rank"};
  Child<UIButtonView> decBet_{this, "dec_bet"};
  Child<UIButtonView> incBet_{this, "inc_bet"};
  Child<UIButtonView> maxBet_{this, "max_bet"};
  Child<UIButtonView> exit_{this, "exit"};
  Child<UIButtonView> draw_{this, "draw"};
  Child<UITextView> coins_{this, "coins/label"};
  Child<UITextView> ratio_{this, "ratio"};
  Child<UITextView> maxText_{this, "max_bet/label"};
  Child<UITextView> exitText_{this, "exit/label"};
  Child<UITextView> cost_{this, "draw/cost"};
};

}  // namespace zandrel
