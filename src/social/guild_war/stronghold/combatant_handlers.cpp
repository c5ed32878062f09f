/*
 * Lists a stronghold's combatants only once the answer about their battles has come, so a watch
 * click can look up the room and player index by tag. The click closes the list and runs the start
 * callback before entering the battle.
 */
#include "social/guild_war/stronghold/combatant_handlers.h"

namespace zandrel {

void GuildWarCombatantsHandler::GetAllCombatantsBattleState(const std::vector<std::string>& combatantsTags,
                                                            const EnterStrongholdData& data) {
  // Tags and data are captured by value, since the caller's references may be gone when the answer
  // arrives.
  spectate_->RegisterOnReceiveSpectateBattleInfo([this, combatantsTags, data] {
    presenter_->RegisterOnSpectateButtonClick([this, data](const std::string& playerTag) {
      presenter_->Close();
      onStartSpectateBattle_();
      const PlayerBattleStateInfo state = battleStates_->GetPlayerBattleStateInfo(playerTag);
      prepareBattle_->StartSpectateGuildWarBattle(state.RoomID, state.PlayerIndex, data);
    });
    presenter_->RegisterOnClickExit([this] { ClosePanel(); });
    presenter_->Open(combatantsTags);
  });
  spectate_->GetSpectateBattleInfos({.CanJoinGuild = false, .PlayerTags = combatantsTags});
}

}  // namespace zandrel
