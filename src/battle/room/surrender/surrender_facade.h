// Giving a battle up: the question, the request, the server's confirmation and the panel that announces it.
#pragma once

#include <optional>

#include "battle/link/recv_commands.h"
#include "battle/link/send_commands.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class DialogObserver;
class PlayerBehaviourBlock;
class RoundCountsParser;
class SurrenderButtonPresenter;
class SurrenderView;

class SurrenderFacade {
 public:
  void SetUp();
  void Initialize();
  void OnUpdate(float deltaTime);

  // The server has confirmed either player's surrender.
  void RegisterOnReceivedSurrenderPacketEvent(Callback<> action) { onConfirmed_ = std::move(action); }
  // The player cuts short the replay of a battle that is lost anyway.
  void RegisterOnLoserSurrenderInLastRoundBattleResultStateEvent(Callback<> action) { onCutShort_ = std::move(action); }
  // The panel has closed.
  void RegisterOnSurrenderFlowEndEvent(Callback<> action) { onFlowEnd_ = std::move(action); }

 private:
  void OnClick_();
  void OnConfirm_();
  void SurrenderInReplay_();
  void AskServer_();
  void SayBattleIsOver_();
  void StopWaiting_();
  void CheckConfirmation_();
  void OpenPanel_(BattleResult result);
  void ClosePanel_();

  Inject<SurrenderButtonPresenter> buttons_;
  Inject<SurrenderView> view_;
  Inject<DialogObserver> dialogs_;
  Inject<PlayerBehaviourBlock> touchBlock_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<WebSocketStateModel> link_;
  Inject<BattleMainStateModel> state_;
  Inject<BattleRoleTypeParser> role_;
  Inject<RoundCountsParser> rounds_;
  Inject<RoundBattleResultProtocolModel> roundResult_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<PlayerSurrenderedSendCmd> surrender_;
  Inject<PlayerSurrenderedRecvCmd> surrendered_;
  Inject<CloseRoomRecvCmd> roomClosed_;
  EventInvoker eventInvoker_;
  Callback<> onConfirmed_;
  Callback<> onCutShort_;
  Callback<> onFlowEnd_;
  bool isWaitingForServer_ = false;
  // The server confirms with two messages, in either order.
  std::optional<BattleResult> result_;
  bool isRoomClosed_ = false;
};

}  // namespace zandrel
