// What the client knows of its friends: the list, its limit, the players who asked to become friends, the
// invitations to a friendly battle, and the steps that fill them. Every request has its own callback, so that two
// flows that ask at once each hear their own answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/protocols/social/friends.h"
#include "net/steps.h"

namespace zandrel {

class AccountInfo;

inline constexpr int kFriendCodeLength = 9;  // In UTF-16 units.

class GetFriendListProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetFriendList(std::vector<FriendInfo> list) { friendList_ = std::move(list); }
  const std::vector<FriendInfo>& GetFriendList() const { return friendList_; }
  bool IsFriend(std::string_view friendCode) const;

 private:
  std::vector<FriendInfo> friendList_;
};

class GetFriendSettingProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetFriendSettingCommandResultPackage& package) { package_ = package; }
  // 0 until the server has said otherwise: then every list counts as full.
  int GetMaxFriendCount() const { return package_.MaxFriendCount; }
  bool IsListFull(int friendCount) const { return friendCount >= GetMaxFriendCount(); }

 private:
  GetFriendSettingCommandResultPackage package_;
};

class GetFriendAllowRequestListProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  // An answer without its list keeps none.
  void SetPackage(const GetFriendAllowRequestListCommandResultPackage& package) {
    applicants_ = package.FriendList.value_or(std::vector<FriendInfo>());
  }
  const std::vector<FriendInfo>& GetFriendsInfos() const { return applicants_; }

 private:
  std::vector<FriendInfo> applicants_;
};

class GetFriendBattleInvitationProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetFriendBattleRequestResultPackage& package) { package_ = package; }
  // A room of 0 is no room, whatever the answer says.
  bool IsInvited() const { return package_.Invited && package_.RoomID != 0; }
  std::int64_t GetRoomId() const { return package_.RoomID; }
  int GetBattleMode() const { return package_.BattleMode; }
  const std::string& FriendCode() const { return package_.InviterFriendCode; }

 private:
  GetFriendBattleRequestResultPackage package_;
};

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

// A friend request's `Result`: what the player is told, for the code field and the identity card alike.
struct FriendRequestReaction {
  enum class Kind { Toast, Dialog, DialogWithCode };
  Kind Form = Kind::Dialog;
  std::string Key;
  bool IsSuccess = false;  // Only 0: the field is cleared and the list refreshed.
};
FriendRequestReaction ReactToFriendRequest(int result);

// One row of the friend list: a friend, or the player among them.
struct FriendCardContent {
  bool IsSelf = false;
  FriendInfo Info;
};

// The first `maxCount` friends in the server's order, and the player before the first friend who has no more
// trophies than they do; last when there is none.
std::vector<FriendCardContent> BuildFriendCards(const std::vector<FriendInfo>& friends, const FriendInfo& self,
                                                int maxCount);

// The codes of a link that are worth a request: each 9 units long, not the player's own, not a friend's, once.
std::vector<std::string> FilterLinkFriendCodes(const std::vector<std::string>& codes, std::string_view ownCode,
                                               const GetFriendListProtocolModel& friends);

}  // namespace zandrel
