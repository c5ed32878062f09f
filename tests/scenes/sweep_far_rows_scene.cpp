// The scene "sweep-far-rows": two long lists of the best players, each row with its trophies, shown by a few views that
// move to the rows in sight, whose rows each say their player's name; of the second, the rows past those built at
// first show the trophies of the row above, which the sweep of every control must find as it scrolls to them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "driver/extension.h"
#include "engine/base/checked.h"
#include "engine/scene/object.h"
#include "framework/framework_modules.h"
#include "framework/inject/composition_root.h"
#include "framework/localization/localization.h"
#include "framework/view/game_canvas.h"
#include "net/connection/network_panel_view.h"
#include "net/connection/network_procedure.h"
#include "net/protocol_hooks.h"
#include "net/protocols/modes/ranking_boards.h"
#include "tests/scenes/connected_scene.h"
#include "ui/lists/recyclable_scroll_rect.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/widgets/options.h"

namespace zandrel {
namespace {

// The rows in sight: the list builds views for one more at first, past which the late list shows the row above's
// trophies.
constexpr int kInSight = 5;
constexpr int kRowHeight = 76;
constexpr int kMostViews = 8;

constexpr std::string_view kScreen = R"(
<Box style="backdrop">
  <Panel fill="18" layout="column" gap="12" align="top">{far}{far_late}</Panel>
</Box>)";

std::string Far(std::string_view name) {
  return Format(R"(<Panel name="{0}" layout="column" gap="4" height="440">
      <Scroll name="list" height="{1}"><Fields itemTemplate="ui/tick_row" actualItemNumber="{2}"/></Scroll>
      <Text name="said" style="heading" height="40" text="-"/>
    </Panel>)",
                name, kInSight * kRowHeight, kMostViews);
}

std::string Screen() {
  return FillMarks(std::string(kScreen), {{"{far}", Far("far")}, {"{far_late}", Far("far_late")}});
}

class SweepFarRowsSceneLoop : public TouchedSceneLoop {
 public:
  void SetUp() override {
    SetUpTouchedScreen_(Screen());
    LogIn_("sweep-far-rows", [this](const auto&) {
      board_->Send({.BoardType = BoardText(BoardType::Global, 0)}, [this](const auto& answer) {
        players_ = answer.TopPlayers;
        for (const char* list : {"far", "far_late"})
          screen_->Find(Format("{0}/list", list))
              ->Get<RecyclableScrollRect>()
              ->Activate<TickOptionView>(static_cast<int>(players_.size()));
      });
    });
    // A view moves from row to row: it tells which one it shows at the moment of the tap.
    for (const char* list : {"far", "far_late"}) {
      RecyclableScrollRect& rows = detail::Adopt<RecyclableScrollRect>(*screen_->Find(Format("{0}/list", list)));
      rows.RegisterOnNeedGetItemHeight([](int) { return static_cast<float>(kRowHeight); });
      rows.RegisterOnItemInstantiated<TickOptionView>([this, list](TickOptionView& row) {
        row.RegisterOnTickButtonClick([this, list, &row] {
          if (const auto at = rowOf_.find(&row); at != rowOf_.end() && HasIndex(players_, at->second))
            Say_(Format("{0}/said", list), At(players_, at->second).Name);
        });
      });
      rows.RegisterOnNeedSetItemData<TickOptionView>([this, list](int index, TickOptionView& row) {
        rowOf_[&row] = index;
        const bool isLate = std::string_view(list) == "far_late" && index > kInSight;
        row.SetTitle(Format("{0} {1}", At(players_, index).Name, At(players_, isLate ? index - 1 : index).Trophies));
      });
    }
  }

 private:
  Inject<GetArenaRankingBoardCommand> board_;
  std::vector<TopPlayers> players_;
  std::map<const TickOptionView*, int> rowOf_;
};

constexpr SceneInjectModule kModules[] = {NetworkingModule, LocalizationModule, LobbyCanvasModule,
                                          PlayerBehaviourBlockModule, TouchModule};

const bool kIsRegistered = RegisterTestScene("sweep-far-rows", [] { ComposeScene<SweepFarRowsSceneLoop>(kModules); });

}  // namespace
}  // namespace zandrel
