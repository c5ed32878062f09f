/*
 * Binds the ranking boards' settings and view templates in the kernel, then hooks the boards into
 * the lobby. The hooks are three callbacks left with LobbyParts: one adds the commands that fetch
 * the reward definitions, one places the views on the canvas, and one hands views to the scrolling
 * pages. Each callback resolves its objects from the kernel only when it runs.
 */
#include "modes/boards/ranking_boards_module.h"

#include "app/model/lobby_parts.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "modes/boards/board_views.h"
#include "modes/boards/model/ranking_boards.h"
#include "modes/boards/model/ranking_steps.h"
#include "modes/boards/widgets/ranking_reward_list.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {

void RankingBoardsModule(Kernel& kernel) {
  kernel.BindConstant(RankingBoardCoolDownDefine{});
  kernel.BindConstant(RankingRewardDefineSetting{});
  BindToTemplate<RankingBoardTagView>(kernel, "modes/boards/ranking_boards");
  BindToTemplate<RankingBoardsView>(kernel, "modes/boards/personal_board");
  BindToTemplate<GuildRankingBoardView>(kernel, "modes/boards/guild_board");
  BindToTemplate<LastRankingBoardsView>(kernel, "modes/boards/last_season");
  BindToTemplate<RankingRewardListView>(kernel, "modes/boards/reward_list");
  LobbyParts& parts = kernel.Get<LobbyParts>();
  // The callbacks hold the kernel by reference, so it has to outlive the lists in LobbyParts that
  // keep them.
  parts.defines.Add(DefinesPlace::AfterRecommendedPacks, [&kernel](std::vector<BasePersistentQueueCommand*>& defines) {
    defines.insert(defines.end(), {&kernel.Get<GetSeasonRankingAwardDefineQueueCommand>(),
                                   &kernel.Get<GetAllRankingAwardDefineQueueCommand>()});
  });
  // The five views placed here are the five bound to templates above.
  parts.views.Add(LobbyViewPlace::PanelsOverGifts, [&kernel](Object& canvas) {
    PlaceView(kernel.Get<RankingBoardTagView>(), canvas);
    PlaceView(kernel.Get<RankingBoardsView>(), canvas);
    PlaceView(kernel.Get<GuildRankingBoardView>(), canvas);
    PlaceView(kernel.Get<LastRankingBoardsView>(), canvas);
    PlaceView(kernel.Get<RankingRewardListView>(), canvas);
  });
  parts.covers.Add([&kernel](ScrollingScreenPresenter& pages) {
    pages.AppendCanvasObject(kernel.Get<RankingBoardTagView>());
    pages.AppendCanvasObject(kernel.Get<RankingRewardListView>());
  });
}

}  // namespace zandrel
