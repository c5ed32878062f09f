// The lobby's season pass button: the next level in its frame, the experience towards it, and a face that says a
// reward waits or that overflow gold is gathering. After a battle its flags count up on it.
#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "framework/inject/inject.h"
#include "framework/records/enum_names.h"
#include "rewards/model/season_pass.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

enum class EnterSeasonPassButtonState { Normal, HasUnclaimed, CollectGold };
ENUM_NAMES(EnterSeasonPassButtonState, Normal, HasUnclaimed, CollectGold)

// Template: rewards/season_pass/button.
class EnterSeasonPassButtonView : public UIViewBase {
 public:
  void SetSeasonPassRank(std::string_view rank, const Sprite& frame);
  void SetSeasonPassExp(std::string_view text) { seasonPassExp_->SetText(text); }
  void SetSeasonPassProgressBar(float progress) { seasonPassPBar_->SetFillAmount(progress); }
  void SetBtnState(EnterSeasonPassButtonState state);
  void SetClaimSeasonPassText(std::string_view text) { claimSeasonPassBtnText_->SetText(text); }
  void SetCollectGoldText(std::string_view title, int current, int max, bool isPremium);
  // Of all three faces.
  void RegisterOnClickSeasonPassEvent(Callback<> action);

 private:
  Child<UIButtonView> seasonPassBtn_{this, "plain"};
  Child<UIButtonView> claimSeasonPassBtn_{this, "claim"};
  Child<UIButtonView> collectGoldBtn_{this, "gold"};
  Child<Image> seasonPassFrame_{this, "frame"};
  Child<Box> seasonPassPBar_{this, "plain/fill"};
  Child<UITextView> seasonPassExp_{this, "plain/exp"};
  Child<UITextView> seasonPassRank_{this, "level"};
  Child<UITextView> claimSeasonPassBtnText_{this, "claim/label"};
  Child<UITextView> collectGoldTitle_{this, "gold/title"};
  Child<UITextView> collectGoldValue1_{this, "gold/current"};
  Child<UITextView> collectGoldValue2_{this, "gold/limit"};
  Child<Object> collectGoldLock_{this, "gold/lock"};
};

class EnterSeasonPassButtonPresenter {
 public:
  void RefreshEnterSeasonPassButtonDirectly();
  // A step of a count that trails the model; nothing at the top of the road.
  void PerformUpdateSeasonPassAnim(int level, int exp);
  int GetCurrentDisplayExp() const { return currentDisplayExp_; }
  int GetCurrentDisplayLevel() const { return currentDisplayLevel_; }
  void RegisterOnClickSeasonPass(Callback<> action) { view_->RegisterOnClickSeasonPassEvent(std::move(action)); }

 private:
  void SetSeasonPassToClaim_(bool hasUnclaimed);

  Inject<EnterSeasonPassButtonView> view_;
  Inject<SeasonPassInfoParser> seasonPassInfoParser_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetSeasonPassInfoProtocolModel> info_;
  Inject<GetSeasonPassDefineProtocolModel> road_;
  Inject<SeasonPassLevelSettingTable> levelFrames_;
  int currentDisplayExp_ = 0;
  int currentDisplayLevel_ = 0;
};

}  // namespace zandrel
