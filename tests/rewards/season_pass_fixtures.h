// A season pass's road and a player's place on it, as the tests of its rules and of its panel set them.
#pragma once

#include "net/protocols/rewards/season_pass.h"

namespace zandrel {

struct SeasonPassStanding {
  int Tier = 0;
  int Level = 0;
  int OpenSlot = 0;
  int Normal = -1;
  int Ticket = -1;
  int Premium = 0;
  int PreviousGold = 0;
  int Exp = 0;

  SeasonPassInfo Info() const {
    return {.Level = Level,
            .CurrentEXP = Exp,
            .TicketLevel = Tier,
            .ClaimNormalSlot = Normal,
            .ClaimTicketSlot = Ticket,
            .PremiumAwardSlot = Premium,
            .PreviousCollectCurrency = {.AwardNumber = PreviousGold}};
  }
  GetCurrentSeasonPassInfoResultPackage Season() const { return {.OpenSlot = OpenSlot}; }
};

// Every level asks for 10 experience; every fifth free reward is a chest.
struct SeasonPassRoad {
  GetSeasonPassDefineResultPackage Rows;
  GetSeasonPassPremiumDefineResultPackage PremiumRows;

  SeasonPassRoad(int normal, int premium, bool overflow = false) {
    for (int level = 0; level < normal; ++level) {
      const bool isChest = level % 5 == 4;
      Rows.SeasonPassLevelDefines.push_back(
          {.Level = level,
           .RequiredEXP = 10,
           .NormalAwardType = static_cast<int>(isChest ? CommonAwardType::AutoChest : CommonAwardType::Credit),
           .NormalAwardID = isChest ? 1 : 0,
           .NormalAwardNum = isChest ? 1 : 100,
           .TicketAwardType = static_cast<int>(CommonAwardType::Diamond),
           .TicketAwardNum = 20,
           .UnlockLvPrice = 40});
    }
    for (int level = normal; level < normal + premium; ++level) {
      PremiumRows.PremiumDefines.push_back(
          {.Level = level, .RequiredExp = 10, .AwardType = CommonAwardType::Diamond, .AwardNum = 60});
    }
    PremiumRows.OverflowDefine.Enabled = overflow;
  }
};

}  // namespace zandrel
