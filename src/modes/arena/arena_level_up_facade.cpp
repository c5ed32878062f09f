/*
 * Compares the rank before the battle with the one now held, reports a change and shows the page
 * only for a rise. `onEnd` is called at once when there is no page, and otherwise when the player
 * closes it, so the caller's flow goes on either way.
 */
#include "modes/arena/arena_level_up_facade.h"

#include "app/model/analytics.h"
#include "app/model/arena_standing.h"
#include "app/model/time_unit_parser.h"
#include "modes/arena/arena_level_up_views.h"
#include "modes/arena/road/road_dialogs.h"

namespace zandrel {

void ArenaLevelUpFlowFacade::StartLevelUpFlow(int beforeBattleRank, bool isAcceleratorActive, Callback<> onEnd) {
  // The standing must already hold the rank after the battle, or the change goes unnoticed. From 4
  // to 5 logs a rise and shows the page; from 5 to 4 logs a fall and ends.
  const int rank = standing_->GetRank();
  if (rank == beforeBattleRank) return onEnd();
  const bool hasRisen = rank > beforeBattleRank;
  FirebaseManager::GetInstance().LogAnalyticsEvent(hasRisen ? "Arena_LevelUp" : "Arena_LevelDown", "CurrentLevel",
                                                   rank);
  if (!hasRisen) return onEnd();

  view_->Load([this, rank, isAcceleratorActive, onEnd] {
    constexpr int kSecondsPerHour = 3600;
    ArenaLevelUpPageView& view = view_->View();
    view.SetContent(rank, timeUnits_->ParseHourMinutesTime(kChestAccelerateHours * kSecondsPerHour),
                    isAcceleratorActive);
    view.RegisterOnClose([this, onEnd] {
      view_->View().Hide();
      onEnd();
    });
    view.Show();
  });
}

}  // namespace zandrel
