// The steps that fill the friends' models, and friend requests. Every request has its own callback, so that two flows
// that ask at once each hear their own answer.
#pragma once

#include <string>
#include <vector>

#include "net/protocols/social/friends.h"
#include "net/steps.h"
#include "social/model/friends.h"

namespace zandrel {

class GetFriendSettingQueueCommand : public StoreStep<GetFriendSettingCommand, GetFriendSettingProtocolModel> {};

class GetFriendListQueueCommand : public RequestStep<GetFriendListCommand> {
  void Store_(const Result& result) override { model_->SetFriendList(result.FriendList); }

  Inject<GetFriendListProtocolModel> model_;
};

// The step of the friendly-battle poller.
class GetFriendBattleInvitationQueueCommand
    : public StoreStep<GetFriendBattleInvitationCommand, GetFriendBattleInvitationProtocolModel> {};

// Friend requests, one or a list of them, one after another in the list's order.
class SendFriendAllowRequestQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  void ExecuteSingleFriend(const std::string& friendCode, Callback<int> onResult);
  // True at the end when every request was answered 0. An empty list ends at once with false.
  void ExecuteFriendList(std::vector<std::string> friendCodes, Callback<bool> onEnd);

 private:
  void SendNext_(std::vector<std::string> remaining, bool allSucceeded, Callback<bool> onEnd);

  Inject<SendFriendAllowRequestCommand> command_;
};

}  // namespace zandrel
