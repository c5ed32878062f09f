// How the phases change what the panels show: the value engine sets the targets, and a tween runs the numbers there.
#pragma once

#include "battle/model/values/replay_values.h"
#include "battle/result/engine/value_engine.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

enum class UpdateMode { OneOnOne, All };

// Moves one player's values, all together or one after another, starting with the one that changed last.
class PlayerBattleResultInfoTweenPresenter {
 public:
  PlayerBattleResultInfoTweenPresenter(PlayerType selfType, PlayerBattleResultInfoData& data);
  PlayerBattleResultInfoTweenPresenter(const PlayerBattleResultInfoTweenPresenter&) = delete;
  PlayerBattleResultInfoTweenPresenter& operator=(const PlayerBattleResultInfoTweenPresenter&) = delete;
  ~PlayerBattleResultInfoTweenPresenter();

  void StartTween(UpdateMode mode);
  // For a step that changed nothing.
  void EndAtOnce(UpdateMode mode);
  void ForceQuit();
  void OnUpdate(float deltaTime);

  Callback<PlayerType> OnValueChange;  // At most once a frame.
  Callback<> OnTweenOver;
  Callback<> OnTweenOverForAnim;

 private:
  void Move_(BattleResultInfoType type);
  void EndTween_();
  bool MoveNext_();

  PlayerType selfType_;
  PlayerBattleResultInfoData& data_;
  BattleResultInfoType infoType_ = BattleResultInfoType::None;
  UpdateMode updateMode_ = UpdateMode::All;
  bool needRefreshValue_ = false;
  EventInvoker eventInvoker_;
};

class PlayerBattleResultInfoTweenGroup {
 public:
  PlayerBattleResultInfoTweenGroup();

  // For what needs no tween: `Engine(player).StartTriggerGetBuffs()`, `Info(player).RecordInitialData(row)`.
  BattleResultSkillMethodPresenter& Engine(PlayerType player) { return engines_[player]; }
  PlayerBattleResultInfoData& Info(PlayerType player) { return values_->GetPlayerInfo(player); }
  ValueEngineSinks& Sinks() { return engines_.Sinks; }

  void ResetRowData(PlayerType player);
  void ForceQuit();
  void OnUpdate(float deltaTime);

  // Each replaces the one before, so a phase registers right before the step that it waits for.
  void RegisterOnTweenOver(PlayerType player, Callback<> action);
  void RegisterOnTweenOverForAnim(PlayerType player, Callback<> action);
  void RegisterOnValueChange(PlayerType player, Callback<PlayerType> action);

  // Each of the rest ends in the player's tween-over callback. These move all values together.
  void StartTween(PlayerType player);
  void StartAddMaxValue(PlayerType player);
  void StartDecMaxValue(PlayerType player);
  void StartShieldBash(PlayerType player);  // Over at once without a bash.
  void StartDecreaseBothHpAndShieldAtSameTime(PlayerType player, float atk);
  void DecMaxPokerManaOnce(PlayerType player);
  void StartDecreaseAllHp(PlayerType player, float atk);

  // These move one value after another.
  void StartGetHurtByCurse(PlayerType player, float curseCount);  // Over at once for 0.
  void StartGetHurtByPosBuff(PlayerType player, float value, PosBuffType type);
  void StartBarrierSkill(PlayerType player);
  void StartWeakenAttackSkill(PlayerType player);
  void StartCalculateGeneralAtkMultiplyFactor(PlayerType player, float factor);  // Over at once for 1.
  void StartDecreaseHpAndShield(PlayerType player, float atk, bool ignoreShield,
                                HurtEffectType hurtEffectType = HurtEffectType::Basic);
  void StartStealHp(PlayerType player, float atk);
  void AbsorbTransformation(PlayerType player);
  void SetAllWinReflectPercentage(PlayerType player, float value);
  void GetCurseByArcane(PlayerType player, float curseCount);

 private:
  PlayerBattleResultInfoTweenPresenter& Tween_(PlayerType player);

  Inject<PlayerBattleResultInfoModel> values_;
  Inject<RoundBattleResultSetting> setting_;
  ValueEngines engines_;
  PlayerBattleResultInfoTweenPresenter selfTween_;
  PlayerBattleResultInfoTweenPresenter opponentTween_;
};

}  // namespace zandrel
