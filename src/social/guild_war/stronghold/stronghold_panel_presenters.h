// The panels that a stronghold's screen opens: the members fighting there, its monster army and its runes.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/stronghold/combatant_views.h"
#include "social/guild_war/stronghold/monster_army_views.h"
#include "social/guild_war/stronghold/rune_list_views.h"

namespace zandrel {

// Each presenter joins one view to the models that feed it. Opening reads the models, fills the
// view and shows it; closing hides it, and the combatants' presenter clears its slots as well.
// Clicks travel back through callbacks: the combatants' go straight to the view, while the army's
// detail clicks are stored here and called from lambdas made on opening.
class RunesParser;

class GuildWarCombatantsPresenter {
 public:
  void SetUp();
  // Sets only the cards and their button labels; the panel's other texts come from SetUp.
  void Open(const std::vector<std::string>& combatantsTags);
  void Close();
  void RegisterOnSpectateButtonClick(Callback<const std::string&> action) {
    view_->RegisterOnSpectateButtonClick(std::move(action));
  }
  void RegisterOnClickExit(Callback<> action) { view_->RegisterOnClickExit(std::move(action)); }

 private:
  Inject<GuildWarCombatantsView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Inject<HeroSkinParser> skins_;
};

// Needs no SetUp, as its title is set on each OpenPanel.
class GuildWarMonsterArmyInfoPresenter {
 public:
  void OpenPanel(int areaId, int strongholdId);
  void ClosePanel() { view_->Hide(); }
  void RegisterOnCloseButtonClick(Callback<> action) { view_->RegisterOnCloseButtonClick(std::move(action)); }
  void RegisterOnMonsterArmyDetailButtonClick(Callback<int, int> action) { onHero_ = std::move(action); }
  void RegisterOnArcaneDetailButtonClick(Callback<ArcaneIDType, int> action) { onArcane_ = std::move(action); }

 private:
  Inject<GuildWarMonsterArmyInfoView> view_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<LocalizationTextDefineModel> texts_;
  // Receives the HeroID and then the HeroLevel of the clicked entry.
  Callback<int, int> onHero_;
  // Receives the ArcaneID and ArcaneLevel of the army last opened.
  Callback<ArcaneIDType, int> onArcane_;
};

class StrongholdRuneListPresenter {
 public:
  void SetUp();
  void OpenPanel(int areaId, int strongholdId);
  void ClosePanel() { view_->Hide(); }

 private:
  Inject<StrongholdRuneListView> view_;
  Inject<RunesParser> runes_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> defines_;
};

}  // namespace zandrel
