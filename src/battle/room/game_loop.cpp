#include "battle/room/game_loop.h"

#include "battle/link/battle_log.h"
#include "battle/link/socket_facade.h"
#include "battle/model/transit.h"
#include "battle/room/battle_main_processor.h"
#include "battle/room/stage/battle_room_asset_key_preloader.h"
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
  LastEnterBattleRoomTxtModel().Save(data);
  unshownResult_->RemoveDisplayData();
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
