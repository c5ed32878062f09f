// One battle from its entry to its exit: its connection, its tick and its files.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/model/battle_award.h"
#include "battle/model/time_scale.h"

namespace zandrel {

class BattleCmdTxtLogger;
class BattleMainProcessor;
class BattleRoomAssetKeyPreloader;
class SocketFacade;

class GameLoop {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);

  // Looks for a new battle.
  void EnterBattleRoom(const TransitToBattleRoomData& data);
  // Returns to a battle that the server still runs. Its end is reported as a cancelled search.
  void StartNetworkRecovery(const TransitToBattleRoomData& data);

  void OnPauseEvent();
  void OnFocusEvent();

  void RegisterOnExitBattleRoomEvent(Callback<bool /*isCancelMatching*/> action) { onExit_ = std::move(action); }

 private:
  void Open_(const TransitToBattleRoomData& data);
  void Exit_(bool isCancelMatching);

  Inject<SocketFacade> socket_;
  Inject<BattleMainProcessor> processor_;
  Inject<BattleCmdTxtLogger> log_;
  Inject<BattleLinkHooks> linkHooks_;
  Inject<BattleRoomAssetKeyPreloader> assets_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleGameResultTxtModel> unshownResult_;
  Inject<ClaimBattleAwardProtocolModel> award_;
  Inject<TimeScaleModel> timeScale_;
  Callback<bool> onExit_;
};

}  // namespace zandrel
