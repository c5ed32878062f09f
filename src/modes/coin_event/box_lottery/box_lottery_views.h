// The box lottery's panel: the board of 26 boxes around the running light's dial, the coins and the cost, the time
// left, and the bar of the event's draws with its milestones; and the two performances, a draw and a board change.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view.h"
#include "modes/coin_event/model/box_lottery.h"
#include "rewards/widgets/milestone_slot.h"
#include "ui/lists/view_list.h"
#include "ui/tweens/easing_move_tool.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/small_views.h"

namespace zandrel {

class CommonAwardObserver;
class GameSoundPlayer;

struct BoxLotteryRewardViewData {
  zandrel::AwardDefine AwardDefine;
  bool isClaimed = false;
};

struct BoxLotteryTextData {
  std::string BarTitle;
  std::string TimeTitle;
  std::string EventRule;
  std::string CloseBtnText;
};

// Template modes/box_lottery_box: one box, its award, the running light and the tick of a won box.
class BoxLotteryRewardView : public UIViewBase {
 public:
  // The award's tile in place of the last, the light off and the tick as the datum says.
  void SetData(const BoxLotteryRewardViewData& data);
  void SetLight(bool on);
  bool IsClaimed() const;
  void SetClaimedTick(bool on);
  void PlayAnim(std::string_view name) { animator_->Play(name); }
  float GetAnimClipDuration(std::string_view name) const { return animator_->ClipLength(name); }

 private:
  Inject<CommonAwardObserver> awards_;
  Child<Object> slot_{this, "slot"};
  Child<Animator> animator_{this, ""};
  Child<Object> light_{this, "light"};
  Child<Object> claimedTick_{this, "tick"};
};

// Runs the draw, a light over the closed boxes that stops on the won one, and the board change.
class BoxLotteryPerformer : public UIViewBase {
 public:
  static constexpr Ease kEase = Ease::EaseOutQuart;
  static constexpr int kRound = 3;
  static constexpr float kDuration = 3;
  static constexpr float kDelay = 0;
  static constexpr float kChangeBoxWaveDelay = 1;
  static constexpr float kChangeBoxItemDelay = 0.02f;

  void SetSoundPlayer(GameSoundPlayer& player) { sounds_ = &player; }
  void SetData(std::vector<BoxLotteryRewardView*> boxes) { boxes_ = std::move(boxes); }
  void RegisterCloseMiniChest(Callback<> action) { closeMiniChest_ = std::move(action); }
  void RegisterEnableBtns(Callback<bool> action) { enableBtns_ = std::move(action); }
  // A box beyond the board, or one already won, is logged and not lit; `endAction` still runs.
  void PerformLottery(int slotIndex, Callback<> endAction);
  void PerformChangeBox(std::vector<BoxLotteryRewardViewData> data);
  bool IsPerforming() const { return isPerforming_; }
  void OnUpdate(float deltaTime);

 private:
  void SetUpHook_() override;
  void SetPerformingState_(bool on);
  void LightOff_();
  void UpdateLight_();
  void OnStop_(int slotIndex, Callback<> endAction);

  Child<Object> pointer_{this, "pointer"};
  bool isPerforming_ = false;
  bool isLighting_ = false;
  float lastAngle_ = -1;
  float sectorWidth_ = 0;
  std::vector<BoxLotteryRewardView*> closed_;
  EasingMoveTool easingMoveTool_;
  EventInvoker eventInvoker_;
  GameSoundPlayer* sounds_ = nullptr;
  std::vector<BoxLotteryRewardView*> boxes_;
  Callback<> closeMiniChest_;
  Callback<bool> enableBtns_;
};

// Template modes/box_lottery.
class BoxLotteryView : public UIViewBase {
 public:
  void SetBackgroundSprite(const Sprite& background);
  void SetCurrencySprite(const Sprite& coin);
  void SetTitle(std::string_view title) { eventTitle_->SetText(title); }
  void SetTimer(std::string_view time) { timeCounter_->SetText(time); }
  void SetText(const BoxLotteryTextData& data);
  void SetCurrency(int coins) { currencyAmount_->SetText(std::to_string(coins)); }
  void SetCurrencyCost(int cost) { currencyCost_->SetText(std::to_string(cost)); }
  void SetCurrencyCostColor(float r, float g, float b, float a) { currencyCost_->SetColor(r, g, b, a); }
  void BuildBox(const std::vector<BoxLotteryRewardViewData>& data);
  void BuildProgressBar(int current, const std::vector<int>& targets);
  void BuildProgressSlots(const std::vector<NoviceLoginAwardData>& data);
  void RegisterOnClickLotteryBtn(Callback<> action) { lotteryBtn_->RegisterOnClick(std::move(action)); }
  // The panel hides once the action has run.
  void RegisterCloseBtn(Callback<> action);
  void RegisterCloseMiniChest(Callback<> action) { performer_->RegisterCloseMiniChest(std::move(action)); }
  void PerformLottery(int slotIndex, Callback<> endAction) {
    performer_->PerformLottery(slotIndex, std::move(endAction));
  }
  void PerformChangeBox(std::vector<BoxLotteryRewardViewData> data) { performer_->PerformChangeBox(std::move(data)); }
  bool IsPerforming() const { return performer_->IsPerforming(); }
  void SetUpPerformer(GameSoundPlayer& sounds);
  void OnUpdate(float deltaTime);

 private:
  void SetUpHook_() override;
  void EnableBtns_(bool active);

  Child<Image> backgroundImage_{this, "background"};
  Children<Image> currencyImages_{this, "currency"};
  Child<UIButtonView> lotteryBtn_{this, "draw"};
  Child<UIButtonView> closeBtn_{this, "exit"};
  Child<UITextView> eventTitle_{this, "title"};
  Child<UITextView> eventRule_{this, "rule"};
  Child<UITextView> currencyAmount_{this, "coins/label"};
  Child<UITextView> currencyCost_{this, "draw/cost"};
  Child<UITextView> closeBtnText_{this, "exit/label"};
  Child<UITextView> timeTitle_{this, "remain_time/title"};
  Child<UITextView> timeCounter_{this, "remain_time/time"};
  Child<UITextView> barTitle_{this, "progress/title"};
  Child<UITextView> barCounter_{this, "progress/count"};
  Children<BoxLotteryRewardView> boxIcons_{this, "box"};
  ViewList<NoviceLoginAwardSlotView> progressIcons_{this, "milestones", "modes/lottery_milestone"};
  Child<ExpBarView> expBar_{this, "progress/bar"};
  Child<BoxLotteryPerformer> performer_{this, "performer"};
  Sprite defaultBackground_;
  Callback<> onClose_;
};

}  // namespace zandrel
