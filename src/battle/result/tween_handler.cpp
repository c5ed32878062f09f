#include "battle/result/tween_handler.h"

#include "battle/hud/panels/player_info_group.h"
#include "battle/replay/attacks/general_attack.h"
#include "battle/replay/attacks/skill_panels.h"
#include "battle/replay/attacks/strikes.h"
#include "battle/replay/services/buff_numbers.h"
#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"
#include "battle/room/stage/battle_ui_shaker_view.h"
#include "framework/audio/game_audio.h"

namespace zandrel {
namespace {

constexpr float kCleanseDelay = 0.1f;
constexpr float kDieDelay = 0.167f;

}  // namespace

void RoundBattleResultTweenHandler::SetCommonProcess() {
  for (const PlayerType player : kPlayerTypes) {
    BattleResultSkillMethodPresenter& engine = tweens_->Engine(player);
    engine.RegisterOnGetHurt({this, &RoundBattleResultTweenHandler::OnGetHurt_});
    engine.RegisterOnDecreaseAllHp({this, &RoundBattleResultTweenHandler::OnDecreaseAllHp_});
    engine.RegisterOnCleanseBuff({this, &RoundBattleResultTweenHandler::OnCleanseBuff_});
  }
  ConnectSinks_();
}

void RoundBattleResultTweenHandler::ConnectSinks_() {
  ValueEngineSinks& sinks = tweens_->Sinks();
  sinks.OnSound = [this](SoundClip clip) { sounds_->Play(clip); };
  sinks.OnNumber = [this](const FloatingNumber& number) { numbers_->Show(number); };

  // TODO(battle/replay): OnEnhancedHeal is AuraHealEffectPlayer::Play, OnEnhancedShield AuraShieldEffectPlayer::Play

  // TODO(battle/hud): OnGetBuff is BuffObserver::PlayGetBuffAnim; OnGetPosBuff is PosBuffObserver::OnGetPosBuff;
  // OnDeBuffWardWork is PlayDeBuffWardWorkAnim, then PlayActiveBuffAnim(player, 0, BuffType::DeBuffWard)
}

void RoundBattleResultTweenHandler::Initialize() {
  eventInvoker_.CancelAllInvoke();
  for (const PlayerType player : kPlayerTypes) {
    tweens_->RegisterOnTweenOver(player, nullptr);
    tweens_->RegisterOnTweenOverForAnim(player, nullptr);
    tweens_->RegisterOnValueChange(player, nullptr);
  }
  EndProcess();
}

void RoundBattleResultTweenHandler::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  CloseCommonPanels_(/*withWeaponList=*/false);
  tweens_->ForceQuit();
  // TODO(battle/hud): force-quit the position-buff group
}

void RoundBattleResultTweenHandler::StartProcess() {
  for (const PlayerType player : kPlayerTypes) {
    tweens_->Info(player).AllStopTween();
    // A death that an abandoned replay began to show is not this one's.
    tweens_->RegisterOnTweenOverForAnim(player, nullptr);
    // TODO(battle/hud): BuffObserver::UpdateBuffFromServer; have the position-buff group's detail button open the
    // round result's detail (display type All); show the group and refresh it from the server's data
  }
  // TODO(battle/hud): open the weapon list button
}

void RoundBattleResultTweenHandler::EndProcess() {
  CloseCommonPanels_(/*withWeaponList=*/true);
  for (const PlayerType player : kPlayerTypes) {
    tweens_->Info(player).AllStopTween();
    // TODO(battle/hud): hide the player's position-buff group
  }
}

void RoundBattleResultTweenHandler::ChangeToActiveSkillProcess() {
  for (const PlayerType player : kPlayerTypes) {
    tweens_->RegisterOnValueChange(player, [this](PlayerType side) { onRefreshBattleInfoAndCheckSkillEnable_(side); });
  }
}

void RoundBattleResultTweenHandler::ChangeToSkillAttackProcess() {
  for (const PlayerType player : kPlayerTypes) {
    tweens_->RegisterOnValueChange(player, [this](PlayerType side) { onRefreshBattleInfo_(side); });
  }
}

void RoundBattleResultTweenHandler::ResetAllRowTempData() {
  for (const PlayerType player : kPlayerTypes) {
    tweens_->ResetRowData(player);
    tweens_->Info(player).ResetRowActiveSkillRecord();
  }
}

void RoundBattleResultTweenHandler::ExtraInitializeRowData_() {
  ResetAllRowTempData();
  for (const PlayerType player : kPlayerTypes) {
    tweens_->Engine(player).SetRowResult(rowInfo_->BuildRowBattleData(player, rowType_));
  }
}

void RoundBattleResultTweenHandler::OnGetHurt_(PlayerType player, float value, HurtEffectType type) {
  panels_->GetHurt(player);
  const bool isDead = parser_->CheckGetHurtWillBeDead(player);
  if (isDead) OnNearDeath_(player);
  if (parser_->CheckIsBigHurt(player, value)) isDead ? shaker_->StartDeadShake() : shaker_->StartGetHurtShake();
  heroes_->Of(player).PlayHurtAnim(isDead, type);
  strikeBanner_->PlayHurtAnim(player);
}

void RoundBattleResultTweenHandler::OnDecreaseAllHp_(PlayerType player, float /*value*/) {
  panels_->GetHurt(player);
  if (!parser_->CheckGetHurtWillBeDead(player)) return;
  OnNearDeath_(player);
  heroes_->Of(player).PlayHurtAnim(/*isDead=*/true, HurtEffectType::Basic);
}

void RoundBattleResultTweenHandler::OnCleanseBuff_(PlayerType player, bool isPositive) {
  // TODO(battle/hud): BuffObserver::CleanseBuff(player, isPositive)
  if (isPositive) return;
  eventInvoker_.Invoke([this, player] { tweens_->Engine(player).CleanNegativeBuffValue(); }, kCleanseDelay);
}

void RoundBattleResultTweenHandler::OnNearDeath_(PlayerType player) {
  CloseCommonPanels_(/*withWeaponList=*/true);
  onPlayerWillBeDead_();
  // TODO(battle/hud): force-quit the position-buff group

  skillPanels_->Weaken(player).Hide();

  eventInvoker_.Invoke(
      [this, player] {
        panels_->PlayDieAnim(player);
        tweens_->RegisterOnTweenOverForAnim(player, [this, player] { panels_->PlayDieOverAnim(player); });
      },
      kDieDelay);
}

void RoundBattleResultTweenHandler::CloseCommonPanels_([[maybe_unused]] bool withWeaponList) {
  // TODO(battle/hud): close the weapon list button (withWeaponList), the buff panel, the position-buff detail, the
  // strengthen detail and every weapon detail
}

}  // namespace zandrel
