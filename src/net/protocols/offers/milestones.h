// Packages that, once bought, pay out as the player reaches levels or arena ranks.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// What the milestones of a package measure.
enum class PackageType { PlayerLevel, Arena };
// The type decides how a milestone's Target is read: 10 is a player level in one package and an
// arena rank in the other.
ENUM_NAMES(PackageType, PlayerLevel, Arena)

enum class MilestonePayment { USD, Diamond };
ENUM_NAMES(MilestonePayment, USD, Diamond)

struct Milestone {
  int MilestoneID = 0;
  int Target = 0;  // the player level or arena rank to reach
  zandrel::AwardDefine AwardDefine;
  RECORD(MilestoneID, Target, AwardDefine)
};

struct MilestoneStorePackage {
  // The field hides the enum of the same name, so both the type and the default value need the
  // namespace in front.
  zandrel::PackageType PackageType = zandrel::PackageType::PlayerLevel;
  int PackageID = 0;
  MilestonePayment Payment = MilestonePayment::USD;
  // Means nothing without Payment: 5 may be dollars or diamonds. As a float it holds a price such
  // as 4.99 only approximately, so don't compare it for equality.
  float Price = 0.0f;
  // Keeps its order, which matters because MilestoneStates and MilestoneIndex refer to milestones
  // by position and carry no key.
  OrderedMap<std::string, Milestone> MilestoneMap;
  zandrel::AwardDefine AwardDefine;
  RECORD(PackageType, PackageID, Payment, Price, MilestoneMap, AwardDefine)
};

// One group of packages. The answer below holds a list of such groups.
struct MilestoneStoreDefine {
  std::vector<MilestoneStorePackage> Packages;
  RECORD(Packages)
};

using GetMilestoneStoreDefinePackage = PlayerRequest;
struct GetMilestoneStoreDefineResultPackage {
  std::vector<MilestoneStoreDefine> Defines;
  RECORD(Defines)
};
using GetMilestoneStoreDefineCommand = Command<"GetMilestoneStoreDefine", Server::App, GetMilestoneStoreDefinePackage,
                                               GetMilestoneStoreDefineResultPackage>;

// CannotPurchase comes first and is the default, so a state that was never filled in offers
// nothing for sale.
enum class MilestonePurchaseState { CannotPurchase, CanPurchase, Purchased };
ENUM_NAMES(MilestonePurchaseState, CannotPurchase, CanPurchase, Purchased)

enum class RewardState { TargetNotReached, TargetReached, Gotton };
ENUM_NAMES(RewardState, TargetNotReached, TargetReached, Gotton)

struct MilestoneStoreState {
  zandrel::PackageType PackageType = zandrel::PackageType::PlayerLevel;
  int PackageID = 0;
  MilestonePurchaseState PurchaseState = MilestonePurchaseState::CannotPurchase;
  // One state per milestone, without an ID; sorting or filtering either list on its own would pair
  // states with the wrong milestones.
  std::vector<RewardState> MilestoneStates;
  RECORD(PackageType, PackageID, PurchaseState, MilestoneStates)
};

using GetMilestoneStoreStatePackage = PlayerRequest;
struct GetMilestoneStoreStateResultPackage {
  // Nested like the definitions, groups outside and packages inside, but each state also names its
  // PackageType and PackageID, which are the surer way to match them.
  std::vector<std::vector<MilestoneStoreState>> States;
  RECORD(States)
};
using GetMilestoneStoreStateCommand =
    Command<"GetMilestoneStoreState", Server::App, GetMilestoneStoreStatePackage, GetMilestoneStoreStateResultPackage>;

// Succeed is 0 and Failed is 1, so the number must not be read as a truth value.
enum class MilestoneResult { Succeed, Failed };
ENUM_NAMES(MilestoneResult, Succeed, Failed)

struct PurchaseMilestonePackagePackage {
  std::string PlayerID;
  zandrel::PackageType PackageType = zandrel::PackageType::PlayerLevel;
  int PackageID = 0;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, PackageType, PackageID, Payload)
};
// Also the answer to ClaimMilestoneAward, so a change here affects both commands.
struct PurchaseMilestonePackageResultPackage {
  MilestoneResult Result = MilestoneResult::Succeed;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(Result, AppliedAwards)
};
using PurchaseMilestonePackageCommand = Command<"PurchaseMilestonePackage", Server::App,
                                                PurchaseMilestonePackagePackage, PurchaseMilestonePackageResultPackage>;

struct ClaimMilestoneAwardPackage {
  std::string PlayerID;
  zandrel::PackageType PackageType = zandrel::PackageType::PlayerLevel;
  int PackageID = 0;
  // A position, not the MilestoneID: a milestone with ID 30 that stands first is not claimed by
  // sending 30.
  int MilestoneIndex = 0;
  RECORD(PlayerID, PackageType, PackageID, MilestoneIndex)
};
using ClaimMilestoneAwardResultPackage = PurchaseMilestonePackageResultPackage;
using ClaimMilestoneAwardCommand =
    Command<"ClaimMilestoneAward", Server::App, ClaimMilestoneAwardPackage, ClaimMilestoneAwardResultPackage>;

}  // namespace zandrel
