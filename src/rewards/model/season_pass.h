// The player's season pass, as far as other features ask about it.
#pragma once

#include "net/protocol_model.h"
#include "net/protocols/rewards/season_pass.h"

namespace zandrel {

class GetSeasonPassInfoProtocolModel : public ProtocolModel<SeasonPassInfo> {
 public:
  bool HasTicket() const { return package_.TicketLevel > 0; }
};

}  // namespace zandrel
