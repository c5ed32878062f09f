/*
 * Prepares what surrounds a replay's phases. The facade calls the start handler before the first
 * phase, the recovery handler before it restarts a replay after a resume, and the music handler
 * when the first row starts.
 */
#include "battle/result/screen_handlers.h"

#include "battle/hud/buffs/player_buffs.h"
#include "battle/hud/chat/battle_chat.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/model/battle_entry.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/room/stage/battle_background.h"
#include "battle/room/surrender/surrender_button.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

void RoundBattleResultStartProcessHandler::Initialize() { buffs_->Initialize(); }

void RoundBattleResultStartProcessHandler::StartProcess() {
  background_->Show();
  for (const PlayerType side : kPlayerTypes) panels_->Show(side);
  chatButton_->ShowButtonAfterCheckRoomType();
  surrenderButtons_->ShowOutsideButtonAfterCheckRoomType();
}

void RoundBattleResultStartProcessHandler::ForceQuit() { panels_->ForceQuit(); }

void RoundBattleNetworkRecoveryHandler::StartNetworkRecovery() {
  // Each step is finished for both sides before the next begins. Recording comes last, after the
  // panels have been refreshed from the server.
  for (const PlayerType side : kPlayerTypes) panels_->SetGameStartPlayerInfo(side);
  for (const PlayerType side : kPlayerTypes) panels_->RefreshPlayerInfoFromServer(side);
  for (const PlayerType side : kPlayerTypes) panels_->RecordPlayerInfoToBattleResultInfoData(side);
}

void RoundBattleResultBGMHandler::PlayRoundBattleResultBGM() {
  // The guild war test comes before the round count, so a last round there keeps its boss or
  // normal guild war music instead of the final round's.
  if (battle_->CheckIsGuildWarMode()) {
    const BattleStrongholdState& stronghold = playerInfo_->StrongholdState();
    const bool isBoss = modes_->IsLegendaryStronghold(stronghold.AreaID, stronghold.StrongholdID);
    music_->PlayBGM(isBoss ? BGMClip::GuildWarBossBattle : BGMClip::GuildWarNormalBattle);
  } else {
    music_->PlayBGM(rounds_->IsRoundBattleResultLastRound() ? BGMClip::FinalRoundBattle : BGMClip::RoundBattle);
  }
}

}  // namespace zandrel
