// The calendar of login awards, and its button in the lobby.
#pragma once

#include <vector>

#include "engine/widgets/box.h"
#include "framework/inject/inject.h"
#include "rewards/model/novice_login.h"
#include "rewards/widgets/milestone_slot.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/lobby_side_button.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Adds nothing to the side button; a type of its own lets the module bind it to its own template
// and the facade inject it.
class EnterNoviceDailyRewardButtonView : public LobbySideButtonView {};

class NoviceLoginAwardPanelView : public UIViewBase {
 public:
  // Depends on the day count alone, so it can be called without a panel.
  static float GetConsecutiveFillAmount(int days);

  void SetConsecutiveDisplayData(int days, const std::vector<NoviceLoginAwardData>& awards);
  void SetCumulativeDisplayData(const std::vector<NoviceLoginAwardData>& awards);
  void RegisterOnClickExitButton(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  // Starts hidden; the facade shows it once both tracks are filled.
  void SetUpHook_() override { Hide(); }

  Child<UITextView> days_{this, "streak_days"};
  Child<Box> fill_{this, "streak_bar/fill"};
  // Both lists use the same slot view and data, and differ in their parent and slot template.
  ViewList<NoviceLoginAwardSlotView> consecutive_{this, "streak", "rewards/novice_login/streak_slot"};
  ViewList<NoviceLoginAwardSlotView> cumulative_{this, "calendar", "rewards/novice_login/day_slot"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
