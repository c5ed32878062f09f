#include "battle/result/screen_handlers.h"

#include "battle/model/battle_entry.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/room/stage/battle_background.h"
#include "battle/room/surrender/surrender_button.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

void RoundBattleResultStartProcessHandler::Initialize() {
  // TODO(battle/hud): PlayerBuffGroup::Initialize
}

void RoundBattleResultStartProcessHandler::StartProcess() {
  background_->Show();
  // TODO(battle/hud): show the player's panel, then the opponent's; show the emoticon button except in training
  surrenderButtons_->ShowOutsideButtonAfterCheckRoomType();
}

void RoundBattleResultStartProcessHandler::ForceQuit() {
  // TODO(battle/hud): PlayerInfoGroup::ForceQuit
}

void RoundBattleNetworkRecoveryHandler::StartNetworkRecovery() {
  // TODO(battle/hud): for both panels: the game-start state; then the server's values; then
  // RecordPlayerInfoToBattleResultInfoData
}

void RoundBattleResultBGMHandler::PlayRoundBattleResultBGM() {
  if (battle_->CheckIsGuildWarMode()) {
    const BattleStrongholdState& stronghold = playerInfo_->StrongholdState();
    const bool isBoss = modes_->IsLegendaryStronghold(stronghold.AreaID, stronghold.StrongholdID);
    music_->PlayBGM(isBoss ? BGMClip::GuildWarBossBattle : BGMClip::GuildWarNormalBattle);
  } else {
    music_->PlayBGM(rounds_->IsRoundBattleResultLastRound() ? BGMClip::FinalRoundBattle : BGMClip::RoundBattle);
  }
}

}  // namespace zandrel
