// The steps that fetch this player's invitations and the rewards for them.
#pragma once

#include "net/cached_define.h"
#include "net/protocols/social/invitations.h"
#include "net/steps.h"
#include "social/model/invite_players.h"

namespace zandrel {

class GetInvitePlayerInfoQueueCommand : public RequestStep<GetInvitePlayerInfoCommand> {
  void Store_(const Result& result) override;

  Inject<InvitePlayerInfoLocalModel> model_;
};

class GetInvitePlayerAwardDefineQueueCommand
    : public StoreDefine<GetInvitePlayerAwardDefineCommand, GetInvitePlayerAwardDefineProtocolModel> {
 public:
  GetInvitePlayerAwardDefineQueueCommand() : StoreDefine({.Name = "GetInvitePlayerAwardDefineQueue.txt"}) {}
};

}  // namespace zandrel
