/*
 * Brings the client back to the battle's state on the server after a lost link or an error. It
 * asks whether a battle is still on, then for the connection state, then for the details of that
 * phase, and hands each answer to a registered callback. Signs that the two sides disagree must
 * come twice before they are believed, because either side may just be changing phase. The delays
 * and checks advance only through OnUpdate.
 */
#include "battle/link/network_recovery_facade.h"

#include "battle/link/network_ui.h"
#include "battle/model/state/player_info.h"
#include "engine/base/log.h"

namespace zandrel {
namespace {

constexpr int kSignsToBelieve = 2;
constexpr float kVerdictDelay = 1;
constexpr float kRestartDelay = 1;

}  // namespace

void BattleStateDoubleChecker::Start(std::string_view logLine, Callback<bool> onVerdict) {
  LogWarn(logLine);
  // A new sign replaces a verdict still pending, but the signs already counted remain.
  eventInvoker_.CancelAllInvoke();
  // The first sign yields false after a second, which makes the callers ask again. If the sign
  // returns, the count reaches 2, the verdict is true and counting starts over.
  const bool arriveLimit = ++signs_ >= kSignsToBelieve;
  if (arriveLimit) signs_ = 0;
  eventInvoker_.Invoke([onVerdict, arriveLimit] { onVerdict(arriveLimit); }, kVerdictDelay);
}

void BattleStateDoubleChecker::Reset() {
  signs_ = 0;
  eventInvoker_.CancelAllInvoke();
}

void NetworkRecoveryFacade::SetUp() {
  stateAnswer_->RegisterOnReceivedCmdEvent({this, &NetworkRecoveryFacade::OnConnectionState_});
  // The lambda reads the callback when the answer comes, so it may be registered after SetUp.
  deployAnswer_->RegisterOnReceivedCmdEvent([this](bool needRefresh) { returnDeployState_(needRefresh); });
  resultAnswer_->RegisterOnReceivedCmdEvent([this] { returnBattleResultState_(); });
  resultAnswer_->RegisterOnNeedSendClaimBattleAward([this] { onClaimAward_(); });
  gameOverAnswer_->RegisterOnReceivedCmdEvent({this, &NetworkRecoveryFacade::OnReceiveGameOverPacket_});
  // Waits a second before asking again, so that an error doesn't set off an immediate new request.
  errorAnswer_->RegisterOnReceivedCmdEvent(
      [this] { restartDelay_.Invoke(this, &NetworkRecoveryFacade::StartNetworkRecovery, kRestartDelay); });
}

void NetworkRecoveryFacade::Initialize() {
  server_->Initialize();
  // Cancels the request and everything delayed, so nothing left from an earlier battle acts on the
  // new one.
  askInBattle_.Cancel();
  unexpectedCheck_.Reset();
  closeRoomCheck_.Reset();
  restartDelay_.CancelAllInvoke();
}

void NetworkRecoveryFacade::OnUpdate(float deltaTime) {
  restartDelay_.OnUpdate(deltaTime);
  askInBattle_.OnUpdate(deltaTime);
  unexpectedCheck_.OnUpdate(deltaTime);
  closeRoomCheck_.OnUpdate(deltaTime);
}

void NetworkRecoveryFacade::StartNetworkRecovery() {
  askInBattle_.SendProtocol([this] { OnReceivedInBattleCommand_(); }, [this] { ui_->OpenRebootPanel(); });
}

void NetworkRecoveryFacade::OnReceivedInBattleCommand_() {
  if (inBattle_->GetIsInBattle()) {
    // A battle that is still on refutes earlier signs of a closed room.
    closeRoomCheck_.Reset();
    askState_->Send();
    return;
  }
  unexpectedCheck_.Reset();
  // A client already at the end agrees with the server, so no second sign is needed.
  if (client_->GetCurrentState() == BattleState::EndBattleGame) return OnCheckCloseRoomOver_(true);
  closeRoomCheck_.Start("StartCheckCloseRoom", {this, &NetworkRecoveryFacade::OnCheckCloseRoomOver_});
}

void NetworkRecoveryFacade::OnConnectionState_() {
  if (CheckIsUnexpectedState_()) {
    // The first sign repeats the whole recovery, the second asks for a reboot.
    unexpectedCheck_.Start("StartCheckUnexpected",
                           [this](bool arriveLimit) { arriveLimit ? ui_->OpenRebootPanel() : StartNetworkRecovery(); });
    return;
  }
  unexpectedCheck_.Reset();
  ClassifyNetworkRecoveryFlow_();
}

// Deployment, round result and game over each need a further request, whose answer moves the
// client. The other phases are settled here, and the intro needs no action.
void NetworkRecoveryFacade::ClassifyNetworkRecoveryFlow_() {
  switch (server_->GetBattleState()) {
    case BattleState::None:
      return returnGameOverState_(true);
    case BattleState::Matching:
      return returnMatchingState_();
    case BattleState::IntroPlayers:
      return;
    case BattleState::DeployCard:
      return askDeploy_->Send();
    case BattleState::RoundBattleResult:
      return askResult_->Send();
    case BattleState::EndBattleGame:
      return askGameOver_->Send();
  }
}

void NetworkRecoveryFacade::OnCheckCloseRoomOver_(bool arriveLimit) {
  // Asking again either brings the second sign or finds the battle, which resets the check.
  if (!arriveLimit) return StartNetworkRecovery();
  // No battle began, so there is no result to claim.
  if (client_->GetCurrentState() == BattleState::Matching) return returnSearchAgainState_();
  if (!CheckCanKeepDisplayRoundBattleResultInGameOver_()) returnGameOverState_(true);
}

void NetworkRecoveryFacade::OnReceiveGameOverPacket_(bool isSameRound, bool canAskClaimAward) {
  // The last round's replay may go on, as long as it belongs to the round the server has ended.
  const bool isReplayingLastRound = isSameRound && client_->GetCurrentState() == BattleState::RoundBattleResult;
  if (!isReplayingLastRound) return returnGameOverState_(canAskClaimAward);
  // While a result still waits to be shown, the award isn't claimed here.
  if (canAskClaimAward && !unshownResult_->CheckHasNotDisplayedYetData()) onClaimAward_();
}

bool NetworkRecoveryFacade::CheckIsUnexpectedState_() const {
  using enum BattleState;
  const BattleState server = server_->GetBattleState();
  const BattleState client = client_->GetCurrentState();
  // Outside a battle only Matching fits, or None when no match is being waited for.
  if (!server_->IsInBattle()) return server != Matching && (server != None || server_->IsWaitingForMatch());
  // The end fits whatever the client shows, since it may simply be behind.
  if (server == EndBattleGame) return false;
  if (server == None || server_->IsWaitingForMatch()) return true;
  // In Matching the client must be there too. In later phases it must not have ended: DeployCard
  // on the server with EndBattleGame here is unexpected.
  return server == Matching ? client != Matching : client == EndBattleGame;
}

// What is on screen then leads to the end of the battle by itself.
bool NetworkRecoveryFacade::CheckCanKeepDisplayRoundBattleResultInGameOver_() const {
  const BattleState state = client_->GetCurrentState();
  if (state != BattleState::RoundBattleResult && state != BattleState::EndBattleGame) return false;
  // An immortal monster's battle depends on the stronghold's result instead of a round result not
  // yet shown.
  return playerInfo_->CheckIsImmortalMonster() ? HasStrongholdResult() : unshownResult_->CheckHasNotDisplayedYetData();
}

}  // namespace zandrel
