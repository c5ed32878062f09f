// One battle from its entry to its exit: its connection, its tick and its files.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/model/battle_award.h"
#include "battle/model/time_scale.h"
#include "framework/inject/composition_root.h"

namespace zandrel {

class BattleCmdTxtLogger;
class BattleMainProcessor;
class BattleRoomAssetKeyPreloader;
class SocketFacade;

// A scene that holds nothing but the battle can run this as its own loop.
class GameLoop final : public ISceneLoop {
 public:
  void SetUp() override;
  void OnUpdate(float deltaTime) override;

  // Looks for a new battle.
  void EnterBattleRoom(const TransitToBattleRoomData& data);
  // Returns to a battle that the server still runs. Its end is reported as a cancelled search.
  void StartNetworkRecovery(const TransitToBattleRoomData& data);

  void OnPauseEvent();
  void OnFocusEvent();

  void RegisterOnExitBattleRoomEvent(Callback<bool /*isCancelMatching*/> action) { onExit_ = std::move(action); }

 private:
  void Open_(const TransitToBattleRoomData& data);
  void OnGuildWarPlayAgain_(const EnterGuildWarData& entry);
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
