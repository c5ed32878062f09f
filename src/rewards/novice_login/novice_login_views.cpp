/*
 * Shows the two tracks of the login calendar: the streak gets its day count, a bar and slots, the
 * cumulative track slots alone.
 */
#include "rewards/novice_login/novice_login_views.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// By days in a row. Each fifth of the bar ends at an award.
constexpr float kStreakFills[] = {0,      0.066f, 0.133f, 0.2f,  0.3f, 0.4f,  0.5f, 0.6f,
                                  0.666f, 0.733f, 0.8f,   0.85f, 0.9f, 0.95f, 1};

void FillSlot(NoviceLoginAwardSlotView& slot, const NoviceLoginAwardData& data) { slot.SetData(data); }

}  // namespace

REGISTER_VIEW(EnterNoviceDailyRewardButtonView)
REGISTER_VIEW(NoviceLoginAwardPanelView)

float NoviceLoginAwardPanelView::GetConsecutiveFillAmount(int days) {
  // Counts beyond the table take its ends: -1 gives an empty bar, 3 gives 0.2, and 14 or more a
  // full one. Without the clamp a longer streak would index past the table.
  return At(kStreakFills, std::clamp(days, 0, Count(kStreakFills) - 1));
}

void NoviceLoginAwardPanelView::SetConsecutiveDisplayData(int days, const std::vector<NoviceLoginAwardData>& awards) {
  days_->SetText(ToText(days));
  fill_->SetFillAmount(GetConsecutiveFillAmount(days));
  consecutive_.Show(awards, FillSlot);
}

void NoviceLoginAwardPanelView::SetCumulativeDisplayData(const std::vector<NoviceLoginAwardData>& awards) {
  cumulative_.Show(awards, FillSlot);
}

}  // namespace zandrel
