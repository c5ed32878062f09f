/*
 * Stores a successful answer about the invitations, and puts the model on stand-by after any
 * other.
 */
#include "social/model/invite_player_steps.h"

#include "net/protocols/common/call_result.h"

namespace zandrel {

void GetInvitePlayerInfoQueueCommand::Store_(const Result& result) {
  if (result.Result == CallResult::kSuccess) return model_->SetPackage(result);
  model_->SetStandBy();
}

}  // namespace zandrel
