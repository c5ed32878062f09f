/*
 * Leads a battle through its phases: search, intro, deploy, replay of the round and ending. Each
 * phase reports its end through a callback registered in SetUp, and the handler of that callback
 * sets the state and starts the next phase. Network recovery can cut in at any time; its answer
 * picks one of the RecoverTo methods or SearchAgain_, which stop what no longer fits and resume at
 * the right place. The shared state matters to late events, which check it before they act.
 */
#include "battle/room/battle_main_processor.h"

#include "battle/deploy/deploy_facade.h"
#include "battle/hud/details/strengthen_detail_facade.h"
#include "battle/link/heartbeat_facade.h"
#include "battle/link/network_recovery_facade.h"
#include "battle/link/socket_facade.h"
#include "battle/model/state/rounds.h"
#include "battle/result/round_battle_result_facade.h"
#include "battle/room/ending/end_battle_game_facade.h"
#include "battle/room/enter_spectating_facade.h"
#include "battle/room/intro/intro_players_facade.h"
#include "battle/room/search/search_opponent_facade.h"
#include "battle/room/search/search_opponent_handlers.h"
#include "battle/room/surrender/surrender_facade.h"
#include "engine/base/log.h"

namespace zandrel {

// Registers the callbacks once; Initialize resets the parts for a new battle but registers nothing
// itself, so SetUp has to come first.
void BattleMainProcessor::SetUp() {
  recovery_->SetUp();
  spectating_->SetUp();
  deploy_->SetUp();
  replay_->SetUp();
  ending_->SetUp();
  surrender_->SetUp();
  strengthenDetail_->SetUp();
  heartbeat_->SetUp();

  SetUpRounds_();
  SetUpEnding_();
  SetUpRecovery_();
}

void BattleMainProcessor::SetUpRounds_() {
  search_->RegisterOnSuccessMatchOpponentEvent({this, &BattleMainProcessor::OnMatched_});
  intro_->RegisterOnAllBattleViewReadyEvent({this, &BattleMainProcessor::OnAllBattleViewReady_});
  deploy_->RegisterOnDeployDeckEndEvent({this, &BattleMainProcessor::OnDeployDeckEnd_});
  deploy_->RegisterOnNeedForceEnterDeploy({this, &BattleMainProcessor::OpenNextRound_});
  // Answers the pause at once, so the comparison runs on without waiting for anyone.
  replay_->RegisterOnPauseCompare([this] { replay_->ContinueCompare(); });
  replay_->RegisterOnRoundBattleResultProcessOver({this, &BattleMainProcessor::OnRoundBattleResultOver_});
}

void BattleMainProcessor::SetUpEnding_() {
  // The only exit that reports a cancelled matching; the others pass false.
  search_->RegisterOnCancelMatchOpponentEvent([this] { Exit_(true); });
  surrender_->RegisterOnReceivedSurrenderPacketEvent([this] {
    EndBattle_();
    ending_->SendClaimBattleCommand();
  });
  // Ends the battle without sending a claim, unlike the surrender packet above. In both cases the
  // game-over flow waits for the end of the surrender flow.
  surrender_->RegisterOnLoserSurrenderInLastRoundBattleResultStateEvent({this, &BattleMainProcessor::EndBattle_});
  surrender_->RegisterOnSurrenderFlowEndEvent({this, &BattleMainProcessor::StartGameOverFlow_});
  ending_->RegisterOnNeedCloseHeartBeatEvent({this, &BattleMainProcessor::OnBattleDecided_});
  ending_->RegisterOnClickExitBattleGameEvent([this] { Exit_(false); });
  spectating_->RegisterOnNeedExitEvent({this, &BattleMainProcessor::ExitWithLoadingPage_});
  // After a stronghold battle: its result, which leaves, or fights the stronghold again.
  ending_->RegisterOnNeedOpenGuildWarResult([this] {
    modes_->OpenStrongholdResult({.Leave = [this] { Exit_(false); },
                                  .LeaveWithLoadingPage = {this, &BattleMainProcessor::ExitWithLoadingPage_},
                                  .PlayAgain = [this](const EnterGuildWarData& entry) { onPlayAgain_(entry); }});
  });
}

// Whoever asks for recovery, the answer comes back through one of the Return callbacks, and that
// one decides the new state.
void BattleMainProcessor::SetUpRecovery_() {
  heartbeat_->RegisterOnNeedSendNetworkRecoveryEvent({this, &BattleMainProcessor::StartNetworkRecovery});
  watchdog_->RegisterOnNeedSwitchToCorrectState({this, &BattleMainProcessor::StartNetworkRecovery});
  // A spectator joins the running battle as a player would resume it.
  spectating_->RegisterOnNeedStartSpectate([this] {
    recovery_->StartNetworkRecovery();
    spectating_->SetCurrentState();
  });
  recovery_->RegisterReturnMatchingState({this, &BattleMainProcessor::RecoverToMatching_});
  recovery_->RegisterReturnSearchAgainState({this, &BattleMainProcessor::SearchAgain_});
  recovery_->RegisterReturnDeployState({this, &BattleMainProcessor::RecoverToDeployCard_});
  recovery_->RegisterReturnBattleResultState({this, &BattleMainProcessor::RecoverToBattleResult_});
  recovery_->RegisterReturnGameOverState({this, &BattleMainProcessor::RecoverToGameOver_});
  // The battle is decided here, but the state stays as it is and no phase is stopped, so a replay
  // that is running can finish.
  recovery_->RegisterOnBattleResultRequiredClaimAward([this] {
    OnBattleDecided_();
    ending_->SendClaimBattleCommand();
  });
}

void BattleMainProcessor::Initialize() {
  recovery_->Initialize();
  modes_->OnStrongholdBattleStart();
  intro_->Initialize();
  spectating_->Initialize();
  ending_->InitializeUI();
  deploy_->Initialize();
  replay_->Initialize();
  surrender_->Initialize();
  spectating_->OpenSpectateCountPanel();
  // The battle rests in None until StartMatching or a recovery gives it a state.
  state_->SetState(BattleState::None);
  // Or a resume could take the last battle's round for this one's, and never deal it.
  roundCounts_->SetRoundCounts(0);
  roundCounts_->SetLastTimeResumedRoundCount(0);
}

// Updates the parts whatever the state is, so each must cope with being updated while it is idle.
void BattleMainProcessor::OnUpdate(float deltaTime) {
  search_->OnUpdate(deltaTime);
  searchLink_->OnUpdate(deltaTime);
  intro_->OnUpdate(deltaTime);
  replay_->OnUpdate(deltaTime);
  deploy_->OnUpdate(deltaTime);
  surrender_->OnUpdate(deltaTime);
  heartbeat_->OnUpdate(deltaTime);
  ending_->OnUpdate(deltaTime);
  modes_->TickStrongholdResult(deltaTime);
  recovery_->OnUpdate(deltaTime);
  spectating_->OnUpdate(deltaTime);
}

void BattleMainProcessor::StartMatching() {
  state_->SetState(BattleState::Matching);
  // Gives the search link the recovery to run if it needs one. It holds until OnMatched_, a resume
  // in a later phase or the exit stops it.
  searchLink_->Keep({this, &BattleMainProcessor::StartNetworkRecovery}, stranger_->Exit());
  search_->StartMatching();
}

void BattleMainProcessor::StartNetworkRecovery() {
  recovery_->StartNetworkRecovery();
  // Recovery may be asked for before the intro has started the heartbeat, so it is started here as
  // well. SearchAgain_ and RecoverToGameOver_ stop it again.
  heartbeat_->StartHeartbeat();
}

void BattleMainProcessor::OnPauseEvent() { heartbeat_->SetPlayerIsPausing(true); }

void BattleMainProcessor::OnFocusEvent() {
  heartbeat_->SetPlayerIsPausing(false);
  // Rounds may have gone by while the player was away, so the state is asked for anew. This calls
  // recovery_ directly and leaves the heartbeat's start alone.
  recovery_->StartNetworkRecovery();
}

void BattleMainProcessor::OnMatched_() {
  searchLink_->Stop();
  state_->SetState(BattleState::IntroPlayers);
  intro_->Start();
  heartbeat_->StartHeartbeat();
}

void BattleMainProcessor::OnAllBattleViewReady_() {
  // A spectator deploys nothing, so the state isn't set to DeployCard and no round is opened.
  if (role_->CheckSelfIsSpectate()) return spectating_->OnIntroPlayerEnd();
  state_->SetState(BattleState::DeployCard);
  deploy_->OpenNewRound();
}

void BattleMainProcessor::OnDeployDeckEnd_(bool needForceQuitCurrentRoundBattleResult) {
  // A deploy phase can end after a surrender has closed the battle. Without this check the state
  // would go back from EndBattleGame to RoundBattleResult and a replay would start.
  if (state_->GetCurrentState() == BattleState::EndBattleGame) return;
  state_->SetState(BattleState::RoundBattleResult);
  deploy_->ForceQuit();
  // Has to come before the start below, or it would stop the new replay instead of the old one.
  if (needForceQuitCurrentRoundBattleResult) replay_->ForceQuit();
  replay_->StartRoundBattleResultProcess();
}

void BattleMainProcessor::OnRoundBattleResultOver_(bool isGameOver) {
  // Between rounds the state stays at RoundBattleResult. It becomes DeployCard only when the
  // deploy phase reports that the new round's flow has started.
  state_->SetState(isGameOver ? BattleState::EndBattleGame : BattleState::RoundBattleResult);
  if (!isGameOver) return OpenNextRound_();
  replay_->ForceQuit();
  StartGameOverFlow_();
}

void BattleMainProcessor::OpenNextRound_() {
  replay_->ForceQuit();
  // Registered ahead of OpenNewRound, so the start event finds its listener even if it comes
  // during that call.
  deploy_->RegisterOnStartNewRoundFlowStartEvent([this] { state_->SetState(BattleState::DeployCard); });
  deploy_->OpenNewRoundWaitingPanel();
  deploy_->OpenNewRound();
}

// The common part of resuming in a later phase: search and intro are over by then, so both are
// stopped. The caller deals with deploy and replay.
void BattleMainProcessor::ResumeAt_(BattleState state) {
  // A player who was matched in the background has missed the intro, which starts the heartbeat.
  if (state_->GetCurrentState() == BattleState::Matching) heartbeat_->StartHeartbeat();
  // Must follow the test for Matching, which needs the old state.
  state_->SetState(state);
  searchLink_->Stop();
  search_->ForceQuit();
  intro_->ForceQuit();
}

void BattleMainProcessor::RecoverToMatching_() {
  Log(LogLevelEnum::Debug, "NetworkRecoveryToMatching");
  state_->SetState(BattleState::Matching);
  // Stops the later phases but not the search, which goes on; that is why ResumeAt_ isn't used
  // here.
  ForceQuitPhases_();
  searchLink_->Keep({this, &BattleMainProcessor::StartNetworkRecovery}, stranger_->Exit());
  search_->NetworkRecovery();
  spectating_->SetCurrentState();
  searchLink_->CancelHeldSearch();
}

// The server holds no search of the player's, nor a battle: the join never reached it, or the search was dropped with
// its link. No battle began, so none is claimed: the search starts again.
void BattleMainProcessor::SearchAgain_() {
  Log(LogLevelEnum::Debug, "NetworkRecoveryToSearchAgain");
  heartbeat_->StopHeartbeat();
  // When this returns true the player isn't put into a new search, and the method ends with the
  // heartbeat stopped.
  if (searchLink_->LeaveEndedSearch()) return;
  search_->ForceQuit();
  StartMatching();
}

void BattleMainProcessor::RecoverToDeployCard_(bool needRefreshDeployPanel) {
  Log(LogLevelEnum::Debug, "NetworkRecoveryToDeployCard");
  // Read before ResumeAt_ overwrites it. After a resume from a replay, for example, the deploy
  // phase is given RoundBattleResult as the state it came from.
  const BattleState lastState = state_->GetCurrentState();
  ResumeAt_(BattleState::DeployCard);
  replay_->ForceQuit();
  deploy_->NetworkRecovery(lastState, needRefreshDeployPanel);
  spectating_->SetCurrentState();
}

void BattleMainProcessor::RecoverToBattleResult_() {
  Log(LogLevelEnum::Debug, "NetworkRecoveryToBattleResult ");
  ResumeAt_(BattleState::RoundBattleResult);
  deploy_->ForceQuit();
  // A replay may already be running for this round, so it is stopped before the recovery starts
  // one in its place.
  replay_->ForceQuit();
  replay_->NetworkRecovery();
  spectating_->SetCurrentState();
}

void BattleMainProcessor::RecoverToGameOver_(bool canAskClaimAward) {
  Log(LogLevelEnum::Debug, "OnBattleOver from networkRecovery");
  searchLink_->Stop();
  // EndBattle_ leaves the search alone, so a battle that ended while the player seemed to be
  // matching needs this too.
  search_->ForceQuit();
  EndBattle_();
  heartbeat_->ForceQuit();
  // With the link closed, no result message will come to start the claim.
  canAskClaimAward ? ending_->SendClaimBattleCommand() : ending_->SendClaimBattleCommandLater();
  StartGameOverFlow_();
}

// Leaves search_ out, because RecoverToMatching_ relies on the search surviving.
void BattleMainProcessor::ForceQuitPhases_() {
  intro_->ForceQuit();
  replay_->ForceQuit();
  deploy_->ForceQuit();
}

// The link of a decided battle is no longer watched: the server closes it when it is done, even while the last round
// is still replayed.
void BattleMainProcessor::OnBattleDecided_() {
  heartbeat_->StopHeartbeat();
  socket_->ExpectClose();
}

void BattleMainProcessor::EndBattle_() {
  // The state is set before the phases are stopped, so a deploy end that arrives from then on is
  // turned away by OnDeployDeckEnd_.
  state_->SetState(BattleState::EndBattleGame);
  OnBattleDecided_();
  ForceQuitPhases_();
}

// Sets no state and stops no phase, so its callers have to see to both beforehand.
void BattleMainProcessor::StartGameOverFlow_() {
  ending_->OnGameOver();
  spectating_->ForceQuit();
}

void BattleMainProcessor::ExitWithLoadingPage_() {
  EndBattle_();
  // The page is opened before Exit_ runs, so it is already up when the battle is left.
  ending_->OpenLoginDataPage();
  spectating_->ForceQuit();
  Exit_(false);
}

void BattleMainProcessor::Exit_(bool isCancelMatching) {
  searchLink_->Stop();
  heartbeat_->StopHeartbeat();
  recovery_->Initialize();
  // Comes last, when the search link and the heartbeat are stopped and can no longer ask for a
  // recovery of the battle being left.
  onExit_(isCancelMatching);
}

}  // namespace zandrel
