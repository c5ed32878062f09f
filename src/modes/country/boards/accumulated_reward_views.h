// The accumulated rewards: the player's score, the bar over the levels and a row for each level.
#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets/image.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

struct CountryEventAccumulatedRewardViewData {
  std::string CurrEventScoreTitle;
  uint64_t CurrEventScore = 0;
  float CurrEventScoreProgress = 0;
  std::string TargetScoreTitle;
  std::string TargetRewardTitle;
  std::string Hint;
  int ContentAmount = 0;
};

struct CountryEventAccumulatedRewardContentViewData {
  int Order = 0;
  bool IsAchieved = false;
  int TargetScore = 0;
  Sprite RewardCurrencyIcon;
  int RewardCurrency = 0;
};

// Template modes/country/milestone: one level of the accumulated rewards.
class CountryEventAccumulatedRewardContentView : public UIViewBase {
 public:
  static constexpr float kHeight = 100;

  void SetData(const CountryEventAccumulatedRewardContentViewData& data);

 private:
  Children<UITextView> orders_{this, "level"};
  Children<Object> achievedStates_{this, "achieved"};
  Child<UITextView> targetScore_{this, "target"};
  Child<Image> rewardCurrencyIcon_{this, "currency"};
  Child<UITextView> rewardCurrency_{this, "amount"};
};

// Template modes/country/accumulated: the player's score, the bar over the levels and a row for each level.
class CountryEventAccumulatedRewardView : public UIViewBase {
 public:
  void RegisterOnNeedSetContentData(Callback<int, CountryEventAccumulatedRewardContentView&> action) {
    onNeedSetContentData_ = std::move(action);
  }
  void SetData(const CountryEventAccumulatedRewardViewData& data);

 private:
  void SetUpHook_() override;

  Child<UITextView> currEventScoreTitle_{this, "score_title"};
  Child<UITextView> currEventScore_{this, "score"};
  // A level's length of the column beside the rows: a row's height, so that each level's share ends with its row.
  static constexpr float kScoreBarIntervalLength = CountryEventAccumulatedRewardContentView::kHeight;
  Child<Object> fullScoreBar_{this, "score_bar"};
  Child<Object> filledScoreBar_{this, "score_bar/fill"};
  Child<UITextView> targetScoreTitle_{this, "target_title"};
  Child<UITextView> targetRewardTitle_{this, "reward_title"};
  Child<UITextView> hint_{this, "hint"};
  Child<RecyclableScrollRect> list_{this, "list"};
  Callback<int, CountryEventAccumulatedRewardContentView&> onNeedSetContentData_;
};

}  // namespace zandrel
