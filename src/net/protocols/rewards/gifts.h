// Gifts from the server, and gift-card codes.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Carries the calls that list a player's gifts, claim one of them, and exchange a gift-card code.
// Each listed gift brings its own `AuthCode`, which the claim sends back, so the list has to be
// fetched before a gift can be claimed; `GiftID` takes no part in that.
struct GiftInfo {
  std::string AuthCode;
  int GiftID = 0;
  std::string Title;
  std::vector<AwardDefine> Content;
  std::string InsertTime;
  RECORD(AuthCode, GiftID, Title, Content, InsertTime)
};

using GetGiftBoxInfoPackage = LocalizedRequest;
struct GetGiftBoxInfoResultPackage {
  // Sent beside the list, not derived from it, so check `GiftList` itself before taking its first
  // entry.
  bool HasGift = false;
  std::vector<GiftInfo> GiftList;
  RECORD(HasGift, GiftList)
};
using GetGiftBoxInfoCommand =
    Command<"GetGiftBoxInfo", Server::App, GetGiftBoxInfoPackage, GetGiftBoxInfoResultPackage, Lane::NoResponse>;

struct ClaimGiftPackage {
  std::string PlayerID;
  std::string AuthCode;  // from the GiftInfo
  RECORD(PlayerID, AuthCode)
};
using ClaimGiftResultPackage = AppliedAwardsAnswer;
using ClaimGiftCommand = Command<"ClaimGift", Server::App, ClaimGiftPackage, ClaimGiftResultPackage>;

struct ExchangeGiftCardPackage {
  std::string PlayerID;
  std::string Code;
  RECORD(PlayerID, Code)
};
struct ExchangeGiftCardResultPackage {
  std::string PlayerID;
  // Named like the request's field, so an answer can be matched to the code that was entered.
  std::string Code;
  int Result = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(PlayerID, Code, Result, AppliedAwards)
};
using ExchangeGiftCardCommand =
    Command<"ExchangeGiftCard", Server::App, ExchangeGiftCardPackage, ExchangeGiftCardResultPackage>;

}  // namespace zandrel
