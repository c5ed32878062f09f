// The friend list, friend requests and friendly battles. A player is named by their friend code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct FriendRequestAnswer {
  std::string PlayerID;
  std::string FriendCode;
  int Result = 0;
  RECORD(PlayerID, FriendCode, Result)
};

struct FriendInfo {
  std::string FriendCode;
  std::string Name;
  int AvatarID = 0;
  int Trophies = 0;
  std::string LoginTime;
  RECORD(FriendCode, Name, AvatarID, Trophies, LoginTime)
};

using GetFriendListPackage = PlayerRequest;
struct GetFriendListResultPackage {
  std::string PlayerID;
  std::vector<FriendInfo> FriendList;
  RECORD(PlayerID, FriendList)
};
using GetFriendListCommand = Command<"GetFriendList", Server::App, GetFriendListPackage, GetFriendListResultPackage>;

using GetFriendSettingCommandRequestPackage = PlayerRequest;
struct GetFriendSettingCommandResultPackage {
  int MaxFriendCount = 0;
  RECORD(MaxFriendCount)
};
using GetFriendSettingCommand = Command<"GetFriendSetting", Server::App, GetFriendSettingCommandRequestPackage,
                                        GetFriendSettingCommandResultPackage>;

// The requests that other players have sent to this one.
using GetFriendAllowRequestListCommandRequestPackage = PlayerRequest;
struct GetFriendAllowRequestListCommandResultPackage {
  std::optional<std::vector<FriendInfo>> FriendList;  // None in an answer that lacks it, which is a fault.
  RECORD(FriendList)
};
using GetFriendAllowRequestListCommand =
    Command<"GetFriendAllowRequestList", Server::App, GetFriendAllowRequestListCommandRequestPackage,
            GetFriendAllowRequestListCommandResultPackage>;

// The `Result` of "SendFriendAllowRequest".
struct SendFriendAllowRequestResult {
  static constexpr int kBadCode = -1;
  static constexpr int kNoSuchPlayer = -2;
  static constexpr int kToSelf = -3;
  static constexpr int kTheirRequestsFull = -4;
  static constexpr int kAlreadySent = -5;
  static constexpr int kAlreadyFriends = -8;
  static constexpr int kBefriendedAtOnce = -9;  // they had asked this player first
  static constexpr int kOwnListFull = -10;
  static constexpr int kTheirListFull = -11;
  // The refusals that the client shows with their code, under one message: -6 and -7 among them, which the local
  // server never answers. A code that no player has is told so in words, as a mistyped code is the common case.
  static constexpr int kShownWithCode[] = {kBadCode, kToSelf, -6, -7};
};
using SendFriendAllowRequestCommandRequestPackage = FriendCodeRequest;
using SendFriendAllowRequestCommandResultPackage = FriendRequestAnswer;
using SendFriendAllowRequestCommand =
    Command<"SendFriendAllowRequest", Server::App, SendFriendAllowRequestCommandRequestPackage,
            SendFriendAllowRequestCommandResultPackage>;

// The `Result` of "AcceptFriendAllowRequest", and the first of them of "RejectFriendAllowRequest".
struct AnswerFriendAllowRequestResult {
  static constexpr int kNoSuchRequest = -1;
  static constexpr int kTheirListFull = -4;
  static constexpr int kOwnListFull = -6;
  // The refusals of each call that the client shows with their code, under one message; the local server answers
  // none but kNoSuchRequest.
  static constexpr int kAcceptShownWithCode[] = {-8, -7, -5, -3, -2, kNoSuchRequest};
  static constexpr int kRejectShownWithCode[] = {-3, -2, kNoSuchRequest};
};
using AcceptFriendAllowRequestCommandRequestPackage = FriendCodeRequest;
using AcceptFriendAllowRequestCommandResultPackage = FriendRequestAnswer;
using AcceptFriendAllowRequestCommand =
    Command<"AcceptFriendAllowRequest", Server::App, AcceptFriendAllowRequestCommandRequestPackage,
            AcceptFriendAllowRequestCommandResultPackage>;

using RejectFriendAllowRequestCommandRequestPackage = FriendCodeRequest;
using RejectFriendAllowRequestCommandResultPackage = FriendRequestAnswer;
using RejectFriendAllowRequestCommand =
    Command<"RejectFriendAllowRequest", Server::App, RejectFriendAllowRequestCommandRequestPackage,
            RejectFriendAllowRequestCommandResultPackage>;

// The `Result` of "RejectAllFriendAllowRequest"; the local server never refuses.
struct RejectAllFriendAllowRequestResult {
  static constexpr int kRefused = -1;
};
using RejectAllFriendAllowRequestCommandRequestPackage = PlayerRequest;
using RejectAllFriendAllowRequestCommandResultPackage = PlayerResultAnswer;
using RejectAllFriendAllowRequestCommand =
    Command<"RejectAllFriendAllowRequest", Server::App, RejectAllFriendAllowRequestCommandRequestPackage,
            RejectAllFriendAllowRequestCommandResultPackage>;

using DeleteFriendPackage = FriendCodeRequest;
struct DeleteFriendResultPackage {
  std::string FriendCode;
  bool Result = false;  // a flag, not a code
  RECORD(FriendCode, Result)
};
using DeleteFriendCommand = Command<"DeleteFriend", Server::App, DeleteFriendPackage, DeleteFriendResultPackage>;

struct InviteFriendBattlePackage {
  std::string PlayerID;
  std::string InviterFriendCode;
  std::string InviteeFriendCode;
  int BattleMode = 0;  // a BattleRoomMode
  RECORD(PlayerID, InviterFriendCode, InviteeFriendCode, BattleMode)
};
struct InviteFriendBattleResult {
  static constexpr int kNotAFriend = -1;
  static constexpr int kToSelf = -2;
};
struct InviteFriendBattleResultPackage {
  std::string InviterFriendCode;
  std::string InviteeFriendCode;
  int BattleMode = 0;  // a BattleRoomMode
  int Result = 0;      // `InviteFriendBattleResult`
  int64_t RoomID = 0;
  RECORD(InviterFriendCode, InviteeFriendCode, BattleMode, Result, RoomID)
};
using InviteFriendBattleCommand =
    Command<"InviteFriendBattle", Server::App, InviteFriendBattlePackage, InviteFriendBattleResultPackage>;

using GetFriendBattleRequestPackage = PlayerRequest;
struct GetFriendBattleRequestResultPackage {
  bool Invited = false;
  std::string InviterFriendCode;
  int64_t RoomID = 0;
  int BattleMode = 0;  // a BattleRoomMode
  RECORD(Invited, InviterFriendCode, RoomID, BattleMode)
};
using GetFriendBattleInvitationCommand =
    Command<"GetFriendBattleInvitation", Server::App, GetFriendBattleRequestPackage,
            GetFriendBattleRequestResultPackage, Lane::NoResponse>;

using CancelFriendBattleInvitationPackage = PlayerRequest;
using CancelFriendBattleInvitationResultPackage = ResultAnswer;
using CancelFriendBattleInvitationCommand =
    Command<"CancelFriendBattleInvitation", Server::App, CancelFriendBattleInvitationPackage,
            CancelFriendBattleInvitationResultPackage>;

}  // namespace zandrel
