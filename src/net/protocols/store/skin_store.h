// The skins on sale.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// A new type goes into this list and into the `ENUM_NAMES` list below, which holds the same names
// in the same order.
enum class SkinStoreType { None, HeroSkin, Emoticon, PokerSkin, SkillBoard };
ENUM_NAMES(SkinStoreType, None, HeroSkin, Emoticon, PokerSkin, SkillBoard)

struct SkinStoreDefine {
  int GroupID = 0;
  int SlotID = 0;
  int SkinGoodsID = 0;
  SkinStoreType SkinType = SkinStoreType::None;
  int ObjectID = 0;  // the hero of a hero skin
  int SkinID = 0;
  GoodsPayment Payment;
  RECORD(GroupID, SlotID, SkinGoodsID, SkinType, ObjectID, SkinID, Payment)
};

struct SkinStoreTimeLimitedGroup {
  int GroupID = 0;
  std::string ExpiredTime;
  RECORD(GroupID, ExpiredTime)
};

using GetSkinStoreDefinePackage = PlayerRequest;
// The two lists share only `GroupID`, which ties a skin to its group's expiry: defines with
// `GroupID` 3 go with the `ExpiredTime` of the entry whose `GroupID` is 3.
struct GetSkinStoreDefineResultPackage {
  std::vector<SkinStoreDefine> Defines;
  std::vector<SkinStoreTimeLimitedGroup> TimeLimitedGroups;
  RECORD(Defines, TimeLimitedGroups)
};
using GetSkinStoreDefineCommand =
    Command<"GetSkinStoreDefine", Server::App, GetSkinStoreDefinePackage, GetSkinStoreDefineResultPackage>;

// Names the goods by `SkinType` and `SkinGoodsID`, as a `SkinStoreDefine` does. It carries no
// `SkinID` or price, so code that needs either from a purchase looks up the define.
struct PurchaseSkinPackage {
  std::string PlayerID;
  SkinStoreType SkinType = SkinStoreType::None;
  int SkinGoodsID = 0;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, SkinType, SkinGoodsID, Payload)
};
using PurchaseSkinResultPackage = AppliedAwardsAnswer;
using PurchaseSkinCommand = Command<"PurchaseSkin", Server::App, PurchaseSkinPackage, PurchaseSkinResultPackage>;

}  // namespace zandrel
