// A stronghold's monster army, with the detail of each hero and arcane.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "heroes/hero_card_detail_observer.h"
#include "social/guild_war/stronghold/monster_army_presenters.h"

namespace zandrel {

class GuildWarMonsterArmyInfoHandler {
 public:
  void OpenPanel(int areaId, int strongholdId);
  void ClosePanel() { presenter_->ClosePanel(); }
  void RegisterOnArcaneDetailButtonClick(Callback<ArcaneIDType, int> action) {
    presenter_->RegisterOnArcaneDetailButtonClick(std::move(action));
  }

 private:
  Inject<GuildWarMonsterArmyInfoPresenter> presenter_;
  Inject<HeroCardDetailObserver> heroDetail_;
};

}  // namespace zandrel
