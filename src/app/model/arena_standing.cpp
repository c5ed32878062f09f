/*
 * Stores the player's standing from either the login data or a rank answer, and passes the answer
 * to a reward claim on to whoever registered for it.
 */
#include "app/model/arena_standing.h"

#include "net/protocols/lobby/login_data.h"

namespace zandrel {

void GetArenaRankProtocolModel::SetPackage(const ArenaInfo& info) {
  SetPackage(
      GetArenaRankResultPackage{.Rank = info.Rank, .Trophies = info.Trophies, .HighestTrophies = info.HighestTrophies});
}

void GetArenaRankProtocolModel::SetPackage(const GetArenaRankResultPackage& package) {
  rank_ = package.Rank;
  trophies_ = package.Trophies;
  highestTrophies_ = package.HighestTrophies;
}

void ClaimArenaAwardQueueCommand::Send(int claimIndex, int selectHeroIndex) {
  // The callback is looked up when the answer arrives, so the one registered last receives it.
  command_->Send({.ClaimIndex = claimIndex, .SelectIndex = selectHeroIndex},
                 [this](const ClaimArenaAwardResultPackage& result) { onReceivedProtocolEvent_(result); });
}

}  // namespace zandrel
