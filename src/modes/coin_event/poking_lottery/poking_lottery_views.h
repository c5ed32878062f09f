// The poking lottery's panel: the coins and the time left, the bar of the event's draws with its milestones, the row of
// special rewards, the cost of a draw and the grid of covered cards, each of which flips to its award when poked.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/view/view.h"
#include "rewards/widgets/milestone_slot.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

// A snapshot that SetData writes out in one go. The running time is not in it: that comes
// separately through UpdateRemainTime.
struct PokingLotteryViewData {
  int HoldedEventCoin = 0;
  std::string RemainTimeTitle;
  std::string DrawCountTitle;
  int DrawCount = 0;
  // Goes to the bar's fill as it is. SetData does not derive it from DrawCount, so whoever fills
  // the struct keeps the two in step.
  float Progress = 0;
  std::vector<NoviceLoginAwardData> Rewards;
  std::string SpecialRewardTitle;
  std::string ChangeRewardsAfterGotSpecialReward;
  std::string DrawSpentCoinTitle;
  int DrawSpentCoin = 0;
  // Only colours the cost. A false value does not stop taps; that takes DisableAllActions.
  bool CanPay = true;
};

// Where the grid's cards and the row's special rewards go: left to right, then top to bottom, centred on the slot.
struct PokingLotteryLayout {
  static Vec2 CardPosition(int index, float slotX, Vec2 cardSize, Vec2 spacing, int columns);
  static float RewardX(int index, int count, float slotX, float width, float spacing);
};

// Template modes/poking_card: covered, flipping or uncovered, and its show and hide.
class PokingLotteryRewardCardView : public UIViewBase {
 public:
  void RegisterOnNeedDraw(Callback<> action) { draw_->RegisterOnClick(std::move(action)); }
  void ShowCoveredCard();
  void FlipCard(Object& reward);
  void SetUncoveredCardReward(Object& reward);
  // Whether the button reacts is kept apart from whether it is shown: neither Clear_ nor
  // ShowCoveredCard touches it, so a card covered again still needs its action enabled if it was
  // disabled before.
  void EnableAction() { draw_->EnableAction(); }
  void DisableAction() { draw_->DisableAction(); }
  void PlayHideAnimation() { showHideAnimator_->Play("Hide"); }
  void PlayShowAnimation() { showHideAnimator_->Play("Show"); }
  float GetFlipAnimationDuration() const { return flipAnimator_->ClipLength("Open"); }
  float GetHideAnimationDuration() const { return showHideAnimator_->ClipLength("Hide"); }
  float GetShowAnimationDuration() const { return showHideAnimator_->ClipLength("Show"); }

 private:
  // Empties both reward slots and hides the button and the three states. The methods that show a
  // state call it first, which keeps two states from being visible together.
  void Clear_();

  Child<Object> coveredState_{this, "covered"};
  Child<Object> flippingState_{this, "flipping"};
  Child<Object> uncoveredState_{this, "uncovered"};
  Child<UIButtonView> draw_{this, "draw"};
  // Sits on the same object as flippingState_, which FlipCard activates before it plays the clip.
  Child<Animator> flipAnimator_{this, "flipping"};
  Child<Object> flippingRewardSlot_{this, "flipping/slot"};
  Child<Animator> showHideAnimator_{this, ""};
  Child<Object> uncoveredRewardSlot_{this, "uncovered/slot"};
};

// Template modes/poking_lottery.
class PokingLotteryView : public UIViewBase {
 public:
  static constexpr int kColumns = 4;
  // Four columns by five rows make 20 cards, indices 0 to 19. With the sizes below, the grid takes
  // 4 * 104 + 3 * 10 = 446 by 5 * 120 + 4 * 6 = 624.
  static constexpr int kRows = 5;
  static constexpr Vec2 kCardSize{104, 120};
  static constexpr Vec2 kCardSpacing{10, 6};
  // The view only hands this gap out and starts no timer with it. A caller that shows the 20 cards
  // one gap apart starts the last one 19 * 0.04 = 0.76 s after the first.
  static constexpr float kShowCardSpacingSeconds = 0.04f;
  // The row is laid out with the scaled width, 108 * 0.55 = 59.4; spacing by the full 108 would
  // leave wide gaps between the shrunken rewards.
  static constexpr float kSpecialRewardScale = 0.55f;
  static constexpr Vec2 kSpecialRewardSize{108, 144};
  static constexpr float kSpecialRewardsSpacingX = 12;

  void RegisterOnNeedDrawCard(Callback<int> action) { onDrawCard_ = std::move(action); }
  void RegisterOnNeedClosePanel(Callback<> action) { closePanel_->RegisterOnClick(std::move(action)); }
  void BuildRewardCardViews();
  int GetRewardCardsNumber() const { return kColumns * kRows; }
  void UpdateRemainTime(std::string_view text) { remainTime_->SetText(text); }
  void SetCurrencySprite(const Sprite& coin);
  void SetSpecialRewardViews(const std::vector<Object*>& rewards);
  void SetData(const PokingLotteryViewData& data);
  void SetDrawnRewardView(int index, Object& reward);
  // Afterwards the grid is empty until BuildRewardCardViews runs again: HasCard is false for every
  // index, the durations are 0 and FlipCard throws.
  void DestroyAllSpecialRewardsAndRewardCards();
  float GetFlipCardDuration() const;
  void FlipCard(int index, Object& reward);
  void EnableAllActions() { SetActions_(true); }
  // Blocks the cards and the exit button together, so the panel cannot be closed by that button
  // while its actions are off.
  void DisableAllActions() { SetActions_(false); }
  void PlayHideAllCardsAnimatiom();
  float GetHideCardDuration() const;
  void PlayShowCardAnimatiom(int index);
  float GetShowCardSpacingSeconds() const { return kShowCardSpacingSeconds; }
  float GetShowCardDuration() const;
  // Looks at the cards that exist now, not at GetRewardCardsNumber, which stays 20 even when the
  // grid is empty.
  bool HasCard(int index) const { return index >= 0 && index < static_cast<int>(cards_.size()); }

 private:
  // The panel starts hidden, so its owner has to show it.
  void SetUpHook_() override { Hide(); }
  void SetActions_(bool enabled);

  Children<Image> currencyImages_{this, "currency"};
  Child<UITextView> holdedEventCoin_{this, "coins/label"};
  Child<UITextView> remainTimeTitle_{this, "remain_time/title"};
  Child<UITextView> remainTime_{this, "remain_time/time"};
  Child<UITextView> drawCountTitle_{this, "progress/title"};
  Child<UITextView> drawCount_{this, "progress/count"};
  Child<Box> drawCountProgress_{this, "progress/bar/fill"};
  ViewList<NoviceLoginAwardSlotView> drawCountRewards_{this, "milestones", "modes/lottery_milestone"};
  Child<UITextView> specialRewardTitle_{this, "specials/title"};
  Child<Object> specialRewardsSlot_{this, "specials/rewards"};
  Child<UITextView> changeRewardsAfterGotSpecialReward_{this, "specials/note"};
  Child<UITextView> drawSpentCoinTitle_{this, "cost/title"};
  Child<UITextView> drawSpentCoin_{this, "cost/label"};
  Child<Object> rewardCardsSlot_{this, "cards"};
  Child<UIButtonView> closePanel_{this, "exit"};
  // Position in the list is the grid index, left to right and then down. The objects themselves
  // hang under rewardCardsSlot_, so the list and that slot are emptied together.
  std::vector<Handle<PokingLotteryRewardCardView>> cards_;
  Callback<int> onDrawCard_;
};

}  // namespace zandrel
