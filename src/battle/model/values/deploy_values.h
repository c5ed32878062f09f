// The numbers that move while a round opens and is arranged: life, shield, mana and the attack of all heroes.
#pragma once

#include <vector>

#include "app/model/sides_and_rows.h"
#include "battle/model/values/tweening_float.h"

namespace zandrel {

// One side's values after each stage of a round's opening: draw effects, hit effects, mastery, team buffs. "Dirty" is
// the value before the first.
struct StartNewRoundTweeningData {
  zandrel::PlayerType PlayerType{};

  int MaxHp = 0;
  int CurrentMaxHp = 0;
  int DirtyHp = 0;
  int FinishDrawEffectHp = 0;
  int FinishAppendHitHp = 0;
  int FinishMasteryHp = 0;
  int FinishBlessHp = 0;
  int FinalHp = 0;
  int DrawEffectHealHp = 0;
  int MasteryHealHp = 0;
  int BlessHealHp = 0;

  int MaxShield = 0;
  int CurrentMaxShield = 0;
  int DirtyShield = 0;
  int FinishDrawEffectShield = 0;
  int FinishAppendHitShield = 0;
  int FinishMasteryShield = 0;
  int FinishProtectionShield = 0;
  int FinalShield = 0;
  int DrawEffectHealShield = 0;
  int MasteryHealShield = 0;
  int ProtectionHealShield = 0;

  int DirtyMana = 0;
  int FinishDrawEffectMana = 0;
  int FinishAppendHitMana = 0;
  int FinishMasteryAndRoundGainMana = 0;
  int FinishTeamBuffMana = 0;
  int FinalMana = 0;
  int DrawEffectAddMana = 0;
  int MasteryAndRoundGainSubMana = 0;
  int MasteryAndRoundGainAddMana = 0;
  int ConcentrationAddMana = 0;
  int ConfessionDecMana = 0;

  int DirtySwitchPokerCount = 0;
  int FreshSwitchPokerCount = 0;
  int HealSwitchPokerCount = 0;
};

// What an arcane or a mastery effect did to one side, from "dirty" to "fresh".
struct DeployingLifeTweeningData {
  zandrel::PlayerType PlayerType{};
  int MaxHp = 0;
  int CurrentMaxHp = 0;
  int HpChangedValue = 0;
  int DirtyHp = 0;
  int FreshHp = 0;
  int MaxShield = 0;
  int CurrentMaxShield = 0;
  int ShieldChangedValue = 0;
  int DirtyShield = 0;
  int FreshShield = 0;
  int ManaLimit = 0;
  int ManaChangedValue = 0;
  int DirtyMana = 0;
  int FreshMana = 0;
};

// One side's life, shield and mana during one stage. A stage derives from it and says where they start and end.
class LifeTweeningInfoData {
 public:
  void RegisterOnValueChange(const Callback<>& onValueChange);
  void CalculateChangeDelta(float tweeningTime);
  void StartTweening();
  void KeepTweening(float deltaTime);
  void SetCurrentToTarget();  // Stops where the values stand.

  TweeningFloat Hp;
  TweeningFloat Shield;
  TweeningFloat Mana;

 protected:
  static void SetRange_(TweeningFloat& value, int max, int currentMax, int start, int end);
  static void SetRange_(TweeningFloat& value, int start, int end);
};

struct AppendHitTweeningInfoData : LifeTweeningInfoData {
  void SetTweeningData(const StartNewRoundTweeningData& data);
};

// The mastery stage.
struct StartNewRoundTweeningInfoData : LifeTweeningInfoData {
  void SetTweeningData(const StartNewRoundTweeningData& data);
};

struct DeployingLifeTweeningInfoData : LifeTweeningInfoData {
  void SetTweeningData(const DeployingLifeTweeningData& data);
};

template <class Data>
class LifeTweeningInfoLocalModel {
 public:
  Data& GetPlayerInfo(PlayerType side) { return infos_[side]; }
  void OnUpdate(float deltaTime) {
    for (Data& info : infos_) info.KeepTweening(deltaTime);
  }
  void RecordCurrentToTarget() {
    for (Data& info : infos_) info.SetCurrentToTarget();
  }

 private:
  PerPlayer<Data> infos_;
};

class AppendHitTweeningInfoLocalModel : public LifeTweeningInfoLocalModel<AppendHitTweeningInfoData> {};
class StartNewRoundTweeningInfoLocalModel : public LifeTweeningInfoLocalModel<StartNewRoundTweeningInfoData> {};
class DeployingLifeTweeningInfoLocalModel : public LifeTweeningInfoLocalModel<DeployingLifeTweeningInfoData> {};

struct DeployingAtkBuffData {
  float IncAtkMulti = 1;
  float DecAtkMulti = 1;

  bool CheckHasIncBuff() const { return IncAtkMulti > 1; }
  bool CheckHasDecBuff() const { return DecAtkMulti < 1; }
};

// The factors that arcanes and mastery effects have put on all of a side's heroes in this round.
class DeployStatusAtkBuffLocalModel {
 public:
  // Both multiply what is already there.
  void SetBuffMulti(PlayerType side, float multi) { buffData_[side].IncAtkMulti *= multi; }
  void SetNerfMulti(PlayerType side, float multi) { buffData_[side].DecAtkMulti *= multi; }
  float GetBuffMulti(PlayerType side) const { return buffData_[side].IncAtkMulti; }
  float GetNerfMulti(PlayerType side) const { return buffData_[side].DecAtkMulti; }
  const DeployingAtkBuffData& GetBuffData(PlayerType side) const { return buffData_[side]; }
  void ClearAllValue() { buffData_ = {}; }

 private:
  PerPlayer<DeployingAtkBuffData> buffData_;
};

// Which of the player's hand slots have changed their hero's form in this round.
class EvolvedHeroInBattleLocalModel {
 public:
  void ClearState() { hasEvolved_ = {}; }
  void RecordAllSwitchedEvoSlots(const std::vector<bool>& switchedEvoIndexes);
  void RecordSingleSwitchedEvoSlot(bool state, int slotId);
  bool CheckThisRoundHasEvolvedHero(int slotId) const { return HasIndex(hasEvolved_, slotId) && hasEvolved_[slotId]; }

 private:
  std::array<bool, kHandHeroCount> hasEvolved_{};
};

}  // namespace zandrel
