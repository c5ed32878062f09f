// The chests on sale: plain ones, hero-pool chests and the chests of one hero.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Sells three ranges of chests, each with a call that lists what is offered and a call that buys.
// Plain chests are bought by GoodsID, hero-pool chests by ChestID, and the chests of one hero by
// ChestID and a purchase mode. The entries of the last two ranges also carry the heroes and the
// odds. The first two purchases answer with shared award packages, while the third has its own
// result codes and reports the payment spent.
struct ChestStoreDefine {
  int GoodsID = 0;
  int AwardType = 0;         // a CommonAwardType
  int RequestArenaRank = 0;  // the arena rank from which it is offered
  int PaymentType = 0;       // a CurrencyType
  float Price = 0.0f;
  RECORD(GoodsID, AwardType, RequestArenaRank, PaymentType, Price)
};

using GetChestStorePackage = PlayerRequest;
struct GetChestStoreResultPackage {
  std::string PlayerID;
  std::vector<ChestStoreDefine> Defines;
  RECORD(PlayerID, Defines)
};
using GetChestStoreCommand = Command<"GetChestStore", Server::App, GetChestStorePackage, GetChestStoreResultPackage>;

// Only the goods id is sent. The price and currency stay in the ChestStoreDefine that has the same
// GoodsID.
struct PurchaseChestGoodsPackage {
  std::string PlayerID;
  int GoodsID = 0;
  RECORD(PlayerID, GoodsID)
};
using PurchaseChestGoodsResultPackage = PlayerAppliedAwardsAnswer;
using PurchaseChestGoodsCommand =
    Command<"PurchaseChestGoods", Server::App, PurchaseChestGoodsPackage, PurchaseChestGoodsResultPackage>;

// The range of credits in a chest.
struct CreditPoolAward {
  // The struct holds the two bounds as they come and doesn't put them in order.
  int Min = 0;
  int Max = 0;
  RECORD(Min, Max)
};

// Both a SlotID and a ChestID are here, and they aren't interchangeable: the purchase goes by
// ChestID.
struct HeroPoolChestStoreDefine {
  int SlotID = 0;
  int ChestID = 0;
  int RequestArenaRank = 0;
  int PaymentType = 0;  // a CurrencyType
  float Price = 0.0f;
  std::vector<int> Heroes;
  // A number of its own, not the size of Heroes.
  int HeroNum = 0;
  std::vector<float> HeroProb;  // by HeroRarity: common, rare, epic, legendary
  CreditPoolAward CreditProb;
  float ArcaneProb = 0.0f;
  RECORD(SlotID, ChestID, RequestArenaRank, PaymentType, Price, Heroes, HeroNum, HeroProb, CreditProb, ArcaneProb)
};

using GetHeroPoolChestStorePackage = PlayerRequest;
struct GetHeroPoolChestStoreResultPackage {
  std::vector<HeroPoolChestStoreDefine> Defines;
  RECORD(Defines)
};
using GetHeroPoolChestStoreCommand =
    Command<"GetHeroPoolChestStore", Server::App, GetHeroPoolChestStorePackage, GetHeroPoolChestStoreResultPackage>;

struct PurchaseHeroPoolChestGoodsPackage {
  std::string PlayerID;
  int ChestID = 0;
  RECORD(PlayerID, ChestID)
};
using PurchaseHeroPoolChestGoodsResultPackage = AppliedAwardsAnswer;
using PurchaseHeroPoolChestGoodsCommand =
    Command<"PurchaseHeroPoolChestGoods", Server::App, PurchaseHeroPoolChestGoodsPackage,
            PurchaseHeroPoolChestGoodsResultPackage>;

// Close to HeroPoolChestStoreDefine, but it has no SlotID, and a GoodsPayment takes the place of
// the separate PaymentType and Price. Code that reads a price from one can't be used unchanged on
// the other.
struct SpecificChestDefine {
  int ChestID = 0;
  int RequestArenaRank = 0;
  GoodsPayment Payment;
  std::vector<int> Heroes;
  int HeroNum = 0;
  std::vector<float> HeroProb;
  CreditPoolAward CreditProb;
  float ArcaneProb = 0.0f;
  RECORD(ChestID, RequestArenaRank, Payment, Heroes, HeroNum, HeroProb, CreditProb, ArcaneProb)
};

// Adds the end time around the chest's definition, so SpecificChestDefine itself says nothing
// about when the offer ends.
struct SpecificChestItemDefine {
  SpecificChestDefine ChestDefine;
  std::string EndTime;
  RECORD(ChestDefine, EndTime)
};

using GetSpecificHeroChestStorePackage = PlayerRequest;
struct GetSpecificHeroChestStoreResultPackage {
  std::vector<SpecificChestItemDefine> Defines;
  RECORD(Defines)
};
using GetSpecificHeroChestStoreCommand =
    Command<"GetSpecificHeroChestStore", Server::App, GetSpecificHeroChestStorePackage,
            GetSpecificHeroChestStoreResultPackage>;

// The values are implicit: One is 0 and Ten is 1. Converting the mode to an integer therefore
// doesn't give the number of chests; Ten would give 1, not 10.
enum class PurchaseSpecificHeroChestMode { One, Ten };
ENUM_NAMES(PurchaseSpecificHeroChestMode, One, Ten)

enum class PurchaseSpecificHeroChestResult {
  // Zero is the single success and the failures run from -1 down to -4, so comparing with Success
  // is enough to tell a refusal.
  Success = 0,
  NotInSchedule = -1,
  LoadPlayerDataFailed = -2,
  CreditIsNotSufficient = -3,
  Unknown = -4,
};
// Repeats the enumerators in the enum's order; a new result has to be added in both places to keep
// the two lists equal.
ENUM_NAMES(PurchaseSpecificHeroChestResult, Success, NotInSchedule, LoadPlayerDataFailed, CreditIsNotSufficient,
           Unknown)

struct PurchaseSpecificHeroChestPackage {
  std::string PlayerID;
  int ChestID = 0;
  // Starts as One, so a purchase of ten has to be asked for explicitly.
  PurchaseSpecificHeroChestMode PurchaseMode = PurchaseSpecificHeroChestMode::One;
  RECORD(PlayerID, ChestID, PurchaseMode)
};
struct PurchaseSpecificHeroChestResultPackage {
  // Starts as Success, so whatever builds a refusal must set this; an answer left at its defaults
  // reads as a purchase that went through with no awards.
  PurchaseSpecificHeroChestResult Result = PurchaseSpecificHeroChestResult::Success;
  // The same type as the Payment in SpecificChestDefine, so the amount spent can be set beside the
  // listed price.
  GoodsPayment SpendPayment;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(Result, SpendPayment, AppliedAwards)
};
using PurchaseSpecificHeroChestCommand =
    Command<"PurchaseSpecificHeroChest", Server::App, PurchaseSpecificHeroChestPackage,
            PurchaseSpecificHeroChestResultPackage>;

}  // namespace zandrel
