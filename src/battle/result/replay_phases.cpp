#include "battle/result/replay_phases.h"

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
  // TODO(battle/replay): Lists_<CompareCardHandler>();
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
  // TODO(battle/replay): Lists_<WhoIsWinnerHandler>();
  // TODO(battle/replay): Lists_<CleanPosBuffHandler>();
}

void ReplayPhases::ListRowPhases_() {
  // TODO(battle/replay): Phase::Opening: CompareCardPresenter removes the old cards and builds the round's; then OnOver

  // TODO(battle/replay): Phase::RowStart: GeneralAttackHandler::ShowGeneralAttack; then OnOver

  // TODO(battle/replay): Plays_(Phase::Curse, &RoundBattleResultCurseSkillHandler::StartCurseSkill);
  // TODO(battle/replay): Plays_(Phase::AuraValues, &AuraAddValueHandler::StartFlow);
  // TODO(battle/replay): Plays_(Phase::RelaySkill, &RelaySkillHandler::StartRelaySkill);
  // TODO(battle/replay): Plays_(Phase::Burn, &PosBuffBurnAttackHandler::StartFlow);
  // TODO(battle/replay): Plays_(Phase::Barrier, &PosBuffBarrierActiveHandler::StartFlow);
  // TODO(battle/replay): Plays_(Phase::ReduceMagicDamage, &PosBuffReduceMagicDamageActiveHandler::StartFlow);
  // TODO(battle/replay): Plays_(Phase::RowCompare, &CompareCardHandler::StartRowCompare);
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

  // TODO(battle/replay): Phase::RowEnd: SkillEnableHandler::HidePlayerHeroSkillWhoHasNoStrike, then
  // CompareCardHandler::StartFadeOut

  // TODO(battle/replay): Plays_(Phase::RowStrike, &RowStrikeAttackHandler::StartStrikeAttack);
}

void ReplayPhases::ListClosingPhases_() {
  // TODO(battle/replay): Plays_(Phase::ArcaneBuffs, &ArcaneBuffSkillHandler::StartActiveCurseEnemySkill);

  // TODO(battle/replay): Phase::AllWinStrike: RelaySkillHandler::Hide, then AllWinAttackHandler::StartStrikeAttack

  // TODO(battle/replay): Phase::MonsterEscape: HideAllPlayerHeroSkill, then MonsterEscapeHandler::MonsterEscape

  // TODO(battle/replay): Phase::DecreaseAllLife: HideAllPlayerHeroSkill, then WhoIsWinnerHandler::StartDecreaseAllLife

  // TODO(battle/replay): Phase::RowDeath: RelaySkillHandler::Hide, HideAllPlayerHeroSkill, then
  // CompareCardHandler::StartFadeOut

  // TODO(battle/replay): Phase::End: RelaySkillHandler::Hide, HideAllPlayerHeroSkill, then the end process handler's
  // StartGameOverProcess and ReleaseAllAssets() if start.IsGameOver, else its StartOneRoundBattleEndProcess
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
  // TODO(battle/replay): Ticks_<RoundBattleResultEndProcessHandler>();
}

void ReplayPhases::ListPresenterTicks_() {
  Ticks_<PlayerBattleResultInfoTweenGroup>();
  // TODO(battle/replay): Ticks_<BuffObserver>();
  // TODO(battle/replay): Ticks_<ActiveSkillPresenter>();
  // TODO(battle/replay): Ticks_<CompareCardPresenter>();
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
  // TODO(battle/replay): Ticks_<MonsterEscapePresenter>();
}

void ReplayPhases::SetUp() {
  Get_<RoundBattleResultTweenHandler>().SetCommonProcess();
  // TODO(battle/replay): RoundBattleResultPosBuffSkillHandler::SetUp

  // TODO(battle/replay): the tween handler's two refresh callbacks go to SkillEnableHandler

  // TODO(battle/replay): when the game-over panel shows, TimeScaleModel::BattleSpeedRecovery

  // TODO(battle/replay): when ActiveSkillHandler shows the skills: RelaySkillHandler::DisplayRelaySkill,
  // GeneralAttackHandler::RefreshActiveSkillEffect, CloneHeroToDeckHandler::PlayCloneHeroToDeckAnim,
  // CompareCardHandler::EnableTeamAtk and EnableWinStar
}

void ReplayPhases::Initialize() {
  // TODO(battle/replay): hide the monster-escape panel; RoundBattleResultEndProcessHandler::Initialize
  for (SkillHandlerBase* handler : handlers_) handler->Initialize();
}

void ReplayPhases::Play(ReplayPhase phase, const PhaseStart& start) const {
  const auto found = starts_.find(phase);
  found != starts_.end() ? found->second(start) : start.Callbacks.OnOver();
}

void ReplayPhases::OnUpdate(float deltaTime) const {
  for (const Callback<float>& tick : ticks_) tick(deltaTime);
}

void ReplayPhases::EndProcess() {
  // TODO(battle/replay): CompareCardHandler::CompareCardOver; RoundBattleResultEndProcessHandler::EndProcess
  Get_<RoundBattleResultTweenHandler>().EndProcess();
}

void ReplayPhases::ForceQuit() {
  // TODO(battle/replay): hide the monster-escape panel; RoundBattleResultEndProcessHandler::ForceQuit
  for (SkillHandlerBase* handler : handlers_) handler->ForceQuit();
  ReleaseAllAssets();
}

void ReplayPhases::ReleaseAllAssets() const {
  for (SkillHandlerBase* handler : handlers_) handler->ReleaseAllAssets();
}

void ReplayPhases::ShowWaitingPanel([[maybe_unused]] bool isShown) {
  // TODO(battle/replay): open or close WaitForReturnBattlePresenter
}

}  // namespace zandrel
