#include "modes/boards/ranking_boards_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "modes/boards/board_views.h"
#include "modes/boards/model/ranking_boards.h"
#include "modes/boards/widgets/ranking_reward_list.h"

namespace zandrel {

void RankingBoardsModule(Kernel& kernel) {
  kernel.BindConstant(RankingBoardCoolDownDefine{});
  kernel.BindConstant(RankingRewardDefineSetting{});
  BindToTemplate<RankingBoardTagView>(kernel, "modes/boards/ranking_boards");
  BindToTemplate<RankingBoardsView>(kernel, "modes/boards/personal_board");
  BindToTemplate<GuildRankingBoardView>(kernel, "modes/boards/guild_board");
  BindToTemplate<LastRankingBoardsView>(kernel, "modes/boards/last_season");
  BindToTemplate<RankingRewardListView>(kernel, "modes/boards/reward_list");
}

}  // namespace zandrel
