// What the client knows of its friends: the list, its limit, the players who asked to become friends and the
// invitations to a friendly battle; and which codes of a link are worth a request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocols/social/friends.h"

namespace zandrel {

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
  bool HasWaitingRequests() const { return !applicants_.empty(); }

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

// The codes of a link that are worth a request: each 9 units long, not the player's own, not a friend's, once.
std::vector<std::string> FilterLinkFriendCodes(const std::vector<std::string>& codes, std::string_view ownCode,
                                               const GetFriendListProtocolModel& friends);

}  // namespace zandrel
