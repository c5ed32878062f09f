/*
 * Works out which skins can be had now and are not yet owned, and puts the time left into words.
 */
#include "skins/model/skin_lookups.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"

namespace zandrel {

std::vector<SkinObtainWay> BattleSkinBuilder::GetInProgressNotOwnedSkinObtainWays() {
  skins_.ClassifyObtainWayDefines(*clock_);
  std::vector<SkinObtainWay> result;
  for (const SkinObtainWayDefine& define : skins_.InProgressDefines()) {
    // Works on a copy, so the model's periods keep the owned skins. The results are joined period
    // by period, and a skin offered in two periods is listed twice.
    std::vector<SkinObtainWay> ways = define.ObtainWays;
    for (const SkinInfo& owned : skins_.OwnedSkins()) {
      const auto way = std::ranges::find(ways, owned.SkinID, &SkinObtainWay::SkinID);
      if (way != ways.end()) ways.erase(way);
    }
    result.insert(result.end(), ways.begin(), ways.end());
  }
  return result;
}

std::string BattleSkinBuilder::GetReaminTime(std::string_view timeLimit) const {
  return timeUnits_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(timeLimit));
}

}  // namespace zandrel
