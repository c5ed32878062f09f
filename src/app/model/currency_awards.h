// The award types that are currencies: the currency of each, and what flies into the lobby's counters for it.
#pragma once

#include "net/protocols/common/awards.h"

namespace zandrel {

// What can fly into a counter of the lobby.
enum class FlyingResourceType {
  Credit,
  Diamond,
  Flag,
  Trophy,
  Materia,
  Star,
  QuestPoint,
  HonorCoin,
  SkinCoin,
  EventCoin,
  Voucher,
  EvoCoin,
  EventCoin2,
  CountryEventCoin,
};
ENUM_NAMES(FlyingResourceType, Credit, Diamond, Flag, Trophy, Materia, Star, QuestPoint, HonorCoin, SkinCoin, EventCoin,
           Voucher, EvoCoin, EventCoin2, CountryEventCoin)

// A gain that flies into its counter, such as a claim's currencies into the lobby's bar.
struct FlyCurrencyRequest {
  FlyingResourceType Type = FlyingResourceType::Credit;
  int AddAmount = 0;
};

struct CurrencyRewardTypeChecker {
  static bool IsCurrencyReward(CommonAwardType type);
  static bool IsCurrencyReward(const AwardDefine& award) { return IsCurrencyReward(award.Type()); }
};

// What is no currency is logged and taken for credits. Paid diamonds are paid into, and fly as, diamonds.
struct CurrencyTypeConverter {
  static CurrencyType ConvertToCurrencyType(CommonAwardType type);
  static FlyingResourceType ConvertToFlyingResourceType(CommonAwardType type);
  static CommonAwardType ConvertToCommonAwardType(CurrencyType type);
};

}  // namespace zandrel
