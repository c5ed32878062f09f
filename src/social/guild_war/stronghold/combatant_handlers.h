// The members fighting at a stronghold: where each fights, asked first; watching one enters the battle.
#pragma once

#include <string>
#include <vector>

#include "battle/model/transit.h"
#include "battle/spectating/model/battle_states.h"
#include "battle/spectating/spectate_battle_facade.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "lobby/prepare_battle_observer.h"
#include "social/guild_war/stronghold/combatant_presenters.h"

namespace zandrel {

// Asks where the combatants fight, then lists them; watching one closes the war's screens and enters the battle.
class GuildWarCombatantsHandler {
 public:
  void SetUp() { presenter_->SetUp(); }
  void GetAllCombatantsBattleState(const std::vector<std::string>& combatantsTags, const EnterStrongholdData& data);
  void OpenPanel(const std::vector<std::string>& combatantsTags, const EnterStrongholdData& data) {
    GetAllCombatantsBattleState(combatantsTags, data);
  }
  void ClosePanel() { presenter_->Close(); }
  void RegisterOnStartSpectateBattle(Callback<> action) { onStartSpectateBattle_ = std::move(action); }

 private:
  Inject<GuildWarCombatantsPresenter> presenter_;
  Inject<GetPlayerBattleStatesParser> battleStates_;
  Inject<SpectateBattleObserver> spectate_;
  Inject<PrepareBattleObserver> prepareBattle_;
  Callback<> onStartSpectateBattle_;
};

}  // namespace zandrel
