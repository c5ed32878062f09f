/*
 * Connects the value engine to what the player sees and hears: hits, deaths, cleansed buffs,
 * sounds and floating numbers. SetCommonProcess hooks up the engine's reports, StartProcess and
 * EndProcess open and close the panels around a replay, and each new row is handed to the engine
 * after the old row's data is cleared. A changed value runs one of two refresh callbacks,
 * depending on the process chosen last. Delayed steps wait in one invoker, which Initialize and
 * ForceQuit empty.
 */
#include "battle/result/tween_handler.h"

#include "battle/hud/details/pos_buff_detail.h"
#include "battle/hud/details/strengthen_detail_facade.h"
#include "battle/hud/details/weapons.h"
#include "battle/hud/panels/player_info_group.h"
#include "battle/replay/attacks/general_attack.h"
#include "battle/replay/attacks/skill_panels.h"
#include "battle/replay/attacks/strikes.h"
#include "battle/replay/services/buff_numbers.h"
#include "battle/replay/services/buff_observer.h"
#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"
#include "battle/room/stage/battle_ui_shaker_view.h"
#include "framework/audio/game_audio.h"

namespace zandrel {
namespace {

// Time between the cleanse animation and the drop of the negative buff values in the engine.
constexpr float kCleanseDelay = 0.1f;
// Time between the fatal hit and the die animation.
constexpr float kDieDelay = 0.167f;

}  // namespace

// Initialize clears the tweens' callbacks but not the ones set here, so they need no renewal for a
// new battle.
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

  sinks.OnEnhancedHeal = [this](PlayerType player) {
    // The sink tells only the player, not whether the amount was raised or lowered, so both buff
    // types are passed on.
    posBuffEffects_->OnPlayMultiPosBuffEffect(player, {PosBuffType::HealEnhance, PosBuffType::HealReduce});
  };
  sinks.OnEnhancedShield = [this](PlayerType player) {
    posBuffEffects_->OnPlayMultiPosBuffEffect(player, {PosBuffType::ShieldEnhance, PosBuffType::ShieldReduce});
  };

  // The parameter packs pass on whatever the sink delivers, so the argument lists here follow the
  // sink and the called method without being spelled out.
  sinks.OnGetBuff = [this](auto... gained) { buffs_->PlayGetBuffAnim(gained...); };
  sinks.OnGetPosBuff = [this](const auto&... granted) { posBuffEffects_->OnGetPosBuff(granted...); };
  sinks.OnDeBuffWardWork = [this](PlayerType player) {
    buffs_->PlayDeBuffWardWorkAnim(player);
    buffs_->PlayActiveBuffAnim(player, 0, BuffType::DeBuffWard);
  };
}

void RoundBattleResultTweenHandler::Initialize() {
  // Comes first so that a die animation still waiting from the last battle can't play in the new
  // one.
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
  // The weapon list stays open on this path, unlike in EndProcess and OnNearDeath_.
  CloseCommonPanels_(/*withWeaponList=*/false);
  tweens_->ForceQuit();
  posBuffs_->ForceQuit();
}

void RoundBattleResultTweenHandler::StartProcess() {
  for (const PlayerType player : kPlayerTypes) {
    tweens_->Info(player).AllStopTween();
    // A death that an abandoned replay began to show is not this one's.
    tweens_->RegisterOnTweenOverForAnim(player, nullptr);
    buffs_->UpdateBuffFromServer(player);
    posBuffs_->RegisterOnPosBuffDetailButtonClick(player,
                                                  [this](PlayerType side, RowType, const PosBuffRecorder& rows) {
                                                    posBuffDetail_->OpenDetail_FromRoundBattleResult(side, rows);
                                                  });
    posBuffs_->Show(player);
    posBuffs_->UpdateBuffFromServer(player);
  }
  weaponButtons_->OpenPanel();
}

void RoundBattleResultTweenHandler::EndProcess() {
  CloseCommonPanels_(/*withWeaponList=*/true);
  for (const PlayerType player : kPlayerTypes) {
    tweens_->Info(player).AllStopTween();
    posBuffs_->Hide(player);
  }
}

void RoundBattleResultTweenHandler::ChangeToActiveSkillProcess() {
  for (const PlayerType player : kPlayerTypes) {
    // The lambda looks the member up when it runs, so a refresh callback registered after this
    // switch is still the one used. Registering replaces the other process's choice, so a change
    // never runs both.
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
  // Both players are reset before either gets its new row, so nothing from the last row counts
  // towards this one.
  ResetAllRowTempData();
  for (const PlayerType player : kPlayerTypes) {
    tweens_->Engine(player).SetRowResult(rowInfo_->BuildRowBattleData(player, rowType_));
  }
}

void RoundBattleResultTweenHandler::OnGetHurt_(PlayerType player, float value, HurtEffectType type) {
  panels_->GetHurt(player);
  const bool isDead = parser_->CheckGetHurtWillBeDead(player);
  if (isDead) OnNearDeath_(player);
  // The shake depends on the size of the hit, not on death alone: a small hit that kills plays the
  // dying animation without a shake, while a big one chooses between the two shakes.
  if (parser_->CheckIsBigHurt(player, value)) isDead ? shaker_->StartDeadShake() : shaker_->StartGetHurtShake();
  heroes_->Of(player).PlayHurtAnim(isDead, type);
  strikeBanner_->PlayHurtAnim(player);
}

// The quieter counterpart of OnGetHurt_: no shake and no strike banner, and the hero plays a hurt
// animation only when the loss is fatal.
void RoundBattleResultTweenHandler::OnDecreaseAllHp_(PlayerType player, float /*value*/) {
  panels_->GetHurt(player);
  if (!parser_->CheckGetHurtWillBeDead(player)) return;
  OnNearDeath_(player);
  heroes_->Of(player).PlayHurtAnim(/*isDead=*/true, HurtEffectType::Basic);
}

void RoundBattleResultTweenHandler::OnCleanseBuff_(PlayerType player, bool isPositive) {
  buffs_->CleanseBuff(player, isPositive);
  if (isPositive) return;
  // Waits in the invoker, so a ForceQuit within the 0.1 also drops the change to the engine's
  // values.
  eventInvoker_.Invoke([this, player] { tweens_->Engine(player).CleanNegativeBuffValue(); }, kCleanseDelay);
}

// Clears the view for the death: the panels close and the owner is told at once, while the die
// animation follows after kDieDelay.
void RoundBattleResultTweenHandler::OnNearDeath_(PlayerType player) {
  CloseCommonPanels_(/*withWeaponList=*/true);
  onPlayerWillBeDead_();
  posBuffs_->ForceQuit();

  skillPanels_->Weaken(player).Hide();

  eventInvoker_.Invoke(
      [this, player] {
        panels_->PlayDieAnim(player);
        // Registered only now, so a tween that ends before the die animation begins can't trigger
        // its closing part. If the hit comes as a 0.5 tween starts, the die animation begins at
        // 0.167 and has about 0.333 until PlayDieOverAnim.
        tweens_->RegisterOnTweenOverForAnim(player, [this, player] { panels_->PlayDieOverAnim(player); });
      },
      kDieDelay);
}

void RoundBattleResultTweenHandler::CloseCommonPanels_(bool withWeaponList) {
  if (withWeaponList) weaponButtons_->ClosePanel();
  buffs_->ClosePanel();
  posBuffDetail_->CloseDetail();
  strengthenDetail_->ClosePanel();
  weaponDetail_->CloseAllPanel();
}

}  // namespace zandrel
