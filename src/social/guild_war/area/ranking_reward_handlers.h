// The area's ranking rewards: the table asked for each time the panel opens.
#pragma once

#include "framework/inject/inject.h"
#include "social/guild_war/area/ranking_reward_presenters.h"
#include "social/guild_war/model/war_board_steps.h"

namespace zandrel {

// Asks for the reward table each time, and shows it once it has come.
class GuildWarAreaRankingRewardHandler {
 public:
  void OpenPanel();
  void ClosePanel() { presenter_->ClosePanel(); }

 private:
  Inject<GuildWarAreaRankingRewardPresenter> presenter_;
  Inject<GetGuildWarGroupRankingAwardDefineQueueCommand> getAwards_;
};

}  // namespace zandrel
