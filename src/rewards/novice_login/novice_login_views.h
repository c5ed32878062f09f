// The calendar of login awards, and its button in the lobby.
#pragma once

#include <vector>

#include "engine/widgets/box.h"
#include "framework/inject/inject.h"
#include "lobby/widgets/lobby_widgets.h"
#include "rewards/model/novice_login.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"

namespace zandrel {

class CommonAwardObserver;

struct NoviceLoginAwardData {
  int TargetCount = 0;
  NoviceLoginAwardClaimState ClaimState = NoviceLoginAwardClaimState::Locked;
  zandrel::AwardDefine AwardDefine;
  Callback<> OnClaim;
};

class EnterNoviceDailyRewardButtonView : public LobbySideButtonView {};

// A tap claims the award if it is due; at other times a chest tells what it holds.
class NoviceLoginAwardSlotView : public UIViewBase {
 public:
  void SetData(const NoviceLoginAwardData& data);

 private:
  Inject<CommonAwardObserver> awards_;
  Child<UITextView> day_{this, "day"};
  Child<ClaimAwardStateContentView> award_{this, "award"};
};

class NoviceLoginAwardPanelView : public UIViewBase {
 public:
  static float GetConsecutiveFillAmount(int days);

  void SetConsecutiveDisplayData(int days, const std::vector<NoviceLoginAwardData>& awards);
  void SetCumulativeDisplayData(const std::vector<NoviceLoginAwardData>& awards);
  void RegisterOnClickExitButton(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> days_{this, "streak_days"};
  Child<Box> fill_{this, "streak_bar/fill"};
  ViewList<NoviceLoginAwardSlotView> consecutive_{this, "streak", "rewards/novice_login/streak_slot"};
  ViewList<NoviceLoginAwardSlotView> cumulative_{this, "calendar", "rewards/novice_login/day_slot"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
