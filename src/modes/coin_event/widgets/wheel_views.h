// The pieces that the coin event's panels share: the remaining-time label refreshed once a second, the lucky wheel's
// award slot, and the spinning wheel that stops on a drawn slot.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/sprites/sprite.h"
#include "engine/widgets/image.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view.h"
#include "modes/coin_event/model/wheel_spin.h"
#include "net/protocols/common/awards.h"
#include "ui/tweens/easing_move_tool.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class GameSoundPlayer;

// A title and a time, which the owner writes when asked: at once, then every second while it counts.
class RemainTimeView : public UIViewBase {
 public:
  void SetLanguageData(std::string_view title);
  void SetRemainTime(std::string_view text);
  void StartCounting();
  void StopCounting() { eventInvoker_.CancelAllInvoke(); }
  void RegisterOnNeedRefreshRemainTimeEvent(Callback<> action) { onNeedRefresh_ = std::move(action); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void Count_();

  Child<UITextView> title_{this, "title"};
  Child<UITextView> time_{this, "time"};
  EventInvoker eventInvoker_;
  Callback<> onNeedRefresh_;
};

struct WheelDisplayInfo {
  Sprite AwardSprite;
  std::string AwardContent;
  CommonAwardType AwardType = CommonAwardType::Credit;
  bool NeedChangeAward = false;
};

// Template modes/lucky_wheel_slot: one award of the wheel. A changed award leaves and comes back as the new one.
class LuckyWheelRewardView : public UIViewBase {
 public:
  void SetInfo(const WheelDisplayInfo& info);
  void PlayDrawnAnim();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void Show_(const WheelDisplayInfo& info);

  Child<Animator> animator_{this, ""};
  Child<Image> icon_{this, "icon"};
  Child<UITextView> text_{this, "text"};
  EventInvoker eventInvoker_;
};

// A wheel whose "disc" turns onto the slot that the server drew, in a shape drawn from the easing table. The stop
// callback runs 1.5 s after it comes to rest. Both wheels of the coin event are one of these.
class SpinningWheelView : public UIViewBase {
 public:
  static constexpr float kStopDelaySeconds = 1.5f;

  void SetEasingTable(const WheelEasingDataTable& table) { builder_.SetEasingTable(&table); }
  void SetSoundPlayer(GameSoundPlayer& player) { sounds_ = &player; }
  // A slot that the wheel lacks is logged and not spun to; the stop callback still runs.
  void StartDrawFlow(int resultSlotId);
  void RegisterOnDrawEndWheelStopEvent(Callback<> action) { onStop_ = std::move(action); }
  void OnUpdate(float deltaTime);
  float GetAngle() const;

 protected:
  virtual int SlotCount_() const = 0;
  virtual WheelStop Stop_() const = 0;
  virtual void PlayWin_(int slotId) = 0;
  virtual void TickSlots_(float /*deltaTime*/) {}

 private:
  void SetUpHook_() override;
  void Turn_();
  void OnTurnEnd_();
  void Move_(float from, float to, float duration, Ease ease);

  Child<Object> disc_{this, "disc"};
  WheelEasingDataBuilder builder_;
  EasingMoveTool mover_;
  EventInvoker eventInvoker_;
  GameSoundPlayer* sounds_ = nullptr;
  WheelEasingData shape_;
  int resultSlotId_ = 0;
  Callback<> onStop_;
};

// The lucky wheel's ten slots.
class WheelView final : public SpinningWheelView {
 public:
  void SetWheelDisplayInfo(const std::vector<WheelDisplayInfo>& infos);

 private:
  int SlotCount_() const override { return static_cast<int>(slots_.size()); }
  WheelStop Stop_() const override { return kLuckyWheelStop; }
  void PlayWin_(int slotId) override { slots_[slotId].PlayDrawnAnim(); }
  void TickSlots_(float deltaTime) override;

  Children<LuckyWheelRewardView> slots_{this, "slot"};
};

}  // namespace zandrel
