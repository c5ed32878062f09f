// What keeps a guild member up to date: the chat, and the events that concern them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

enum class GuildMessageType { Text = 0, Emoticon = 1, Notification = 10, UpdateBulletin = 20, Donation = 50 };

struct GuildMessage {
  std::string PTag;  // the sender's player tag
  int Type = 0;      // a GuildMessageType, or one that it doesn't declare
  std::string Content;
  std::string InsertTime;
  RECORD(PTag, Type, Content, InsertTime)
};

struct SendGuildMessagePackage {
  std::string PlayerID;
  std::string PTag;
  std::string GuildTag;
  uint64_t GuildID = 0;
  int Type = 0;
  std::string Content;
  std::string LastMsgTime;
  RECORD(PlayerID, PTag, GuildTag, GuildID, Type, Content, LastMsgTime)
};
struct SendGuildMessageResult {
  static constexpr int kNotMember = -1;
  static constexpr int kNotSender = -2;  // the tag is not the sender's
  static constexpr int kBadContent = -3;
};
struct SendGuildMessageResultPackage {
  int Result = 0;  // `SendGuildMessageResult`
  std::string FirstMsgTime;
  std::vector<GuildMessage> Messages;
  RECORD(Result, FirstMsgTime, Messages)
};
using SendGuildMessageCommand =
    Command<"SendGuildMessage", Server::Guild, SendGuildMessagePackage, SendGuildMessageResultPackage>;

struct UpdateGuildMessagePackage {
  std::string PlayerID;
  std::string GuildTag;
  uint64_t GuildID = 0;
  std::string LastMsgTime;
  RECORD(PlayerID, GuildTag, GuildID, LastMsgTime)
};
struct UpdateGuildMessageResultPackage {
  std::string FirstMsgTime;
  std::vector<GuildMessage> Messages;
  RECORD(FirstMsgTime, Messages)
};
using UpdateGuildMessageCommand = Command<"UpdateGuildMessage", Server::Guild, UpdateGuildMessagePackage,
                                          UpdateGuildMessageResultPackage, Lane::NoResponse>;

// An event is a code and its arguments, joined by "-": 0 the player's application was accepted, 2 the player was kicked
// out, "10-<player tag>-<old role>-<new role>" a role changed. Other codes are ignored.
// The server takes the player from `PlayerID`: a tag alone is public, and would let anyone take a player's events or
// keep his days of logging in counting.
struct GuildPlayerRequest {
  std::string PlayerID;
  std::string PlayerTag;
  RECORD(PlayerID, PlayerTag)
};

using GetGuildEventPackage = GuildPlayerRequest;
struct GetGuildEventResultPackage {
  std::vector<std::string> Events;
  RECORD(Events)
};
using GetGuildEventCommand =
    Command<"GetGuildEvent", Server::Guild, GetGuildEventPackage, GetGuildEventResultPackage, Lane::NoResponse>;

using UpdateLoginTimePackage = GuildPlayerRequest;
struct UpdateLoginTimeResultPackage {
  std::string PlayerTag;
  RECORD(PlayerTag)
};
using UpdateLoginTimeCommand =
    Command<"UpdateLoginTime", Server::Guild, UpdateLoginTimePackage, UpdateLoginTimeResultPackage, Lane::NoResponse>;

}  // namespace zandrel
