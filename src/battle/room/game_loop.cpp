#include "battle/room/game_loop.h"

#include "battle/link/battle_log.h"
#include "battle/link/socket_facade.h"
#include "battle/model/transit.h"
#include "battle/room/battle_main_processor.h"
#include "battle/room/stage/battle_room_asset_key_preloader.h"
#include "engine/base/log.h"
#include "framework/files/files.h"
#include "framework/text/format.h"
#include "framework/tools/device_tools.h"

namespace zandrel {

void GameLoop::SetUp() {
  linkHooks_->PreloadStartBattleAssets = {&*assets_, &BattleRoomAssetKeyPreloader::PreloadStartBattleAssets};
  socket_->SetUp();
  processor_->SetUp();
}

void GameLoop::OnUpdate(float deltaTime) {
  socket_->RecvSocketPackets();
  processor_->OnUpdate(deltaTime);
}

void GameLoop::EnterBattleRoom(const TransitToBattleRoomData& data) {
  // What the entry keeps comes first. Where it can't be saved, or can't be read and so is not written over, the
  // player is told as it is thrown, and the search is given up as a cancelled one, back in the lobby, rather than
  // leaving the room open with nothing in it.
  try {
    LastEnterBattleRoomTxtModel().Save(data);
    unshownResult_->RemoveDisplayData();
  } catch (const FileErrorAt& failure) {
    LogWarn(Format("No battle is looked for, since its entry can't be kept: {0}", failure.what()));
    entry_->SetData(data);  // The lobby is back from this battle's mode.
    return Exit_(true);
  }
  award_->Clear();
  Open_(data);
  processor_->RegisterOnExit({this, &GameLoop::Exit_});
  processor_->RegisterOnPlayAgain({this, &GameLoop::OnGuildWarPlayAgain_});
  processor_->StartMatching();
}

// The stronghold again, with the team that the held result names, in a room of its own.
void GameLoop::OnGuildWarPlayAgain_(const EnterGuildWarData& entry) {
  socket_->Disconnect();
  socket_->ClearQueuePackets();
  EnterBattleRoom(
      {.GameMode = GameMode::GuildWarMode, .BattleRoomMode = BattleRoomMode::Undefined, .EnterGuildWarData = entry});
}

void GameLoop::StartNetworkRecovery(const TransitToBattleRoomData& data) {
  Open_(data);
  processor_->RegisterOnExit([this](bool) { Exit_(true); });
  processor_->RegisterOnPlayAgain({this, &GameLoop::OnGuildWarPlayAgain_});
  processor_->StartNetworkRecovery();
}

void GameLoop::OnPauseEvent() {
  processor_->OnPauseEvent();
  socket_->StopRecvMessage();
}

void GameLoop::OnFocusEvent() {
  socket_->ClearQueuePackets();
  socket_->StartRecvMessage();
  processor_->OnFocusEvent();
}

void GameLoop::Open_(const TransitToBattleRoomData& data) {
  log_->StartRecordNewBattleLog();
  socket_->StartRecvMessage();
  socket_->Connect();
  entry_->SetData(data);
  processor_->Initialize();
}

void GameLoop::Exit_(bool isCancelMatching) {
  socket_->Disconnect();
  socket_->ClearQueuePackets();
  assets_->ReleaseAllLoadedAssets();
  timeScale_->BattleSpeedRecovery();
  MemoryTool::ReleaseUnusedMemoryIfNecessary();
  onExit_(isCancelMatching);
}

}  // namespace zandrel
