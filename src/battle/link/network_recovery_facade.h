// Finds out where the battle stands after the link, the focus or the whole game was lost, and says which phase the
// room is to return to.
#pragma once

#include <functional>

#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"
#include "battle/model/battle_award.h"
#include "battle/model/state/in_battle_check.h"

namespace zandrel {

class NetworkUIHandler;

// Believes a bad sign only when it comes twice in a row. Each sign's verdict follows a second later.
class BattleStateDoubleChecker {
 public:
  void Start(std::string_view logLine, Callback<bool /*arriveLimit*/> onVerdict);
  void Reset();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  EventInvoker eventInvoker_;
  int signs_ = 0;
};

class NetworkRecoveryFacade {
 public:
  void SetUp();
  // At each battle's entry. Drops a recovery that is still under way.
  void Initialize();
  void OnUpdate(float deltaTime);

  void StartNetworkRecovery();

  void RegisterReturnMatchingState(Callback<> action) { returnMatchingState_ = std::move(action); }
  // The player searches, and the server holds neither their search nor a battle.
  void RegisterReturnSearchAgainState(Callback<> action) { returnSearchAgainState_ = std::move(action); }
  void RegisterReturnDeployState(Callback<bool /*needRefresh*/> action) { returnDeployState_ = std::move(action); }
  void RegisterReturnBattleResultState(Callback<> action) { returnBattleResultState_ = std::move(action); }
  void RegisterReturnGameOverState(Callback<bool /*canClaim*/> action) { returnGameOverState_ = std::move(action); }
  void RegisterOnBattleResultRequiredClaimAward(Callback<> action) { onClaimAward_ = std::move(action); }

  // The guild war tells whether the result of a stronghold battle has come.
  std::function<bool()> HasStrongholdResult = [] { return false; };

 private:
  void OnReceivedInBattleCommand_();
  void OnConnectionState_();
  void ClassifyNetworkRecoveryFlow_();
  void OnCheckCloseRoomOver_(bool arriveLimit);
  void OnReceiveGameOverPacket_(bool isSameRound, bool canAskClaimAward);
  bool CheckIsUnexpectedState_() const;
  bool CheckCanKeepDisplayRoundBattleResultInGameOver_() const;

  Inject<ReconnectGameSendCmd> askState_;
  Inject<ReconnectGameRecvCmd> stateAnswer_;
  Inject<ResumePickCardStateSendCmd> askDeploy_;
  Inject<ResumePickCardStateRecvCmd> deployAnswer_;
  Inject<ResumeRoundResultStateSendCmd> askResult_;
  Inject<ResumeRoundResultStateRecvCmd> resultAnswer_;
  Inject<ResumeGameOverStateSendCmd> askGameOver_;
  Inject<ResumeGameOverStateRecvCmd> gameOverAnswer_;
  Inject<ResumeErrorStateRecvCmd> errorAnswer_;
  Inject<IsInBattleProtocolModel> inBattle_;
  Inject<ReconnectGameLocalModel> server_;
  Inject<BattleMainStateModel> client_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<BattleGameResultTxtModel> unshownResult_;
  Inject<NetworkUIHandler> ui_;

  IsInBattleProtocolLoopingSender askInBattle_;
  BattleStateDoubleChecker unexpectedCheck_;
  BattleStateDoubleChecker closeRoomCheck_;
  EventInvoker restartDelay_;

  Callback<> returnMatchingState_;
  Callback<> returnSearchAgainState_;
  Callback<bool> returnDeployState_;
  Callback<> returnBattleResultState_;
  Callback<bool> returnGameOverState_;
  Callback<> onClaimAward_;
};

}  // namespace zandrel
