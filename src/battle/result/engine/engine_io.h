// What the value engine is given (its settings and the facts of a row) and the sinks to which it reports.
#pragma once

#include <vector>

#include "battle/model/records/round_result.h"
#include "engine/base/callback.h"
#include "framework/audio/clips.h"

namespace zandrel {

struct PlayerInfoData;

struct RoundBattleResultSetting {
  // Life and shield turn into mana in whole units only.
  int EnemyValueConvertToManaUnit = 1000;
  int SelfValueConvertToManaUnit = 500;
  int ValueConvertToManaFactor = 5;        // Mana for one unit.
  float CurseHurtPercentageValue = 0.03f;  // The share of the maximum life that one curse takes.
};

// One player's side of a row.
struct PlayerRowInfo {
  zandrel::RowResult RowResult;
  int RevengeValue = 0;
  int HasCurseAmount = 0;
  int BenchHasCurseAmount = 0;
  bool HasBurnPosBuff = false;
  bool RowHasCurse = false;
  int RemainingDeployTime = 0;
  int DeployPassedTime = 0;

  // The same in every row of a round.
  std::vector<TeamBuff> TeamBuffs;
  int TeamAtk = 0;
  int MaxPokerMana = 0;
  bool IsImmortalMonster = false;
};

// Fills everything but IsImmortalMonster. `player` is as at the start of the round.
PlayerRowInfo BuildPlayerRowInfo(const PlayerInfoData& player, const RoundResult& result, RowType row,
                                 int roundSeconds);

// A row as one of the players sees it.
struct RowBattleInfo {
  zandrel::RowType RowType{};
  PlayerRowInfo SelfRowInfo;
  PlayerRowInfo EnemyRowInfo;
  int Round = 1;
  int MaxRound = 1;
};

// The kinds of number that float up beside a player's panel.
enum class BuffNumberType {
  AddHp,
  GetHurt,
  AddShield,
  DecShield,
  AddMana,
  DecMana,
  AddSwitchPokerAmount,
  DecSwitchPokerAmount,
  IncreaseMaxHp,
  IncreaseMaxShield,
  DecMaxHp,
  DecMaxShield,
  Curse,
  Burn,
  ShieldBreaking,
  HpToOpponentMana,
  ShieldToOpponentMana,
  HpToSelfMana,
  ShieldToSelfMana,
  TransCurseToEnemy,
  AddRevenge,
  DecWinStar
};
ENUM_NAMES(BuffNumberType, AddHp, GetHurt, AddShield, DecShield, AddMana, DecMana, AddSwitchPokerAmount,
           DecSwitchPokerAmount, IncreaseMaxHp, IncreaseMaxShield, DecMaxHp, DecMaxShield, Curse, Burn, ShieldBreaking,
           HpToOpponentMana, ShieldToOpponentMana, HpToSelfMana, ShieldToSelfMana, TransCurseToEnemy, AddRevenge,
           DecWinStar)

// Losses are negative.
struct FloatingNumber {
  PlayerType Player{};
  BuffNumberType Type{};
  int Value = 0;
  int ShieldValue = 0;  // The second number of ShieldBreaking.
};

// Any of them may stay empty.
struct ValueEngineSinks {
  Callback<const FloatingNumber&> OnNumber;
  Callback<SoundClip> OnSound;
  // A heal, or a gain of shield, that the row's enhancements and reductions have acted on.
  Callback<PlayerType> OnEnhancedHeal;
  Callback<PlayerType> OnEnhancedShield;
  Callback<PlayerType, BuffType, float> OnGetBuff;
  Callback<PlayerType> OnDeBuffWardWork;
  Callback<PlayerType, const SkillEffect&, PosBuffType> OnGetPosBuff;
};

}  // namespace zandrel
