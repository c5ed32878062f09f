// The rewards for spending real money: the first purchase, the running total, and tiered events.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// A hero that the first purchase lets the player choose.
struct HeroDefine {
  // Separate from `HeroID`. Both are plain ints, so the compiler does not notice when one is
  // passed where the other is wanted.
  int ID = 0;
  int HeroID = 0;
  int Amount = 0;
  RECORD(ID, HeroID, Amount)
};

using GetFirstPurchaseRewardDefinePackage = PlayerRequest;
// There is no `Result` here, so an empty `HeroList` is the only sign in the answer itself that
// there is nothing to choose.
struct GetFirstPurchaseRewardDefineResultPackage {
  std::vector<HeroDefine> HeroList;
  RECORD(HeroList)
};
using GetFirstPurchaseRewardDefineCommand =
    Command<"GetFirstPurchaseRewardDefine", Server::App, GetFirstPurchaseRewardDefinePackage,
            GetFirstPurchaseRewardDefineResultPackage>;

using GetFirstPurchaseStatePackage = PlayerRequest;
struct GetFirstPurchaseStateResultPackage {
  // Not a `TopUpClaimResult`: those codes belong to the claims, and the same number here must not
  // be read through them.
  int State = 0;
  RECORD(State)
};
using GetFirstPurchaseStateCommand =
    Command<"GetFirstPurchaseState", Server::App, GetFirstPurchaseStatePackage, GetFirstPurchaseStateResultPackage>;

// The `Result` of the first purchase's and the accumulated top-ups' claims.
struct TopUpClaimResult {
  // No code in this set is 0, so a `Result` left at zero cannot be mistaken for one of these
  // refusals.
  static constexpr int kNoSuchSlot = 1;
  static constexpr int kNotClaimable = 2;
  static constexpr int kNotReached = 3;
};
using ClaimFirstPurchaseRewardPackage = SlotRequest;
using ClaimFirstPurchaseRewardResultPackage = AppliedAwardsAnswer;
using ClaimFirstPurchaseRewardCommand = Command<"ClaimFirstPurchaseReward", Server::App,
                                                ClaimFirstPurchaseRewardPackage, ClaimFirstPurchaseRewardResultPackage>;

// One step of the running total: the amount at which it can be claimed, and the awards it gives.
struct ChargeCashDefine {
  int ClaimCashPrice = 0;
  std::vector<AwardDefine> AwardDefines;
  RECORD(ClaimCashPrice, AwardDefines)
};

using GetChargeCashDefinePackage = PlayerRequest;
struct GetChargeCashDefineResultPackage {
  std::vector<ChargeCashDefine> ChargeCashDefines;
  RECORD(ChargeCashDefines)
};
using GetChargeCashDefineCommand =
    Command<"GetChargeCashDefine", Server::App, GetChargeCashDefinePackage, GetChargeCashDefineResultPackage>;

using GetChargeCashInfoPackage = PlayerRequest;
struct GetChargeCashInfoResultPackage {
  std::string EndTime;
  // Kept apart from `ChargeAmount`, so that an amount of 0 need not be read as a player who has
  // never paid. The default is false, so an unfilled answer does not claim that either.
  bool NeverCharged = false;
  int ChargeAmount = 0;
  // The claim is a plain `PlayerRequest` and has no field of its own for a step, so the position
  // is kept by the server. The claim's answer returns a `ClaimIndex` with which to refresh this
  // one.
  int ClaimIndex = 0;
  RECORD(EndTime, NeverCharged, ChargeAmount, ClaimIndex)
};
using GetChargeCashInfoCommand =
    Command<"GetChargeCashInfo", Server::App, GetChargeCashInfoPackage, GetChargeCashInfoResultPackage>;

using ClaimChargeCashMailPackage = PlayerRequest;
// Unlike the first purchase's claim, this answer lists no awards, so a caller cannot show them
// from here; the command's name has them going by mail.
struct ClaimChargeCashMailResultPackage {
  int Result = 0;
  int ClaimIndex = 0;
  RECORD(Result, ClaimIndex)
};
using ClaimChargeCashMailCommand =
    Command<"ClaimChargeCashMail", Server::App, ClaimChargeCashMailPackage, ClaimChargeCashMailResultPackage>;

// Find a tier by its `Tier` number rather than its place in the list, since nothing here fixes the
// order.
struct TopUpEventTier {
  int Tier = 0;
  PackDefine GiftPack;
  RECORD(Tier, GiftPack)
};

// `EventID` is what the state and purchase requests send back. The definitions come as a list, so
// a client must allow for several events at once.
struct TieredTopUpEventDefine {
  int EventID = 0;
  std::string StartTime;
  std::string CloseTime;
  std::string TitleUrl;
  std::vector<TopUpEventTier> Tiers;
  RECORD(EventID, StartTime, CloseTime, TitleUrl, Tiers)
};

using GetTieredTopUpEventDefinePackage = PlayerRequest;
struct GetTieredTopUpEventDefineResultPackage {
  std::vector<TieredTopUpEventDefine> Defines;
  RECORD(Defines)
};
using GetTieredTopUpEventDefineCommand =
    Command<"GetTieredTopUpEventDefine", Server::App, GetTieredTopUpEventDefinePackage,
            GetTieredTopUpEventDefineResultPackage>;

// Asks about one event at a time, so a client that shows several needs a call for each.
struct GetPlayerTieredTopUpStatePackage {
  std::string PlayerID;
  int EventID = 0;
  RECORD(PlayerID, EventID)
};
struct GetPlayerTieredTopUpStateResultPackage {
  int Result = 0;
  // Read `Result` first: 0 is also what this holds when nothing has been filled in.
  int Tier = 0;
  RECORD(Result, Tier)
};
using GetPlayerTieredTopUpStateCommand =
    Command<"GetPlayerTieredTopUpState", Server::App, GetPlayerTieredTopUpStatePackage,
            GetPlayerTieredTopUpStateResultPackage>;

// Event and tier together choose the pack, because two events can use the same tier number.
struct PurchaseTieredTopUpGiftPackPackage {
  std::string PlayerID;
  int EventID = 0;
  int Tier = 0;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, EventID, Tier, Payload)
};
struct PurchaseTieredTopUpGiftPackResultPackage {
  int Result = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  // Comes back with the awards, so the client can update the tier it had from
  // `GetPlayerTieredTopUpState` without another call.
  int CurrentTier = 0;
  RECORD(Result, AppliedAwards, CurrentTier)
};
using PurchaseTieredTopUpGiftPackCommand =
    Command<"PurchaseTieredTopUpGiftPack", Server::App, PurchaseTieredTopUpGiftPackPackage,
            PurchaseTieredTopUpGiftPackResultPackage>;

}  // namespace zandrel
