#include "battle/result/replay_phases.h"

#include "battle/model/state/rounds.h"
#include "battle/replay/compare/compare_card_handler.h"
#include "battle/replay/ending/announcements.h"
#include "battle/replay/ending/closing_phases.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/result/tween_group.h"
#include "battle/result/tween_handler.h"
#include "framework/inject/kernel.h"

namespace zandrel {

using Phase = ReplayPhase;

template <class T>
T& ReplayPhases::Get_() const {
  return kernel_.Get<T>();
}

template <class Handler>
void ReplayPhases::Lists_() {
  handlers_.push_back(&Get_<Handler>());
}

template <class Handler>
void ReplayPhases::Plays_(ReplayPhase phase, void (Handler::*start)()) {
  starts_[phase] = [&handler = Get_<Handler>(), start](const PhaseStart& phaseStart) {
    handler.RegisterPhaseCallbacks(phaseStart.Callbacks);
    (handler.*start)();
  };
}

template <class T>
void ReplayPhases::Ticks_() {
  ticks_.emplace_back(&Get_<T>(), &T::OnUpdate);
}

ReplayPhases::ReplayPhases() : kernel_(Kernel::Current()) {
  ListHandlers_();
  ListRowPhases_();
  ListClosingPhases_();
  ListTicks_();
}

// The tween handler comes first, so that the others find the row's values reset.
void ReplayPhases::ListHandlers_() {
  Lists_<RoundBattleResultTweenHandler>();
  // TODO(battle/replay): Lists_<ActiveSkillHandler>();
  // TODO(battle/replay): Lists_<CloneHeroToDeckHandler>();
  Lists_<CompareCardHandler>();
  // TODO(battle/replay): Lists_<RoundBattleResultCurseSkillHandler>();
  // TODO(battle/replay): Lists_<AuraAddValueHandler>();
  // TODO(battle/replay): Lists_<RelaySkillHandler>();
  // TODO(battle/replay): Lists_<RoundBattleResultPosBuffSkillHandler>();
  // TODO(battle/replay): Lists_<PosBuffBurnAttackHandler>();
  // TODO(battle/replay): Lists_<PosBuffBarrierActiveHandler>();
  // TODO(battle/replay): Lists_<PosBuffReduceMagicDamageActiveHandler>();
  // TODO(battle/replay): Lists_<SkillEnableHandler>();
  // TODO(battle/replay): Lists_<GeneralAttackHandler>();
  // TODO(battle/replay): Lists_<ShieldBreakingAttackHandler>();
  // TODO(battle/replay): Lists_<AbsorbAttackHandler>();
  // TODO(battle/replay): Lists_<WeakenAttackHandler>();
  // TODO(battle/replay): Lists_<SearingAttackHandler>();
  // TODO(battle/replay): Lists_<CurseMarkAttackHandler>();
  // TODO(battle/replay): Lists_<MagicAttackHandler>();
  // TODO(battle/replay): Lists_<LifeStealAttackHandler>();
  // TODO(battle/replay): Lists_<SearingReflectAttackHandler>();
  // TODO(battle/replay): Lists_<CurseMarkReflectAttackHandler>();
  // TODO(battle/replay): Lists_<ReflectAttackHandler>();
  // TODO(battle/replay): Lists_<MagicReflectAttackHandler>();
  // TODO(battle/replay): Lists_<LifeStealReflectAttackHandler>();
  // TODO(battle/replay): Lists_<ArcaneBuffSkillHandler>();
  // TODO(battle/replay): Lists_<RowStrikeAttackHandler>();
  // TODO(battle/replay): Lists_<AllWinAttackHandler>();
  Lists_<WhoIsWinnerHandler>();
  // TODO(battle/replay): Lists_<CleanPosBuffHandler>();
  Lists_<MonsterEscapeHandler>();
  Lists_<RoundBattleResultEndProcessHandler>();
}

void ReplayPhases::ListRowPhases_() {
  Plays_(Phase::Opening, &CompareCardHandler::BuildPokerCards);

  // TODO(battle/replay): Phase::RowStart: GeneralAttackHandler::ShowGeneralAttack; then OnOver

  // TODO(battle/replay): Plays_(Phase::Curse, &RoundBattleResultCurseSkillHandler::StartCurseSkill);
  // TODO(battle/replay): Plays_(Phase::AuraValues, &AuraAddValueHandler::StartFlow);
  // TODO(battle/replay): Plays_(Phase::RelaySkill, &RelaySkillHandler::StartRelaySkill);
  // TODO(battle/replay): Plays_(Phase::Burn, &PosBuffBurnAttackHandler::StartFlow);
  // TODO(battle/replay): Plays_(Phase::Barrier, &PosBuffBarrierActiveHandler::StartFlow);
  // TODO(battle/replay): Plays_(Phase::ReduceMagicDamage, &PosBuffReduceMagicDamageActiveHandler::StartFlow);
  Plays_(Phase::RowCompare, &CompareCardHandler::StartRowCompare);
  // TODO(battle/replay): Plays_(Phase::ActiveSkills, &ActiveSkillHandler::StartActiveRowSkill);

  // TODO(battle/replay): Plays_(Phase::ShieldBash, &GeneralAttackHandler::WinnerStartShieldBash);
  // TODO(battle/replay): Plays_(Phase::ShieldBreaking, &ShieldBreakingAttackHandler::WinnerStartShieldBreakingAttack);
  // TODO(battle/replay): Plays_(Phase::GeneralAttack, &GeneralAttackHandler::WinnerStartGeneralAttack);
  // TODO(battle/replay): Phase::Absorb: AbsorbAttackHandler::LoserStartAbsorbAttack(start.AbsorbedAttack)
  // TODO(battle/replay): Plays_(Phase::Searing, &SearingAttackHandler::WinnerStartSearingAttack);
  // TODO(battle/replay): Plays_(Phase::CurseMark, &CurseMarkAttackHandler::WinnerStartCurseMarkAttack);
  // TODO(battle/replay): Plays_(Phase::Magic, &MagicAttackHandler::WinnerStartMagicAttack);
  // TODO(battle/replay): Plays_(Phase::LifeSteal, &LifeStealAttackHandler::WinnerStartLifeStealAttack);
  // TODO(battle/replay): Plays_(Phase::SearingReflect, &SearingReflectAttackHandler::LoserStartSearingReflectAttack);
  // TODO(battle/replay): Plays_(Phase::CurseMarkReflect,
  //     &CurseMarkReflectAttackHandler::LoserStartCurseMarkReflectAttack);
  // TODO(battle/replay): Plays_(Phase::Reflect, &ReflectAttackHandler::LoserStartReflectAttack);
  // TODO(battle/replay): Plays_(Phase::MagicReflect, &MagicReflectAttackHandler::LoserStartMagicReflectAttack);
  // TODO(battle/replay): Plays_(Phase::LifeStealReflect,
  //     &LifeStealReflectAttackHandler::LoserStartLifeStealReflectAttack);

  // TODO(battle/replay): Plays_(Phase::CleanPosBuffs, &CleanPosBuffHandler::StartFlow);

  Plays_(Phase::RowEnd, &CompareCardHandler::StartFadeOut);

  // TODO(battle/replay): Plays_(Phase::RowStrike, &RowStrikeAttackHandler::StartStrikeAttack);
}

void ReplayPhases::ListClosingPhases_() {
  // TODO(battle/replay): Plays_(Phase::ArcaneBuffs, &ArcaneBuffSkillHandler::StartActiveCurseEnemySkill);

  // TODO(battle/replay): Phase::AllWinStrike: RelaySkillHandler::Hide, then AllWinAttackHandler::StartStrikeAttack

  Plays_(Phase::MonsterEscape, &MonsterEscapeHandler::MonsterEscape);
  Plays_(Phase::DecreaseAllLife, &WhoIsWinnerHandler::StartDecreaseAllLife);
  Plays_(Phase::RowDeath, &CompareCardHandler::StartFadeOut);
  starts_[Phase::End] = {this, &ReplayPhases::StartEnd_};
}

void ReplayPhases::StartEnd_(const PhaseStart& start) {
  auto& ending = Get_<RoundBattleResultEndProcessHandler>();
  ending.RegisterPhaseCallbacks(start.Callbacks);
  if (!start.IsGameOver) return ending.StartOneRoundBattleEndProcess();
  ending.StartGameOverProcess();
  ReleaseAllAssets();
}

// What a phase takes off the table before it starts.
void ReplayPhases::ClearFor_([[maybe_unused]] ReplayPhase phase) const {
  // TODO(battle/replay): RelaySkillHandler::Hide for AllWinStrike, RowDeath and End

  // TODO(battle/replay): SkillEnableHandler: HidePlayerHeroSkillWhoHasNoStrike for RowEnd; HideAllPlayerHeroSkill for
  // MonsterEscape, DecreaseAllLife, RowDeath and End
}

void ReplayPhases::ListTicks_() {
  Ticks_<RoundBattleResultTweenHandler>();
  // TODO(battle/replay): Ticks_<RoundBattleResultCurseSkillHandler>();
  // TODO(battle/replay): Ticks_<AuraAddValueHandler>();
  // TODO(battle/replay): Ticks_<PosBuffBurnAttackHandler>();
  // TODO(battle/replay): Ticks_<PosBuffBarrierActiveHandler>();
  // TODO(battle/replay): Ticks_<PosBuffReduceMagicDamageActiveHandler>();
  // TODO(battle/replay): Ticks_<GeneralAttackHandler>();
  // TODO(battle/replay): Ticks_<CloneHeroToDeckHandler>();
  // TODO(battle/replay): Ticks_<ArcaneBuffSkillHandler>();
  ListPresenterTicks_();
  // TODO(battle/replay): Ticks_<CleanPosBuffHandler>();
  Ticks_<RoundBattleResultEndProcessHandler>();
}

void ReplayPhases::ListPresenterTicks_() {
  Ticks_<PlayerBattleResultInfoTweenGroup>();
  Ticks_<BuffObserver>();
  // TODO(battle/replay): Ticks_<ActiveSkillPresenter>();
  Ticks_<CompareCardPresenter>();
  // TODO(battle/replay): the ten relay groups
  // TODO(battle/replay): Ticks_<GeneralAttackGroup>();
  // TODO(battle/replay): Ticks_<ShieldBreakingAttackGroup>();
  // TODO(battle/replay): Ticks_<AbsorbAttackGroup>();
  // TODO(battle/replay): Ticks_<SearingAttackGroup>();
  // TODO(battle/replay): Ticks_<CurseMarkAttackGroup>();
  // TODO(battle/replay): Ticks_<MagicAttackGroup>();
  // TODO(battle/replay): Ticks_<LifeStealAttackGroup>();
  // TODO(battle/replay): Ticks_<SearingReflectAttackGroup>();
  // TODO(battle/replay): Ticks_<CurseMarkReflectAttackGroup>();
  // TODO(battle/replay): Ticks_<ReflectAttackGroup>();
  // TODO(battle/replay): Ticks_<MagicReflectAttackGroup>();
  // TODO(battle/replay): Ticks_<LifeStealReflectAttackGroup>();
  // TODO(battle/replay): Ticks_<AllWinAttackPresenter>();
  Ticks_<MonsterEscapeHandler>();
}

void ReplayPhases::SetUp() {
  Get_<RoundBattleResultTweenHandler>().SetCommonProcess();
  // TODO(battle/replay): RoundBattleResultPosBuffSkillHandler::SetUp

  // TODO(battle/replay): the tween handler's two refresh callbacks go to SkillEnableHandler

  Get_<RoundBattleResultPacketRecorder>().OnReplayBehindServer = [this] {
    ShowWaitingPanel(true);
    Get_<TimeScaleModel>().BattleSpeedSpeedUp();
  };

  // TODO(battle/replay): when ActiveSkillHandler shows the skills: RelaySkillHandler::DisplayRelaySkill,
  // GeneralAttackHandler::RefreshActiveSkillEffect, CloneHeroToDeckHandler::PlayCloneHeroToDeckAnim,
  // CompareCardHandler::EnableTeamAtk and EnableWinStar
}

void ReplayPhases::Initialize() {
  for (SkillHandlerBase* handler : handlers_) handler->Initialize();
}

void ReplayPhases::Play(ReplayPhase phase, const PhaseStart& start) const {
  ClearFor_(phase);
  const auto found = starts_.find(phase);
  found != starts_.end() ? found->second(start) : start.Callbacks.OnOver();
}

void ReplayPhases::OnUpdate(float deltaTime) const {
  for (const Callback<float>& tick : ticks_) tick(deltaTime);
}

void ReplayPhases::EndProcess() {
  Get_<CompareCardHandler>().CompareCardOver();
  Get_<RoundBattleResultEndProcessHandler>().EndProcess();
  Get_<RoundBattleResultTweenHandler>().EndProcess();
}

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
