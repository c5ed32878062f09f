// A stronghold's monster army.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/stronghold/monster_army_views.h"

namespace zandrel {

// Holds the hero and arcane actions itself, because the view reports a click without the plain id
// and level that they take.
class GuildWarMonsterArmyInfoPresenter {
 public:
  void OpenPanel(int areaId, int strongholdId);
  void ClosePanel() { view_->Hide(); }
  void RegisterOnCloseButtonClick(Callback<> action) { view_->RegisterOnCloseButtonClick(std::move(action)); }
  // The action takes the hero's id, then its level.
  void RegisterOnMonsterArmyDetailButtonClick(Callback<int, int> action) { onHero_ = std::move(action); }
  // The action takes the arcane's id, then its level. It is read at the click, so it may be
  // registered after opening.
  void RegisterOnArcaneDetailButtonClick(Callback<ArcaneIDType, int> action) { onArcane_ = std::move(action); }

 private:
  Inject<GuildWarMonsterArmyInfoView> view_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<int, int> onHero_;
  Callback<ArcaneIDType, int> onArcane_;
};

}  // namespace zandrel
