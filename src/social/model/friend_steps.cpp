/*
 * Sends friend requests one at a time: in a list, each answer starts the next request. The state
 * of a list travels in the arguments and captures and not in members, so two lists can run side by
 * side.
 */
#include "social/model/friend_steps.h"

#include "net/protocols/common/call_result.h"

namespace zandrel {

void SendFriendAllowRequestQueueCommand::ExecuteSingleFriend(const std::string& friendCode, Callback<int> onResult) {
  command_->Send({.FriendCode = friendCode},
                 [onResult](const SendFriendAllowRequestCommandResultPackage& answer) { onResult(answer.Result); });
}

void SendFriendAllowRequestQueueCommand::ExecuteFriendList(std::vector<std::string> friendCodes, Callback<bool> onEnd) {
  // `SendNext_` takes the first code without a check, so an empty list must end here.
  if (friendCodes.empty()) return onEnd(false);
  SendNext_(std::move(friendCodes), true, std::move(onEnd));
}

void SendFriendAllowRequestQueueCommand::SendNext_(std::vector<std::string> remaining, bool allSucceeded,
                                                   Callback<bool> onEnd) {
  const std::string code = remaining.front();
  remaining.erase(remaining.begin());
  command_->Send({.FriendCode = code}, [this, remaining, allSucceeded, onEnd](const auto& answer) {
    // A refusal does not stop the list, it only settles the end: success, refusal, success sends
    // all three and reports false.
    const bool succeeded = allSucceeded && answer.Result == CallResult::kSuccess;
    if (remaining.empty()) return onEnd(succeeded);
    SendNext_(remaining, succeeded, onEnd);
  });
}

}  // namespace zandrel
