// The season's server steps that the new season's notice and the ranking boards both read: the player's places in a
// season that has ended, and whether the player belongs on the rookies' board.
#pragma once

#include "net/protocol_model.h"
#include "net/protocols/modes/arena.h"
#include "net/protocols/modes/ranking_boards.h"
#include "net/steps.h"

namespace zandrel {

// The player's places in a season that has ended.
class GetArenaRankingRecordProtocolModel : public ProtocolModel<GetArenaRankingRecordResultPackage> {};
class GetArenaRankingRecordQueueCommand
    : public StoreStep<GetArenaRankingRecordCommand, GetArenaRankingRecordProtocolModel> {};

// Whether the player belongs on the rookies' board.
class IsNovicePlayerProtocolModel : public ProtocolModel<IsNovicePlayerResultPackage> {};
class IsNovicePlayerQueueCommand : public StoreStep<IsNovicePlayerCommand, IsNovicePlayerProtocolModel> {};

}  // namespace zandrel
