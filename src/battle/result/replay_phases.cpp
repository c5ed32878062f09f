/*
 * Turns each phase of a round's replay into calls on the handler that plays it, and addresses
 * those handlers as a group. The constructor fills three tables from the kernel: the handlers, the
 * start action of a phase, and the objects to tick. Play first clears what the phase should not
 * find on the table, then runs its start action, which gives the handler the callbacks by which it
 * reports back. Which phase follows which is the sequencer's business; here only ClearFor_ depends
 * on the enum's order.
 */
#include "battle/result/replay_phases.h"

#include "battle/model/state/rounds.h"
#include "battle/replay/attacks/general_attack.h"
#include "battle/replay/attacks/skill_attack_handlers.h"
#include "battle/replay/attacks/skill_enable_handler.h"
#include "battle/replay/attacks/skill_panels.h"
#include "battle/replay/attacks/strikes.h"
#include "battle/replay/compare/compare_card_handler.h"
#include "battle/replay/ending/announcements.h"
#include "battle/replay/ending/closing_phases.h"
#include "battle/replay/ending/final_attack.h"
#include "battle/replay/pos_buffs/pos_buff_phases.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/replay/skills/active_skill.h"
#include "battle/replay/skills/clone_to_deck.h"
#include "battle/replay/skills/relay_skills.h"
#include "battle/replay/skills/round_buff_phases.h"
#include "battle/result/tween_group.h"
#include "battle/result/tween_handler.h"
#include "framework/inject/kernel.h"

namespace zandrel {

using Phase = ReplayPhase;

// Const methods such as Play still get a mutable handler, because kernel_ is a reference and
// constness does not pass through it.
template <class T>
T& ReplayPhases::Get_() const {
  return kernel_.Get<T>();
}

// A listed handler takes part in Initialize, ForceQuit and ReleaseAllAssets, and through
// Handlers() it is given the round's result and each row's data. One that is left out could still
// be started by a phase, but without any of these.
template <class Handler>
void ReplayPhases::Lists_() {
  handlers_.push_back(&Get_<Handler>());
}

// Handler is deduced from the member pointer, and a start method inherited from a base class
// deduces that base. Such a handler has to be named explicitly, as the three phases that start
// with PosBuffPhaseHandler::StartFlow do.
template <class Handler>
void ReplayPhases::Plays_(ReplayPhase phase, void (Handler::*start)()) {
  starts_[phase] = [&handler = Get_<Handler>(), start](const PhaseStart& phaseStart) {
    // The callbacks go in before the start, since a phase with nothing to do reports back at once,
    // while its start method is still running.
    handler.RegisterPhaseCallbacks(phaseStart.Callbacks);
    (handler.*start)();
  };
}

// Ticking is separate from being listed as a handler: presenters and tween groups are ticked too,
// and a handler without an entry gets no updates from OnUpdate.
template <class T>
void ReplayPhases::Ticks_() {
  ticks_.emplace_back(&Get_<T>(), &T::OnUpdate);
}

// The handlers are looked up here, so their bindings must be in the current kernel before this
// object is made. The tables keep pointers and references to them, so those instances have to live
// as long as the tables are used.
ReplayPhases::ReplayPhases() : kernel_(Kernel::Current()) {
  ListHandlers_();
  ListRowPhases_();
  ListClosingPhases_();
  ListTicks_();
}

// The tween handler comes first, so that the others find the row's values reset.
void ReplayPhases::ListHandlers_() {
  Lists_<RoundBattleResultTweenHandler>();
  Lists_<ActiveSkillHandler>();
  Lists_<CloneHeroToDeckHandler>();
  Lists_<CompareCardHandler>();
  Lists_<RoundBattleResultCurseSkillHandler>();
  Lists_<AuraAddValueHandler>();
  Lists_<RelaySkillHandler>();
  Lists_<RoundBattleResultPosBuffSkillHandler>();
  Lists_<PosBuffBurnAttackHandler>();
  Lists_<PosBuffBarrierActiveHandler>();
  Lists_<PosBuffReduceMagicDamageActiveHandler>();
  Lists_<SkillEnableHandler>();
  Lists_<GeneralAttackHandler>();
  Lists_<ShieldBreakingAttackHandler>();
  Lists_<AbsorbAttackHandler>();
  Lists_<SearingAttackHandler>();
  Lists_<CurseMarkAttackHandler>();
  Lists_<MagicAttackHandler>();
  Lists_<LifeStealAttackHandler>();
  Lists_<SearingReflectAttackHandler>();
  Lists_<CurseMarkReflectAttackHandler>();
  Lists_<ReflectAttackHandler>();
  Lists_<MagicReflectAttackHandler>();
  Lists_<LifeStealReflectAttackHandler>();
  Lists_<ArcaneBuffSkillHandler>();
  Lists_<RowStrikeAttackHandler>();
  Lists_<AllWinAttackHandler>();
  Lists_<WhoIsWinnerHandler>();
  Lists_<CleanPosBuffHandler>();
  Lists_<MonsterEscapeHandler>();
  Lists_<FinalAttackHandler>();
  Lists_<RoundBattleResultEndProcessHandler>();
}

void ReplayPhases::ListRowPhases_() {
  Plays_(Phase::Opening, &CompareCardHandler::BuildPokerCards);

  // Showing the general attack is not waited for, so the phase ends itself. GeneralAttackHandler
  // is not given these callbacks; it gets its own in ShieldBash and GeneralAttack.
  starts_[Phase::RowStart] = [&general = Get_<GeneralAttackHandler>()](const PhaseStart& start) {
    general.ShowGeneralAttack();
    start.Callbacks.OnOver();
  };

  Plays_(Phase::Curse, &RoundBattleResultCurseSkillHandler::StartCurseSkill);
  Plays_(Phase::AuraValues, &AuraAddValueHandler::StartFlow);
  Plays_(Phase::RelaySkill, &RelaySkillHandler::StartRelaySkill);
  Plays_<PosBuffBurnAttackHandler>(Phase::Burn, &PosBuffPhaseHandler::StartFlow);
  Plays_<PosBuffBarrierActiveHandler>(Phase::Barrier, &PosBuffPhaseHandler::StartFlow);
  Plays_<PosBuffReduceMagicDamageActiveHandler>(Phase::ReduceMagicDamage, &PosBuffPhaseHandler::StartFlow);
  Plays_(Phase::RowCompare, &CompareCardHandler::StartRowCompare);
  Plays_(Phase::ActiveSkills, &ActiveSkillHandler::StartActiveRowSkill);

  Plays_(Phase::ShieldBash, &GeneralAttackHandler::WinnerStartShieldBash);
  Plays_(Phase::ShieldBreaking, &ShieldBreakingAttackHandler::StartAttack);
  Plays_(Phase::GeneralAttack, &GeneralAttackHandler::WinnerStartGeneralAttack);
  // Written out because this start method takes an argument, which Plays_ cannot pass. The amount
  // is the one reported through OnStartAbsorb; if none was reported in this row, the sequencer
  // skips the phase.
  starts_[Phase::Absorb] = [&absorb = Get_<AbsorbAttackHandler>()](const PhaseStart& start) {
    absorb.RegisterPhaseCallbacks(start.Callbacks);
    absorb.LoserStartAbsorbAttack(start.AbsorbedAttack);
  };
  Plays_(Phase::Searing, &SearingAttackHandler::StartAttack);
  Plays_(Phase::CurseMark, &CurseMarkAttackHandler::StartAttack);
  Plays_(Phase::Magic, &MagicAttackHandler::StartAttack);
  Plays_(Phase::LifeSteal, &LifeStealAttackHandler::StartAttack);
  Plays_(Phase::SearingReflect, &SearingReflectAttackHandler::StartAttack);
  Plays_(Phase::CurseMarkReflect, &CurseMarkReflectAttackHandler::StartAttack);
  Plays_(Phase::Reflect, &ReflectAttackHandler::StartAttack);
  Plays_(Phase::MagicReflect, &MagicReflectAttackHandler::StartAttack);
  Plays_(Phase::LifeStealReflect, &LifeStealReflectAttackHandler::StartAttack);

  Plays_(Phase::CleanPosBuffs, &CleanPosBuffHandler::StartFlow);

  // The same fade-out also plays RowDeath. Only the callbacks differ: OnOver leads to RowStrike
  // from here, and to End from there.
  Plays_(Phase::RowEnd, &CompareCardHandler::StartFadeOut);

  Plays_(Phase::RowStrike, &RowStrikeAttackHandler::StartStrikeAttack);
}

void ReplayPhases::ListClosingPhases_() {
  Plays_(Phase::ArcaneBuffs, &ArcaneBuffSkillHandler::StartActiveCurseEnemySkill);

  Plays_(Phase::AllWinStrike, &AllWinAttackHandler::StartStrikeAttack);

  Plays_(Phase::MonsterEscape, &MonsterEscapeHandler::MonsterEscape);
  Plays_(Phase::DecreaseAllLife, &WhoIsWinnerHandler::StartDecreaseAllLife);
  Plays_(Phase::RowDeath, &CompareCardHandler::StartFadeOut);
  starts_[Phase::End] = {this, &ReplayPhases::StartEnd_};
}

// If the battle goes on, the end process runs directly. If it is over, the final attack plays
// first and then starts the game-over process. Either way the sequencer's callbacks belong to the
// end process, so the replay ends only when that reports back.
void ReplayPhases::StartEnd_(const PhaseStart& start) {
  auto& ending = Get_<RoundBattleResultEndProcessHandler>();
  ending.RegisterPhaseCallbacks(start.Callbacks);
  if (!start.IsGameOver) return ending.StartOneRoundBattleEndProcess();

  auto& finalAttack = Get_<FinalAttackHandler>();
  // The final attack gets its own OnOver, because the sequencer's would end the replay before the
  // game-over process had begun. The captured reference is to the kernel's handler, not to a local
  // object, so it stays valid after this method returns.
  finalAttack.RegisterPhaseCallbacks({.OnOver = [this, &ending] {
    ending.StartGameOverProcess();
    ReleaseAllAssets();
  }});
  finalAttack.StartFlow();
}

// What a phase takes off the table before it starts.
void ReplayPhases::ClearFor_([[maybe_unused]] ReplayPhase phase) const {
  // RowDeath and End pass the second test, so the relay skills disappear for an all-win strike,
  // for a death among the row's attacks, and at the end of the round.
  if (phase == Phase::AllWinStrike || phase >= Phase::RowDeath) Get_<RelaySkillHandler>().Hide();

  auto& skills = Get_<SkillEnableHandler>();
  if (phase == Phase::RowEnd) skills.HidePlayerHeroSkillWhoHasNoStrike();
  // True for MonsterEscape, DecreaseAllLife, RowDeath and End. A phase added after MonsterEscape
  // in the enum would hide the skills as well.
  if (phase >= Phase::MonsterEscape) skills.HideAllPlayerHeroSkill();
}

void ReplayPhases::ListTicks_() {
  Ticks_<RoundBattleResultTweenHandler>();
  Ticks_<RoundBattleResultCurseSkillHandler>();
  Ticks_<AuraAddValueHandler>();
  Ticks_<PosBuffBurnAttackHandler>();
  Ticks_<PosBuffBarrierActiveHandler>();
  Ticks_<PosBuffReduceMagicDamageActiveHandler>();
  Ticks_<GeneralAttackHandler>();
  Ticks_<CloneHeroToDeckHandler>();
  Ticks_<ArcaneBuffSkillHandler>();
  ListPresenterTicks_();
  Ticks_<CleanPosBuffHandler>();
  Ticks_<RoundBattleResultEndProcessHandler>();
}

// These run between ArcaneBuffSkillHandler and CleanPosBuffHandler in the order of a frame. Some
// handlers are ticked here too, such as MonsterEscapeHandler and FinalAttackHandler.
void ReplayPhases::ListPresenterTicks_() {
  Ticks_<PlayerBattleResultInfoTweenGroup>();
  Ticks_<BuffObserver>();
  Ticks_<ActiveSkillPresenter>();
  Ticks_<CompareCardPresenter>();
  Ticks_<RelaySkillHandler>();
  Ticks_<GeneralAttackGroup>();
  Ticks_<SkillPanelGroup>();
  Ticks_<AllWinAttackPresenter>();
  Ticks_<MonsterEscapeHandler>();
  Ticks_<FinalAttackHandler>();
}

void ReplayPhases::SetUp() {
  Get_<RoundBattleResultTweenHandler>().SetCommonProcess();
  Get_<RoundBattleResultPosBuffSkillHandler>().SetUp();

  auto& tweenHandler = Get_<RoundBattleResultTweenHandler>();
  auto* skills = &Get_<SkillEnableHandler>();
  tweenHandler.RegisterOnRefreshBattleInfo({skills, &SkillEnableHandler::RefreshBattleInfo});
  tweenHandler.RegisterOnRefreshBattleInfoAndCheckSkillEnable(
      {skills, &SkillEnableHandler::RefreshBattleInfoAndCheckSkillEnable});

  // The facade takes back both the panel and the speed when a row starts that is no longer behind
  // the server's.
  Get_<RoundBattleResultPacketRecorder>().OnReplayBehindServer = [this] {
    ShowWaitingPanel(true);
    Get_<TimeScaleModel>().BattleSpeedSpeedUp();
  };

  Get_<ActiveSkillHandler>().RegisterOnStartActiveRowSkill({this, &ReplayPhases::ShowSkillEffects_});
}

// Called through the callback registered in SetUp when ActiveSkillHandler starts a row's skills,
// so that the effects of several handlers appear along with them.
void ReplayPhases::ShowSkillEffects_() {
  Get_<RelaySkillHandler>().DisplayRelaySkill();
  Get_<GeneralAttackHandler>().RefreshActiveSkillEffect();
  Get_<CloneHeroToDeckHandler>().PlayCloneHeroToDeckAnim();
  Get_<CompareCardPresenter>().EnableTeamAtk();
  Get_<CompareCardPresenter>().EnableWinStar();
}

void ReplayPhases::Initialize() {
  for (SkillHandlerBase* handler : handlers_) handler->Initialize();
}

void ReplayPhases::Play(ReplayPhase phase, const PhaseStart& start) const {
  ClearFor_(phase);
  // LastRoundCheck has no start action: the facade does its work before calling Play, and OnOver
  // then moves the sequencer on within this call.
  const auto found = starts_.find(phase);
  found != starts_.end() ? found->second(start) : start.Callbacks.OnOver();
}

void ReplayPhases::OnUpdate(float deltaTime) const {
  for (const Callback<float>& tick : ticks_) tick(deltaTime);
}

// Unlike ForceQuit, it addresses three handlers only and releases no assets; at a game over
// StartEnd_ sees to the release.
void ReplayPhases::EndProcess() {
  Get_<CompareCardHandler>().CompareCardOver();
  Get_<RoundBattleResultEndProcessHandler>().EndProcess();
  Get_<RoundBattleResultTweenHandler>().EndProcess();
}

// All handlers have quit before the first asset is released, so that no pending delay still needs
// one.
void ReplayPhases::ForceQuit() {
  for (SkillHandlerBase* handler : handlers_) handler->ForceQuit();
  ReleaseAllAssets();
}

void ReplayPhases::ReleaseAllAssets() const {
  for (SkillHandlerBase* handler : handlers_) handler->ReleaseAllAssets();
}

void ReplayPhases::ShowWaitingPanel(bool isShown) {
  auto& panel = Get_<WaitForReturnBattlePresenter>();
  isShown ? panel.Open() : panel.Close();
}

}  // namespace zandrel
