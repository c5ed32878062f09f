// What a player receives, as every answer, table and local file describes it.
#pragma once

#include <vector>

#include "framework/records/record.h"
#include "net/protocols/common/currency.h"

namespace zandrel {

// What an award is.
enum class CommonAwardType {
  Credit = 0,
  Diamond = 1,
  Hero = 2,
  Chest = 3,
  AutoChest = 4,
  Emoticon = 5,
  ChestAccelerator = 6,
  Arcane = 7,
  DrawHero = 8,
  PokerSkin = 9,
  NormalHero = 10,
  RarityHero = 11,
  EpicHero = 12,
  LegendHero = 13,
  EventCoin = 14,
  AllNormalHero = 15,
  AllRarityHero = 16,
  AllEpicHero = 17,
  AllLegendHero = 18,
  Materia = 19,
  SkillBoardSkin = 20,
  HeroSkin = 21,
  SkinCoin = 22,
  HonorCoin = 23,
  PaidDiamond = 24,
  Voucher = 25,
  EvoCoin = 26,
  BattleIntroSkin = 27,
  EventCoin2 = 28,
  CountryEventCoin = 29,
};
ENUM_NAMES(CommonAwardType, Credit, Diamond, Hero, Chest, AutoChest, Emoticon, ChestAccelerator, Arcane, DrawHero,
           PokerSkin, NormalHero, RarityHero, EpicHero, LegendHero, EventCoin, AllNormalHero, AllRarityHero,
           AllEpicHero, AllLegendHero, Materia, SkillBoardSkin, HeroSkin, SkinCoin, HonorCoin, PaidDiamond, Voucher,
           EvoCoin, BattleIntroSkin, EventCoin2, CountryEventCoin)

// One award. `AwardItemID` names the hero, chest (a `ChestName` for `AutoChest`), emoticon, arcane or skin, and is 0
// where the type needs no item.
struct AwardDefine {
  int AwardType = 0;  // a CommonAwardType; see Type()
  int AwardItemID = 0;
  int AwardNumber = 0;     // seconds for a ChestAccelerator
  int ExchangeCredit = 0;  // credits granted in place of the item; 0 when the item itself was granted
  RECORD(AwardType, AwardItemID, AwardNumber, ExchangeCredit)

  CommonAwardType Type() const { return static_cast<CommonAwardType>(AwardType); }
};

// An award that is never exchanged for credits, and so travels without `ExchangeCredit`.
struct PlainAwardDefine {
  int AwardType = 0;  // a CommonAwardType
  int AwardItemID = 0;
  int AwardNumber = 0;
  RECORD(AwardType, AwardItemID, AwardNumber)
};

// An offer: a price and what it buys.
struct PackDefine {
  int ID = 0;
  GoodsPayment Payment;
  std::vector<AwardDefine> Awards;
  RECORD(ID, Payment, Awards)
};

// A group of awards that the server has granted. For `Chest` and `AutoChest`, `Awards` is the chest's content. Any
// other group is the one award `Awards[0]`, and the group's `AwardType` holds over that award's.
struct PurchasePackDefine {
  int SlotIndex = 0;  // the group's place among the display slots of its offer
  int ChestID = 0;    // of a chest group; a ChestName for AutoChest
  CommonAwardType AwardType = CommonAwardType::Credit;
  std::vector<AwardDefine> Awards;
  RECORD(SlotIndex, ChestID, AwardType, Awards)
};

// The awards of the ranks `StartRank` to `EndRank`, both included.
struct RankingAwardDefine {
  int StartRank = 0;
  int EndRank = 0;
  std::vector<AwardDefine> Awards;
  RECORD(StartRank, EndRank, Awards)
};

}  // namespace zandrel
