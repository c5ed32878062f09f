// Where in the game an item can be obtained.
#pragma once

#include "framework/records/enum_names.h"

namespace zandrel {

// The numbers are written out, so a new way can be added at the end without moving the others. A
// zero-initialized value is `None`.
enum class ObtainWayType {
  None = 0,
  ToSeasonPass = 1,
  ToStore = 2,
  ToCoinCollectionEvent = 3,
  ToPokingLottery = 4,
  ToSeasonBattleRanking = 5,
  ToEventQuest = 6,
  ToTieredTopUp = 7,
  ToLittleMary = 8,
  ToEventStore = 9,
  ToAILiveStreaming = 10,
  ToBetWheel = 11,
};
// A new way has to be listed here too.
ENUM_NAMES(ObtainWayType, None, ToSeasonPass, ToStore, ToCoinCollectionEvent, ToPokingLottery, ToSeasonBattleRanking,
           ToEventQuest, ToTieredTopUp, ToLittleMary, ToEventStore, ToAILiveStreaming, ToBetWheel)

}  // namespace zandrel
