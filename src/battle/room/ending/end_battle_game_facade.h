// The end of a battle. Its result is shown once the last replay is over and the award has been claimed, whichever
// comes later.
#pragma once

#include "battle/link/recv_commands.h"
#include "battle/model/battle_award.h"
#include "battle/model/battle_mode_hooks.h"
#include "battle/model/state/player_info.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class BattleBackgroundPresenter;
class CheckLoginDataPagePresenter;
class DialogObserver;
class GameBGMPlayer;
class GameResultDisplayDataBuilder;
class GameResultPresenter;
class NetworkConnectionPresenter;
class PlayerBehaviourBlock;
class PlayerInfoGroup;
class SurrenderButtonPresenter;
class UseEmoticonButtonPresenter;
class WebSocketStateModel;
class WaitForReturnBattlePresenter;
struct GameResultDisplayData;

// Gives the server a few seconds to close the room, so that the player isn't still in it when the next search begins.
class BattleRoomCloseLoopingChecker {
 public:
  void StartChecking(Callback<> onRoomIsClose);
  void StopChecking() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void Check_();

  Inject<WebSocketStateModel> link_;
  EventInvoker eventInvoker_;
  Callback<> onRoomIsClose_;
  int checkRoomCount_ = 0;
};

class EndBattleGameFacade {
 public:
  void SetUp();
  void InitializeUI();
  void OnUpdate(float deltaTime);

  // Nothing more will be replayed.
  void OnGameOver();
  // For a battle whose result message will not come.
  void SendClaimBattleCommand() { Claim_(BattleResultType::Draw); }
  // The same, after giving the server a moment to settle the award.
  void SendClaimBattleCommandLater();
  void OpenLoginDataPage();

  void RegisterOnClickExitBattleGameEvent(Callback<> action) { onClickExit_ = std::move(action); }
  void RegisterOnNeedCloseHeartBeatEvent(Callback<> action) { onNeedCloseHeartBeat_ = std::move(action); }
  // In place of the result panel, after a battle against a stronghold.
  void RegisterOnNeedOpenGuildWarResult(Callback<> action) { onNeedOpenGuildWarResult_ = std::move(action); }

 private:
  void Claim_(BattleResultType result);
  void OnClaimAnswered_();
  void ShowIfReady_();
  void ClearTable_();
  void OpenPanel_();
  void Exit_();
  bool IsStrongholdBattle_() const;

  Inject<GameResultPresenter> panel_;
  Inject<GameResultDisplayDataBuilder> builder_;
  Inject<GameResultRecvCmd> gameResult_;
  Inject<ClaimBattleAwardQueueCommand> claim_;
  Inject<ClaimBattleAwardProtocolModel> award_;
  Inject<BattleGameResultTxtModel> unshownResult_;
  Inject<EnterBattleDefineModel> entry_;
  Inject<BattleRoleTypeParser> role_;
  Inject<SurrenderButtonPresenter> surrenderButtons_;
  Inject<CheckLoginDataPagePresenter> loadingPage_;
  Inject<PlayerBehaviourBlock> touchBlock_;
  Inject<WaitForReturnBattlePresenter> waitingPanel_;
  Inject<DialogObserver> dialogs_;
  Inject<NetworkConnectionPresenter> connection_;
  Inject<GameBGMPlayer> music_;
  Inject<PlayerInfoGroup> playerPanels_;
  Inject<UseEmoticonButtonPresenter> chatButton_;
  Inject<BattleBackgroundPresenter> background_;
  EventInvoker eventInvoker_;
  Callback<> onClickExit_;
  Callback<> onNeedCloseHeartBeat_;
  Callback<> onNeedOpenGuildWarResult_;
  Inject<BattleModeHooks> modes_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  bool isClaiming_ = false;
  bool isAwardClaimed_ = false;
  bool isLastRoundOver_ = false;
  bool isClaimAnswered_ = false;
  bool isResultShown_ = false;
};

}  // namespace zandrel
