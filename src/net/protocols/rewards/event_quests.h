// The quest events of new players, returning players and limited periods.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Carries the definitions, the player's progress and the claims of quest events. Definitions come
// through two calls, one for fixed and one for period events, which share an answer type. The
// player's state comes separately and is matched to them by `EventID`, `Day` and `QuestID`.
// Claiming a quest and claiming a progress reward both answer with the awards and the whole event
// state, so a client can replace its copy rather than patch it.
struct EventQuestRequest {
  std::string PlayerID;
  int EventID = 0;
  RECORD(PlayerID, EventID)
};

// `None` is first, so it is 0 and also the default in `EventQuestDefine`. `ENUM_NAMES` repeats the
// list and has to change together with it.
enum class EventQuestType { None, Newbie, ReturningPlayer, Period };
ENUM_NAMES(EventQuestType, None, Newbie, ReturningPlayer, Period)

struct QuestDefine {
  int QuestID = 0;
  int Type = 0;
  int SubType = 0;
  // A number, not a flag; whether a player has finished the quest is told by `QuestState::State`.
  int Complete = 0;
  AwardDefine Award;
  int StartUpDay = 0;
  RECORD(QuestID, Type, SubType, Complete, Award, StartUpDay)
};

// The day matters beyond display: claiming a quest sends its `Day` along with its `QuestID`.
struct DailyQuest {
  int Day = 0;
  std::vector<QuestDefine> Quests;
  RECORD(Day, Quests)
};

// Claimed for the event as a whole. That request carries neither a target nor a day, so the server
// settles which reward is meant.
struct ProgressReward {
  int Target = 0;
  AwardDefine Award;
  RECORD(Target, Award)
};

struct EventQuestDefine {
  int EventID = 0;
  EventQuestType Type = EventQuestType::None;
  int Days = 0;
  // Nothing ties the length of this list to `Days`, so look a day up by its `Day` field instead of
  // indexing by number.
  std::vector<DailyQuest> DailyQuests;
  std::vector<ProgressReward> ProgressRewards;
  std::string TitleUrl;
  RECORD(EventID, Type, Days, DailyQuests, ProgressRewards, TitleUrl)
};

using GetFixedEventQuestDefineRequestPackage = PlayerRequest;
struct GetEventQuestDefineResultPackage {
  std::vector<EventQuestDefine> Defines;
  RECORD(Defines)
};
using GetFixedEventQuestDefineCommand =
    Command<"GetFixedEventQuestDefine", Server::App, GetFixedEventQuestDefineRequestPackage,
            GetEventQuestDefineResultPackage>;

using GetPeriodEventQuestDefineRequestPackage = PlayerRequest;
using GetPeriodEventQuestDefineCommand =
    Command<"GetPeriodEventQuestDefine", Server::App, GetPeriodEventQuestDefineRequestPackage,
            GetEventQuestDefineResultPackage>;

using SignUpPeriodEventQuestRequestPackage = PlayerRequest;
using SignUpPeriodEventQuestResultPackage = ResultAnswer;
using SignUpPeriodEventQuestCommand =
    Command<"SignUpPeriodEventQuest", Server::App, SignUpPeriodEventQuestRequestPackage,
            SignUpPeriodEventQuestResultPackage>;

// A quest under way but unfinished has no value of its own, so `Progress` is what shows movement.
// `Locked` is the default, which keeps an unfilled state from looking claimable.
enum class EventQuestQuestState { Locked, Claimable, Claimed };
ENUM_NAMES(EventQuestQuestState, Locked, Claimable, Claimed)

struct QuestState {
  int QuestID = 0;
  int Progress = 0;
  EventQuestQuestState State = EventQuestQuestState::Locked;
  RECORD(QuestID, Progress, State)
};

// The player's side of a `DailyQuest`. The definition has no `SetID`, so the two are matched by
// `Day`.
struct QuestSet {
  int Day = 0;
  int SetID = 0;
  std::vector<QuestState> Quests;
  RECORD(Day, SetID, Quests)
};

struct EventQuestState {
  int EventID = 0;
  std::string StartTime;
  // Sent apart from `CloseTime`, so the two moments may differ and must not be used for one
  // another.
  std::string EndTime;
  std::string CloseTime;
  int Day = 0;
  int ProgressClaimID = 0;
  std::vector<QuestSet> QuestSets;
  RECORD(EventID, StartTime, EndTime, CloseTime, Day, ProgressClaimID, QuestSets)
};

using GetSpecificEventQuestStateRequestPackage = EventQuestRequest;
// Also the `Result` of "GetAvailableNoviceEventQuestState".
struct GetSpecificEventQuestStateResult {
  // Shared by the lookup of a named event and that of the newbie event, where it means that none
  // applies to the player.
  static constexpr int kNoSuchEvent = -1;
};
struct GetSpecificEventQuestStateResultPackage {
  int Result = 0;  // `GetSpecificEventQuestStateResult`
  // A plain member, present with its default values even when no event was found, so check
  // `Result` before reading it.
  zandrel::EventQuestState EventQuestState;
  RECORD(Result, EventQuestState)
};
using GetSpecificEventQuestStateCommand =
    Command<"GetSpecificEventQuestState", Server::App, GetSpecificEventQuestStateRequestPackage,
            GetSpecificEventQuestStateResultPackage>;

// The newbie event that applies to the player, if any.
using GetAvailableNoviceEventQuestStatePackage = PlayerRequest;
using GetAvailableNoviceEventQuestStateResultPackage =
    GetSpecificEventQuestStateResultPackage;  // no event: none applies
using GetAvailableNoviceEventQuestStateCommand =
    Command<"GetAvailableNoviceEventQuestState", Server::App, GetAvailableNoviceEventQuestStatePackage,
            GetAvailableNoviceEventQuestStateResultPackage>;

struct ClaimEventQuestAwardRequestPackage {
  std::string PlayerID;
  int EventID = 0;
  int Day = 0;
  int QuestID = 0;
  RECORD(PlayerID, EventID, Day, QuestID)
};
struct ClaimEventQuestAwardResultPackage {
  int Result = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  zandrel::EventQuestState EventQuestState;
  RECORD(Result, AppliedAwards, EventQuestState)
};
using ClaimEventQuestAwardCommand =
    Command<"ClaimEventQuestAward", Server::App, ClaimEventQuestAwardRequestPackage, ClaimEventQuestAwardResultPackage>;

using ClaimEventQuestProgressAwardRequestPackage = EventQuestRequest;
using ClaimEventQuestProgressAwardResultPackage = ClaimEventQuestAwardResultPackage;
using ClaimEventQuestProgressAwardCommand =
    Command<"ClaimEventQuestProgressAward", Server::App, ClaimEventQuestProgressAwardRequestPackage,
            ClaimEventQuestProgressAwardResultPackage>;

}  // namespace zandrel
