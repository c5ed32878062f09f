// The season pass: its tracks, the player's place on them, purchases and claims.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The player's place in this season's pass. Each `...Slot` is the level of the last award claimed on its track.
struct SeasonPassInfo {
  int Level = 0;  // from 0; shown as Level + 1
  int CurrentEXP = 0;
  int TicketLevel = 0;  // the tier of the ticket held
  // Counts as `Level` does, from 0: a value of 4 stands for the level shown as 5. The free, ticket
  // and premium tracks each have a slot of their own, so a claim on one says nothing about the
  // others.
  int ClaimNormalSlot = 0;
  int ClaimTicketSlot = 0;
  int PremiumAwardSlot = 0;
  AwardDefine CurrentCollectCurrency;
  AwardDefine PreviousCollectCurrency;
  RECORD(Level, CurrentEXP, TicketLevel, ClaimNormalSlot, ClaimTicketSlot, PremiumAwardSlot, CurrentCollectCurrency,
         PreviousCollectCurrency)
};

// One level with the awards of the free and ticket tracks side by side. Each award is spread over
// a type, an ID and a number, and the type is a plain int that has to be converted before it is
// used as a `CommonAwardType`.
struct SeasonPassLevel {
  int Level = 0;
  // Spelt `RequiredExp` in `SeasonPassPremiumLevel`, so code that reads this field by name cannot
  // serve both records.
  int RequiredEXP = 0;
  int NormalAwardType = 0;  // a CommonAwardType
  int NormalAwardID = 0;
  int NormalAwardNum = 0;
  int TicketAwardType = 0;  // a CommonAwardType
  int TicketAwardID = 0;
  int TicketAwardNum = 0;
  int UnlockLvPrice = 0;  // diamonds
  RECORD(Level, RequiredEXP, NormalAwardType, NormalAwardID, NormalAwardNum, TicketAwardType, TicketAwardID,
         TicketAwardNum, UnlockLvPrice)
};

using GetSeasonPassDefinePackage = PlayerRequest;
struct GetSeasonPassDefineResultPackage {
  std::vector<SeasonPassLevel> SeasonPassLevelDefines;
  RECORD(SeasonPassLevelDefines)
};
using GetSeasonPassDefineCommand =
    Command<"GetSeasonPassDefine", Server::App, GetSeasonPassDefinePackage, GetSeasonPassDefineResultPackage>;

// Premium levels have a single award and come from their own call, so do not look them up among
// the `SeasonPassLevel` rows.
struct SeasonPassPremiumLevel {
  int Level = 0;
  int RequiredExp = 0;
  // The enum itself here, unlike the ints of `SeasonPassLevel`. The default is a real award type,
  // so an unfilled row reads as a credit award with `AwardNum` 0.
  CommonAwardType AwardType = CommonAwardType::Credit;
  int AwardID = 0;
  int AwardNum = 0;
  int UnlockLvPrice = 0;  // diamonds
  RECORD(Level, RequiredExp, AwardType, AwardID, AwardNum, UnlockLvPrice)
};

// How experience beyond the top level turns into currency.
struct OverflowDefine {
  // Defaults to 0, so code that divides by it has to check the value first.
  int AmountOfOneSetExp = 0;
  AwardDefine AmountOfOneSetCurrency;
  int AmountOfLimitCurrency = 0;
  // False by default, so a definition that was never filled in leaves the conversion off.
  bool Enabled = false;
  RECORD(AmountOfOneSetExp, AmountOfOneSetCurrency, AmountOfLimitCurrency, Enabled)
};

using GetSeasonPassPremiumDefinePackage = PlayerRequest;
struct GetSeasonPassPremiumDefineResultPackage {
  std::vector<SeasonPassPremiumLevel> PremiumDefines;
  // Qualified because the member has the same name as its type.
  zandrel::OverflowDefine OverflowDefine;
  RECORD(PremiumDefines, OverflowDefine)
};
using GetSeasonPassPremiumDefineCommand =
    Command<"GetSeasonPassPremiumDefine", Server::App, GetSeasonPassPremiumDefinePackage,
            GetSeasonPassPremiumDefineResultPackage>;

using GetSeasonPassInfoPackage = PlayerRequest;
using GetSeasonPassInfoResultPackage = SeasonPassInfo;
using GetSeasonPassInfoCommand =
    Command<"Player/GetSeasonPassInfo", Server::App, GetSeasonPassInfoPackage, GetSeasonPassInfoResultPackage>;

using GetCurrentSeasonPassInfoPackage = PlayerRequest;
// Holds the day, open slot and dates of the season. The player's levels and claims are in the
// answer of `GetSeasonPassInfo`, whose name differs by just one word.
struct GetCurrentSeasonPassInfoResultPackage {
  int PassingDay = 0;
  int OpenSlot = 0;
  std::string NextOpenDate;
  std::string NextSeasonDate;
  RECORD(PassingDay, OpenSlot, NextOpenDate, NextSeasonDate)
};
using GetCurrentSeasonPassInfoCommand = Command<"GetCurrentSeasonPassInfo", Server::App,
                                                GetCurrentSeasonPassInfoPackage, GetCurrentSeasonPassInfoResultPackage>;

struct PurchasePassTicketPackage {
  std::string PlayerID;
  // On the same scale as `SeasonPassInfo::TicketLevel`, so the two can be compared to see whether
  // the player holds the tier already.
  int TicketTier = 0;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, TicketTier, Payload)
};
// The vouchers paid back for a tier held already are among the applied awards.
using PurchasePassTicketResultPackage = PlayerAppliedAwardsAnswer;
using PurchasePassTicketCommand =
    Command<"Player/PurchasePassTicket", Server::App, PurchasePassTicketPackage, PurchasePassTicketResultPackage>;

// Buys one level with diamonds.
using PurchasePassLevelPackage = PlayerRequest;
// The request has no field of its own for a level or a price, so the `UnlockLvPrice` a client
// shows is not sent along with the purchase.
struct PurchasePassLevelResult {
  static constexpr int kNotEnoughDiamonds = 2;
};
using PurchasePassLevelResultPackage = PlayerResultAnswer;  // `PurchasePassLevelResult`
using PurchasePassLevelCommand =
    Command<"Player/PurchasePassLevel", Server::App, PurchasePassLevelPackage, PurchasePassLevelResultPackage>;

// Serves both tracks of `SeasonPassLevel`, so a wrong `IsTicketAward` asks for the other track's
// award at the same slot. Premium awards have their own request.
struct ClaimPassAwardPackage {
  std::string PlayerID;
  bool IsTicketAward = false;  // the ticket track, not the free one
  int ClaimSlot = 0;
  RECORD(PlayerID, IsTicketAward, ClaimSlot)
};
struct ClaimPassAwardResultPackage {
  std::string PlayerID;
  std::vector<PurchasePackDefine> AppliedAwards;
  // Check this rather than whether `AppliedAwards` is empty, as the list gives no reason for a
  // refusal.
  int Result = 0;
  RECORD(PlayerID, AppliedAwards, Result)
};
using ClaimPassAwardCommand =
    Command<"Player/ClaimPassAward", Server::App, ClaimPassAwardPackage, ClaimPassAwardResultPackage>;

// Needs no flag for the track, since the command itself stands for the premium one, whose progress
// is in `PremiumAwardSlot`.
struct ClaimPremiumPassAwardPackage {
  std::string PlayerID;
  int ClaimSlot = 0;
  RECORD(PlayerID, ClaimSlot)
};
using ClaimPremiumPassAwardResultPackage = PlayerAppliedAwardsAnswer;
using ClaimPremiumPassAwardCommand = Command<"Player/ClaimPremiumPassAward", Server::App, ClaimPremiumPassAwardPackage,
                                             ClaimPremiumPassAwardResultPackage>;

using ClaimSeasonPassOverflowCurrencyPackage = PlayerRequest;
// Keeps a failure to load the player's data apart from having nothing to claim, which a bare award
// list could not do. The 2 here is unrelated to the 2 of `PurchasePassLevelResult`.
struct ClaimSeasonPassOverflowCurrencyResult {
  static constexpr int kLoadPlayerDataFail = 1;
  static constexpr int kNothingToClaim = 2;
};
using ClaimSeasonPassOverflowCurrencyResultPackage = AwardsAnswer;  // `ClaimSeasonPassOverflowCurrencyResult`
using ClaimSeasonPassOverflowCurrencyCommand =
    Command<"Player/ClaimSeasonPassOverflowCurrency", Server::App, ClaimSeasonPassOverflowCurrencyPackage,
            ClaimSeasonPassOverflowCurrencyResultPackage>;

}  // namespace zandrel
