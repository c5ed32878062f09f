/*
 * Runs the replay of a round's stored result and reports its end. The sequencer picks each phase;
 * StartPhase_ sets the tween handler's mode, does the facade's own share, and passes the phase to
 * ReplayPhases, whose handlers answer through the callbacks. SetUp and Initialize come before a
 * start, and OnUpdate has to keep running during the replay so that the phases' delays can elapse.
 */
#include "battle/result/round_battle_result_facade.h"

#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/result/replay_phases.h"
#include "battle/result/screen_handlers.h"
#include "battle/result/tween_handler.h"

namespace zandrel {

// The sequencer's callbacks hold this object's address, so the facade must not be copied or moved
// afterwards.
RoundBattleResultFacade::RoundBattleResultFacade() {
  sequencer_.OnStartPhase = {this, &RoundBattleResultFacade::StartPhase_};
  sequencer_.OnOver = {this, &RoundBattleResultFacade::ProcessOver_};
}

void RoundBattleResultFacade::SetUp() {
  tweenHandler_->RegisterOnPlayerWillBeDead([this] { timeScale_->BattleSpeedSlowDown(); });
  phases_->SetUp();
}

void RoundBattleResultFacade::Initialize() {
  startProcess_->Initialize();
  phases_->Initialize();
}

void RoundBattleResultFacade::OnUpdate(float deltaTime) {
  if (GetPhase() != ReplayPhase::Idle) phases_->OnUpdate(deltaTime);
}

void RoundBattleResultFacade::StartRoundBattleResultProcess() {
  // What a replay that is still running has scheduled would otherwise fire into this one.
  if (GetPhase() != ReplayPhase::Idle) phases_->ForceQuit();
  timeScale_->BattleSpeedRecovery();
  tweenHandler_->StartProcess();
  startProcess_->StartProcess();
  // Comes last, because it starts the Opening phase within this call, and that phase needs the
  // speed, tween handler and screen already reset.
  sequencer_.Start(GetEnding_());
}

void RoundBattleResultFacade::NetworkRecovery() {
  phases_->ShowWaitingPanel(true);
  recovery_->StartNetworkRecovery();
  ShareResult_();
  StartRoundBattleResultProcess();
}

void RoundBattleResultFacade::ForceQuit() {
  timeScale_->BattleSpeedRecovery();
  // Stopped before the handlers quit, so a callback that one of them still makes is stale and
  // starts no further phase.
  sequencer_.Stop();
  startProcess_->ForceQuit();
  phases_->ForceQuit();
}

void RoundBattleResultFacade::StartPhase_(ReplayPhase phase, PhasePreparation preparation,
                                          const PhaseCallbacks& callbacks) {
  if (preparation == PhasePreparation::ActiveSkillMode) tweenHandler_->ChangeToActiveSkillProcess();
  if (preparation == PhasePreparation::SkillAttackMode) tweenHandler_->ChangeToSkillAttackProcess();
  if (preparation == PhasePreparation::ResetRowData) tweenHandler_->ResetAllRowTempData();

  if (phase == ReplayPhase::ComparePause) {
    // Copied because the reference is good for this call only, and stored before the pause is
    // announced, so that the listener may call ContinueCompare at once.
    continueCompare_ = callbacks.OnOver;
    return onPauseCompare_();
  }
  if (phase == ReplayPhase::RowStart) StartRowBattle_(GetRow());
  // A death outside the row's attacks, as in Curse, goes straight to End and gets no check.
  if (phase == ReplayPhase::LastRoundCheck || phase == ReplayPhase::RowDeath) onCheckResult_();
  phases_->Play(
      phase, {.Callbacks = callbacks, .AbsorbedAttack = sequencer_.GetAbsorbedAttack(), .IsGameOver = IsGameOver_()});
}

void RoundBattleResultFacade::ShareResult_() {
  for (SkillHandlerBase* handler : phases_->Handlers()) {
    handler->SetRoundBattleResultData(result_->GetSelfRoundResultEnd(), result_->GetOpponentRoundResultEnd());
  }
}

void RoundBattleResultFacade::StartRowBattle_(RowType row) {
  if (row == RowType::FirstRow) {
    music_->PlayRoundBattleResultBGM();
    // Has to precede InitializeRowData below, which takes the row's data out of the handlers'
    // copies.
    ShareResult_();
  }
  // If the server has reached the third row, the first two play fast; the third closes the panel
  // and restores the speed.
  if (row < result_->GetCurrentAnimRowType()) {
    timeScale_->BattleSpeedSpeedUp();
  } else {
    phases_->ShowWaitingPanel(false);
    timeScale_->BattleSpeedRecovery();
  }
  progress_->RecordRowType(row);
  rowStateSender_->Send({.RowIndex = RowParser::GetRowBattleIndex(row)});
  for (SkillHandlerBase* handler : phases_->Handlers()) handler->InitializeRowData(row);
}

void RoundBattleResultFacade::ProcessOver_() {
  // A death may come before the row that the server has reached.
  phases_->ShowWaitingPanel(false);
  phases_->EndProcess();
  animEndSender_->Send();
  onRoundBattleResultProcessOver_(IsGameOver_());
}

RoundEnding RoundBattleResultFacade::GetEnding_() const {
  if (!rounds_->IsRoundBattleResultLastRound()) return RoundEnding::NotLastRound;
  return playerInfo_->CheckIsImmortalMonster() ? RoundEnding::MonsterEscape : RoundEnding::DecreaseAllLife;
}

// HP below 1 counts as dead, so 1 goes on and 0 ends the battle. Against an immortal monster an
// occupancy rate below 1 ends it too, and the last round does so whatever the values are.
bool RoundBattleResultFacade::IsGameOver_() const {
  const RoundResult& opponent = result_->GetOpponentRoundResultEnd();
  const bool isStrongholdTaken =
      playerInfo_->CheckIsImmortalMonster() && playerInfo_->GetStrongholdRemainOccupancyRate(opponent.TotalDamage) < 1;
  return isStrongholdTaken || result_->GetSelfRoundResultEnd().CurrentHP < 1 || opponent.CurrentHP < 1 ||
         rounds_->IsRoundBattleResultLastRound();
}

}  // namespace zandrel
