/*
 * Opens the panel from the award request's callback, not before it.
 */
#include "social/guild_war/area/ranking_reward_handlers.h"

namespace zandrel {

void GuildWarAreaRankingRewardHandler::OpenPanel() {
  getAwards_->Execute([this] { presenter_->OpenPanel(); });
}

}  // namespace zandrel
