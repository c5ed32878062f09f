#include "modes/arena/arena_level_up_facade.h"

#include "app/model/analytics.h"
#include "app/model/arena_standing.h"
#include "app/model/time_unit_parser.h"
#include "framework/view/view_bindings.h"
#include "modes/arena/road/road_dialogs.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

class ArenaLevelUpPageView : public UIViewBase {
 public:
  void RegisterOnClose(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }
  void SetContent(int rank, std::string_view chestAccelerateTime, bool isAcceleratorActive) {
    badge_->SetRank(rank);
    accelerateTimeText_->SetText(chestAccelerateTime);
    acceleratorParent_->SetActive(isAcceleratorActive);
  }

 private:
  Child<RankBadgeView> badge_{this, "badge"};
  Child<Object> acceleratorParent_{this, "booster"};
  Child<UITextView> accelerateTimeText_{this, "boosterTime"};
  Child<UIButtonView> confirm_{this, "confirm"};
};
REGISTER_VIEW(ArenaLevelUpPageView)

void ArenaLevelUpFlowFacade::StartLevelUpFlow(int beforeBattleRank, bool isAcceleratorActive, Callback<> onEnd) {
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

void ArenaLevelUpModule(Kernel& kernel) {
  kernel.Bind<ArenaLevelUpFlowFacade>();
  BindToAssetKeyViewFactory<ArenaLevelUpPageView, LevelUpDialogCanvasAttr>(kernel, "arena/rank_up");
}

}  // namespace zandrel
