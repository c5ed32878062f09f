// The rules that the evolution store's screens ask: whether it is open, when its stock turns over, and what a sale
// pays.
#pragma once

#include <string>

#include "app/model/game_system_define.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"
#include "store/model/evolve_store_model.h"

namespace zandrel {

class GameDateTimeRegulator;
class GetArenaRankProtocolModel;
class GetPlayerAllHeroesInfoLocalModel;
class HeroLevelUpRegulator;
class TimeUnitParser;
struct SellSlotDefine;

class EvolveStoreParser {
 public:
  bool IsStoreUnlocked() const;
  bool IsOutOfDate() const;
  std::string GetTimerText() const;
  bool IsMaxLv(int heroId) const;
  // The hero can still take experience, and has not yet enough to reach its last level.
  bool CanGetExp(int heroId) const;
  static AwardDefine GetSellHero(const SellSlotDefine& define);
  AwardDefine GetSellHero(int index) const;
  AwardDefine GetSellHeroPrice(int index) const;

 private:
  Inject<EvolveStoreModel> model_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<GetGameSystemDefineProtocolModel> system_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<TimeUnitParser> units_;
};

}  // namespace zandrel
