/*
 * Sends the deletion request and passes the answer, as JSON text, or the error to whichever
 * callbacks are registered when it arrives.
 */
#include "tools/delete_account_helper.h"

#include "framework/records/json.h"

namespace zandrel {

void DeleteAccountHelper::SendDeleteAccountProtocol(const std::string& playerId) {
  command_->Send(
      {.PlayerID = playerId}, [this](const DeleteAccountResultPackage& answer) { onRespond_(ToJson(answer)); },
      [this](const std::exception& error) { onError_(error); });
}

}  // namespace zandrel
