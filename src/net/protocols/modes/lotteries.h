// The coin event's box lottery ("LittleMary") and card-flip lottery ("Poking").
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Both lotteries use this request to claim an award for a number of draws; a field added here
// reaches both claim commands.
struct DrawCountRequest {
  std::string PlayerID;
  int DrawCount = 0;
  RECORD(PlayerID, DrawCount)
};

// The award for having drawn `DrawCount` times.
struct DrawCountAwardDefine {
  // The same number that a claim sends back in DrawCountRequest, so it serves as the key of the
  // award as well as its condition.
  int DrawCount = 0;
  zandrel::AwardDefine AwardDefine;
  RECORD(DrawCount, AwardDefine)
};

// Has the same layout as PokingAwardDefine except for the ID: a box is known by its slot, a card's
// award by its PokingID.
struct AwardSet {
  bool IsDefault = false;
  int SlotID = 0;
  bool SpecialAward = false;
  // Qualified because the field takes the name of its type.
  zandrel::AwardDefine AwardDefine;
  RECORD(IsDefault, SlotID, SpecialAward, AwardDefine)
};

using GetLittleMaryAwardDefineRequestPackage = PlayerRequest;
struct GetLittleMaryAwardDefineResultPackage {
  int EventID = 0;
  std::vector<DrawCountAwardDefine> DrawCountAwardDefines;
  std::vector<AwardSet> AwardSets;
  std::string BGURL;
  RECORD(EventID, DrawCountAwardDefines, AwardSets, BGURL)
};
using GetLittleMaryAwardDefineCommand =
    Command<"GetLittleMaryAwardDefine", Server::App, GetLittleMaryAwardDefineRequestPackage,
            GetLittleMaryAwardDefineResultPackage>;

using GetLittleMaryDrawStateRequestPackage = PlayerRequest;
struct GetLittleMaryDrawStateResultPackage {
  // The sense is negative: false, the default, means that an event exists. Check it before using
  // the times and counts that follow.
  bool NoEvent = false;
  std::string StartTime;
  std::string EndTime;
  int DrawSpentCoins = 0;
  int DrawCount = 0;
  // A single number rather than a list of claims, which suits awards that are claimed in order;
  // see kNotNextMilestone.
  int ClaimedDrawCountAwardID = 0;
  bool ReplacedAward = false;
  std::vector<int> DrawnSlots;
  RECORD(NoEvent, StartTime, EndTime, DrawSpentCoins, DrawCount, ClaimedDrawCountAwardID, ReplacedAward, DrawnSlots)
};
using GetLittleMaryDrawStateCommand =
    Command<"GetLittleMaryDrawState", Server::App, GetLittleMaryDrawStateRequestPackage,
            GetLittleMaryDrawStateResultPackage>;

using DrawLittleMaryAwardRequestPackage = PlayerRequest;
struct DrawLittleMaryAwardResultPackage {
  int Result = 0;
  // The slot comes back in the answer because the request is a plain PlayerRequest and names none.
  // In the card lottery it is the other way round: the player sends the slot.
  int SlotID = 0;
  bool IsSpecialAward = false;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(Result, SlotID, IsSpecialAward, AppliedAwards)
};
using DrawLittleMaryAwardCommand =
    Command<"DrawLittleMaryAward", Server::App, DrawLittleMaryAwardRequestPackage, DrawLittleMaryAwardResultPackage>;

using ClaimLittleMaryDrawCountAwardRequestPackage = DrawCountRequest;
struct ClaimLittleMaryDrawCountAwardResult {
  // Count awards are taken one after another. With awards at 5 and 10 draws and none claimed,
  // asking for 10 first is the case this code names.
  static constexpr int kNotNextMilestone = 1;
};
using ClaimLittleMaryDrawCountAwardResultPackage = AppliedAwardsAnswer;
using ClaimLittleMaryDrawCountAwardCommand =
    Command<"ClaimLittleMaryDrawCountAward", Server::App, ClaimLittleMaryDrawCountAwardRequestPackage,
            ClaimLittleMaryDrawCountAwardResultPackage>;

struct PokingAwardDefine {
  bool IsDefault = false;
  int PokingID = 0;
  bool SpecialAward = false;
  zandrel::AwardDefine AwardDefine;
  RECORD(IsDefault, PokingID, SpecialAward, AwardDefine)
};

using GetPokingAwardDefinePackage = PlayerRequest;
struct GetPokingAwardDefineResultPackage {
  std::vector<DrawCountAwardDefine> DrawCountAwardDefines;
  std::vector<PokingAwardDefine> PokingAwardDefines;
  RECORD(DrawCountAwardDefines, PokingAwardDefines)
};
using GetPokingAwardDefineCommand =
    Command<"GetPokingAwardDefine", Server::App, GetPokingAwardDefinePackage, GetPokingAwardDefineResultPackage>;

// Ties a flipped card to what it showed: SlotID is the card's position and PokingID the award
// found there. They are separate numberings, so one can't stand in for the other.
struct DrawnAward {
  int SlotID = 0;
  int PokingID = 0;
  RECORD(SlotID, PokingID)
};

using GetPokingLotteryDrawInfoPackage = PlayerRequest;
struct GetPokingLotteryDrawInfoResultPackage {
  bool NoEvent = false;
  std::string StartDate;
  std::string EndDate;
  int DrawSpentCoins = 0;
  int DrawCount = 0;
  int ClaimedDrawCountAwardID = 0;
  std::vector<int> SpecialAwards;
  std::vector<DrawnAward> DrawnAwards;
  std::vector<int> DrawnPokingIDs;
  RECORD(NoEvent, StartDate, EndDate, DrawSpentCoins, DrawCount, ClaimedDrawCountAwardID, SpecialAwards, DrawnAwards,
         DrawnPokingIDs)
};
using GetPokingLotteryDrawInfoCommand = Command<"GetPokingLotteryDrawInfo", Server::App,
                                                GetPokingLotteryDrawInfoPackage, GetPokingLotteryDrawInfoResultPackage>;

// Zero is success and each failure has its own negative number, such as -3 for too few coins and
// -4 for coins that could not be taken. Box lottery claims use a positive code instead, so a test
// for a negative result doesn't carry over.
enum class DrawPokingLotteryAwardResult {
  Succeed = 0,
  NoEvent = -1,
  ReadPlayerDataFailed = -2,
  EventCoinNotEnough = -3,
  MinusEventCoinFailed = -4,
  ReadDrawStateFailed = -5,
  UpdateDrawRecordFailed = -6,
  SendRewardFailed = -7,
};
ENUM_NAMES(DrawPokingLotteryAwardResult, Succeed, NoEvent, ReadPlayerDataFailed, EventCoinNotEnough,
           MinusEventCoinFailed, ReadDrawStateFailed, UpdateDrawRecordFailed, SendRewardFailed)

struct DrawPokingLotteryAwardPackage {
  std::string PlayerID;
  int SlotID = 0;  // the index of the card to flip
  RECORD(PlayerID, SlotID)
};
struct DrawPokingLotteryAwardResultPackage {
  // The default is success, so code that builds an answer for a failure has to set this field
  // explicitly.
  DrawPokingLotteryAwardResult Result = DrawPokingLotteryAwardResult::Succeed;
  int PokingID = 0;
  bool IsSpecialAward = false;
  // Called Awards here but AppliedAwards in the box lottery's draw, although the element type is
  // the same; code that handles both can't rely on one field name.
  std::vector<PurchasePackDefine> Awards;
  RECORD(Result, PokingID, IsSpecialAward, Awards)
};
using DrawPokingLotteryAwardCommand =
    Command<"DrawPokingLotteryAward", Server::App, DrawPokingLotteryAwardPackage, DrawPokingLotteryAwardResultPackage>;

// Gives no reason for a failure, unlike the draw's result, so a caller can't tell a claim out of
// order from another refusal.
enum class ClaimPokingDrawCountAwardResult { Succeed = 0, Failed = -1 };
ENUM_NAMES(ClaimPokingDrawCountAwardResult, Succeed, Failed)

using ClaimPokingDrawCountAwardPackage = DrawCountRequest;
struct ClaimPokingDrawCountAwardResultPackage {
  ClaimPokingDrawCountAwardResult Result = ClaimPokingDrawCountAwardResult::Succeed;
  std::vector<PurchasePackDefine> Awards;
  RECORD(Result, Awards)
};
using ClaimPokingDrawCountAwardCommand =
    Command<"ClaimPokingDrawCountAward", Server::App, ClaimPokingDrawCountAwardPackage,
            ClaimPokingDrawCountAwardResultPackage>;

}  // namespace zandrel
