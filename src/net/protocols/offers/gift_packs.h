// The daily, recommended and event gift packs.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The texts of a gift pack.
struct GiftPackDefine {
  // Joins these texts to the packs: the daily, recommended and event records carry a GiftPackID
  // too.
  int GiftPackID = 0;
  int Value = 0;
  std::string Title;
  std::string SubTitle;
  RECORD(GiftPackID, Value, Title, SubTitle)
};

using GetAllGiftPackDefinePackage = LocalizedRequest;
// The one request here that is a LocalizedRequest; the texts are fetched apart from the packs, and
// a change of language calls for this answer again.
struct GetAllGiftPackDefineResultPackage {
  std::vector<GiftPackDefine> Defines;
  RECORD(Defines)
};
using GetAllGiftPackDefineCommand =
    Command<"GetAllGiftPackDefine", Server::App, GetAllGiftPackDefinePackage, GetAllGiftPackDefineResultPackage>;

using GetDailyGiftPackDefinePackage = PlayerRequest;
// Lists the packs that exist; which of them the player has now comes from GetDailyGiftPackInfo.
struct GetDailyGiftPackDefineResultPackage {
  std::vector<PackDefine> DailyPackDefines;
  RECORD(DailyPackDefines)
};
using GetDailyGiftPackDefineCommand =
    Command<"GetDailyGiftPackDefine", Server::App, GetDailyGiftPackDefinePackage, GetDailyGiftPackDefineResultPackage>;

using GetDailyGiftPackInfoPackage = PlayerRequest;
struct GetDailyGiftPackInfoResultPackage {
  int GiftPackID = 0;
  bool Purchased = false;
  int RefreshCount = 0;
  RECORD(GiftPackID, Purchased, RefreshCount)
};
using GetDailyGiftPackInfoCommand =
    Command<"GetDailyGiftPackInfo", Server::App, GetDailyGiftPackInfoPackage, GetDailyGiftPackInfoResultPackage>;

using RefreshDailyGiftPackage = PlayerRequest;
// Brings the new pack and count, so held info can be updated without fetching it again. Purchased
// is not part of the answer and has to be dealt with separately.
struct RefreshDailyGiftResultPackage {
  int Result = 0;
  int GiftPackID = 0;
  int RefreshCount = 0;
  RECORD(Result, GiftPackID, RefreshCount)
};
using RefreshDailyGiftCommand =
    Command<"RefreshDailyGift", Server::App, RefreshDailyGiftPackage, RefreshDailyGiftResultPackage>;

// Names no pack, unlike the recommended and event purchases. If the daily pack was refreshed after
// it was shown, nothing in this request reveals which one the caller had in view.
struct PurchaseDailyGiftPackPackage {
  std::string PlayerID;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, Payload)
};
struct PurchaseDailyGiftPackResultPackage {
  int Result = 0;
  // Each of the three purchase answers has its own name for this list: DailyPacks, RecommendPacks
  // and EventPacks. The element type is the same.
  std::vector<PurchasePackDefine> DailyPacks;
  RECORD(Result, DailyPacks)
};
using PurchaseDailyGiftPackCommand =
    Command<"PurchaseDailyGiftPack", Server::App, PurchaseDailyGiftPackPackage, PurchaseDailyGiftPackResultPackage>;

struct RecommendGiftPackDefine {
  zandrel::PackDefine PackDefine;
  // The definition holds a duration, while RecommendPackInfo holds a date for the particular
  // player; a countdown on screen needs the date.
  int AppearDuration = 0;
  RECORD(PackDefine, AppearDuration)
};

using GetRecommendPackDefinePackage = PlayerRequest;
struct GetRecommendPackDefineResultPackage {
  std::vector<RecommendGiftPackDefine> RecommendPack;
  RECORD(RecommendPack)
};
using GetRecommendPackDefineCommand =
    Command<"GetRecommendPackDefine", Server::App, GetRecommendPackDefinePackage, GetRecommendPackDefineResultPackage>;

// What makes a recommended pack pop up.
enum class RecommendPackPopType { None, ArenaRankUp, BattleLose, GotNewLegendHero };
// These names have to follow the enumerators above; a new occasion for a pack goes into both.
ENUM_NAMES(RecommendPackPopType, None, ArenaRankUp, BattleLose, GotNewLegendHero)

struct RecommendPackInfo {
  // None is the default and means that no occasion is given, so code that chooses a pop-up by this
  // type needs a branch for it.
  RecommendPackPopType PackType = RecommendPackPopType::None;
  int GiftPackID = 0;
  bool Purchased = false;
  std::string LimitDate;
  RECORD(PackType, GiftPackID, Purchased, LimitDate)
};

using GetRecommendPackInfoPackage = PlayerRequest;
struct GetRecommendPackInfoResultPackage {
  std::vector<RecommendPackInfo> PackInfos;
  RECORD(PackInfos)
};
using GetRecommendPackInfoCommand =
    Command<"GetRecommendPackInfo", Server::App, GetRecommendPackInfoPackage, GetRecommendPackInfoResultPackage>;

// Carries the pack's ID because the info is a list: a player may have several recommended packs at
// once.
struct PurchaseRecommendPackPackage {
  std::string PlayerID;
  int GiftPackID = 0;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, GiftPackID, Payload)
};
struct PurchaseRecommendPackResultPackage {
  int Result = 0;
  std::vector<PurchasePackDefine> RecommendPacks;
  RECORD(Result, RecommendPacks)
};
using PurchaseRecommendPackCommand =
    Command<"PurchaseRecommendPack", Server::App, PurchaseRecommendPackPackage, PurchaseRecommendPackResultPackage>;

// The period of an event, with its dates as text. The packs sold in it are attached by
// EventGiftPackSchedule.
struct EventSchedule {
  int ScheduleID = 0;
  int GroupID = 0;
  std::string StartDate;
  std::string EndDate;
  RECORD(ScheduleID, GroupID, StartDate, EndDate)
};

struct EventPackDefine {
  zandrel::PackDefine PackDefine;
  // EventPurchaseInfo has a field of the same name. This one belongs to the pack's definition, the
  // other to the player's record, so the two must not be swapped when they are compared.
  int PurchaseCount = 0;
  RECORD(PackDefine, PurchaseCount)
};

struct EventGiftPackSchedule {
  EventSchedule Schedule;
  std::vector<EventPackDefine> EventPackDefines;
  RECORD(Schedule, EventPackDefines)
};

using GetEventGiftPackDefinePackage = PlayerRequest;
struct GetEventGiftPackDefineResultPackage {
  // Inside this struct the name means this field and hides the struct EventSchedule. Its elements
  // are the larger EventGiftPackSchedule, each of which holds an EventSchedule in its Schedule
  // field.
  std::vector<EventGiftPackSchedule> EventSchedule;
  RECORD(EventSchedule)
};
using GetEventGiftPackDefineCommand =
    Command<"GetEventGiftPackDefine", Server::App, GetEventGiftPackDefinePackage, GetEventGiftPackDefineResultPackage>;

// Look an entry up by ScheduleID and GiftPackID together. If pack 7 is sold in schedules 1 and 2,
// it has a count for each, and a search by pack alone could find the wrong one.
struct EventPurchaseInfo {
  int ScheduleID = 0;
  int GiftPackID = 0;
  int PurchaseCount = 0;
  RECORD(ScheduleID, GiftPackID, PurchaseCount)
};

using GetEventGiftPackPurchaseInfoPackage = PlayerRequest;
struct GetEventGiftPackPurchaseInfoResultPackage {
  std::vector<EventPurchaseInfo> PurchaseInfo;
  RECORD(PurchaseInfo)
};
using GetEventGiftPackPurchaseInfoCommand =
    Command<"GetEventGiftPackPurchaseInfo", Server::App, GetEventGiftPackPurchaseInfoPackage,
            GetEventGiftPackPurchaseInfoResultPackage>;

// The payload of an event pack paid in diamonds, in place of the platform store's receipt.
inline constexpr const char* kGiftPackDiamondPayload = "Purchase EventGiftPack with diamond";
// There is no separate field for the way of paying, so the text of Payload also decides that: a
// receipt, "Voucher" or kGiftPackDiamondPayload.
struct PurchaseEventGiftPackPackage {
  std::string PlayerID;
  int ScheduleID = 0;
  int GiftPackID = 0;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, ScheduleID, GiftPackID, Payload)
};
struct PurchaseEventGiftPackResultPackage {
  int Result = 0;
  std::vector<PurchasePackDefine> EventPacks;
  RECORD(Result, EventPacks)
};
using PurchaseEventGiftPackCommand =
    Command<"PurchaseEventGiftPack", Server::App, PurchaseEventGiftPackPackage, PurchaseEventGiftPackResultPackage>;

}  // namespace zandrel
