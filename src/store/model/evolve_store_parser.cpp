/*
 * Answers the screens' questions afresh from the models and the server clock at each call, keeping
 * no result. Sales are asked for by index, which is the position in the model's list of sell
 * defines.
 */
#include "store/model/evolve_store_parser.h"

#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "app/model/game_system_define.h"
#include "app/model/time_unit_parser.h"
#include "heroes/model/hero_levels.h"
#include "heroes/model/player_heroes.h"
#include "store/model/evolve_store_model.h"

namespace zandrel {

// The required rank itself is enough: with a requirement of 6, rank 6 is in and rank 5 is not.
bool EvolveStoreParser::IsStoreUnlocked() const {
  return arena_->GetRank() >= system_->GetPackage().Defines.StoreDefine.EvolveStoreOpenArenaRank;
}

// The reset moment itself already counts as out of date.
bool EvolveStoreParser::IsOutOfDate() const { return clock_->GetAccuracyServerTime() >= model_->GetResetTime(); }

std::string EvolveStoreParser::GetTimerText() const {
  return units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(model_->GetResetTime()));
}

bool EvolveStoreParser::IsMaxLv(int heroId) const {
  return heroes_->GetHeroStateById(heroId).Lv == system_->GetHeroDefine().MaxHeroLevel;
}

bool EvolveStoreParser::CanGetExp(int heroId) const {
  return levels_->GetHeroExpState(heroId) == HeroExpState::NotEnoughExpToMaxLevel;
}

AwardDefine EvolveStoreParser::GetSellHero(const SellSlotDefine& define) {
  return {.AwardType = static_cast<int>(CommonAwardType::Hero),
          .AwardItemID = define.HeroID,
          .AwardNumber = define.HeroAmount};
}

AwardDefine EvolveStoreParser::GetSellHero(int index) const { return GetSellHero(At(model_->GetSellDefines(), index)); }

AwardDefine EvolveStoreParser::GetSellHeroPrice(int index) const {
  // Copied, because the list it comes from is a temporary that ends with this statement.
  const SellSlotDefine define = At(model_->GetSellDefines(), index);
  // The price follows the level of the player's own hero: with a last level of 15, level 14 gets
  // NotMaxLvPrice and level 15 gets MaxLvPrice.
  return IsMaxLv(define.HeroID) ? define.MaxLvPrice : define.NotMaxLvPrice;
}

}  // namespace zandrel
