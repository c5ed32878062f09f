// The live-stream draw event's five calls to the event server: the live's times, the running story and comments, the
// player's free and paid comments, and the free gift.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

enum class CommentType { Normal = 0, DonateTier1 = 1, DonateTier2 = 2, DonateTier3 = 3 };
ENUM_NAMES(CommentType, Normal, DonateTier1, DonateTier2, DonateTier3)

// The diamonds of each paid tier.
enum class DonatePrice { Tier1 = 5, Tier2 = 20, Tier3 = 100 };
ENUM_NAMES(DonatePrice, Tier1, Tier2, Tier3)

enum class StoryRecordType { DecisionPoint = 0, Action = 1, CommentFeedback = 2, PlayerComment = 3 };
ENUM_NAMES(StoryRecordType, DecisionPoint, Action, CommentFeedback, PlayerComment)

// A viewer's comment. `Name` and `Content` are what other players typed.
struct Comment {
  int ID = 0;
  int R = 0;
  std::string Name;
  CommentType Type = CommentType::Normal;
  std::string Content;
  RECORD(ID, R, Name, Type, Content)
};

// One step of the story; `Content` is the JSON text of the payload of its type.
struct StoryRecord {
  int ID = 0;
  StoryRecordType Type = StoryRecordType::DecisionPoint;
  std::string Content;
  RECORD(ID, Type, Content)
};

struct AIDrawEventFreeGift {
  std::string EndTime;
  int RewardID = 0;
  int EventID = 0;
  zandrel::AwardDefine AwardDefine;
  RECORD(EndTime, RewardID, EventID, AwardDefine)
};

struct NextLiveInfo {
  std::string StartTime;
  std::string EndTime;
  RECORD(StartTime, EndTime)
};

struct GetEventInfoCommandPacket {
  std::string PlayerID;
  std::string Lang;
  RECORD(PlayerID, Lang)
};
// `SessionID` is -1 when no live is scheduled.
struct GetEventInfoCommandResultPacket {
  int SessionID = 0;
  std::string LiveStartTime;
  std::string LiveEndTime;
  bool Streaming = false;
  std::string Title;
  std::optional<zandrel::NextLiveInfo> NextLiveInfo;
  RECORD(SessionID, LiveStartTime, LiveEndTime, Streaming, Title, NextLiveInfo)
};
using GetEventInfoCommand =
    Command<"GetEventInfo", Server::Event, GetEventInfoCommandPacket, GetEventInfoCommandResultPacket>;

struct UpdateStatePacket {
  std::string Lang;
  std::string PlayerID;
  RECORD(Lang, PlayerID)
};
struct UpdateStateResultPacket {
  int Result = 0;
  std::vector<Comment> Comments;
  std::vector<StoryRecord> StoryHistory;
  std::string Position;
  std::string Situation;
  std::optional<AIDrawEventFreeGift> FreeGift;
  bool ShowLivePlayer = false;
  int LivePlayerCount = 0;
  RECORD(Result, Comments, StoryHistory, Position, Situation, FreeGift, ShowLivePlayer, LivePlayerCount)
};
// Polled: it only reads, whatever its name says.
using UpdateStateCommand =
    Command<"UpdateState", Server::Event, UpdateStatePacket, UpdateStateResultPacket, Lane::Normal, CallKind::Read>;

struct AddNormalCommentPacket {
  std::string Lang;
  std::string PlayerID;
  std::string Name;
  std::string Content;
  RECORD(Lang, PlayerID, Name, Content)
};
struct AddNormalCommentResultPacket {
  std::vector<Comment> Comments;
  RECORD(Comments)
};
using AddNormalCommentCommand =
    Command<"AddNormalComment", Server::Event, AddNormalCommentPacket, AddNormalCommentResultPacket>;

// `Price` is the paid tier (1 to 3), not the diamonds.
struct AddDonateCommentPacket : AddNormalCommentPacket {
  CommentType Price = CommentType::DonateTier1;
  RECORD_EXTENDS(AddNormalCommentPacket, Price)
};
using AddDonateCommentResultPacket = AddNormalCommentResultPacket;
using AddDonateCommentCommand =
    Command<"AddSpecialComment", Server::Event, AddDonateCommentPacket, AddDonateCommentResultPacket>;

struct ClaimFreeGiftPacket {
  std::string PlayerID;
  std::string Lang;
  int RewardID = 0;
  RECORD(PlayerID, Lang, RewardID)
};
struct ClaimFreeGiftResult {
  static constexpr int kNoGift = -1;
  static constexpr int kNotCommented = -2;
  static constexpr int kAlreadyClaimed = -3;  // this gift was claimed before
};
struct ClaimFreeGiftResultPacket {
  int Result = 0;  // `ClaimFreeGiftResult`
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(Result, AppliedAwards)
};
using ClaimFreeGiftCommand = Command<"ClaimFreeGift", Server::Event, ClaimFreeGiftPacket, ClaimFreeGiftResultPacket>;

// The story's payloads, by the record's type.
enum class HeroPortraitMoodType { Normal = 0, Confuse = 1, Shocked = 2, Happy = 3, Sad = 4, Thanks = 5 };
ENUM_NAMES(HeroPortraitMoodType, Normal, Confuse, Shocked, Happy, Sad, Thanks)

// The narration and the host's words; names of players stand in braces.
struct DecisionPoint {
  HeroPortraitMoodType Mood = HeroPortraitMoodType::Normal;
  std::string Action;
  std::string Feel;
  std::string Plan;
  RECORD(Mood, Action, Feel, Plan)
};

struct ActionRecord {
  std::string Name;
  std::string Comment;
  std::string Response;
  RECORD(Name, Comment, Response)
};

// The host's answer to a comment: `Name` and `Comment` are the player's own.
struct NormalFeedback {
  std::string Name;
  std::string Comment;
  std::string Feel;
  std::string Narrate;
  HeroPortraitMoodType Mood = HeroPortraitMoodType::Normal;
  CommentType T = CommentType::Normal;
  RECORD(Name, Comment, Feel, Narrate, Mood, T)
};

struct CommentRecord {
  std::string Name;
  CommentType T = CommentType::Normal;
  std::string Content;
  RECORD(Name, T, Content)
};

}  // namespace zandrel
