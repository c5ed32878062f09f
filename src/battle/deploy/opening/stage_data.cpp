/*
 * Computes, for each side, the values between which the opening's stages move and the amounts
 * shown on the way. The values first take the server's new state, then the starting ones go back
 * to the last round's result, and the steps between are worked out from the amounts. The order
 * matters, because the later steps read what the earlier ones have set. A round that comes from a
 * network recovery skips the amounts and the steps between, so those values keep the server's
 * state.
 */
#include "battle/deploy/opening/stage_data.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/state/hit_effects.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// The numbers are the server's, so sums are formed without overflow.
int Plus(double a, double b) { return ToInt(a + b); }
// Subtracting as doubles also keeps the sign change in heal clear of int overflow.
int Minus(double a, double b) { return ToInt(a - b); }

// Writes one line per value at debug level; BuildData passes the player's own side alone.
void LogStages(const StartNewRoundTweeningData& data) {
  constexpr int kRuleLength = 68;
  const std::pair<const char*, int> lines[] = {
      {"DirtyHp", data.DirtyHp},
      {"FinishDrawEffectHp", data.FinishDrawEffectHp},
      {"FinishAppendHitHp", data.FinishAppendHitHp},
      {"FinishMasteryHp", data.FinishMasteryHp},
      {"FinishBlessHp", data.FinishBlessHp},
      {"FinalHp", data.FinalHp},
      {"MasteryHealHp", data.MasteryHealHp},
      {"BlessHealHp", data.BlessHealHp},
      {"DirtyShield", data.DirtyShield},
      {"FinishDrawEffectShield", data.FinishDrawEffectShield},
      {"FinishAppendHitShield", data.FinishAppendHitShield},
      {"FinishMasteryShield", data.FinishMasteryShield},
      {"FinishProtectionShield", data.FinishProtectionShield},
      {"FinalShield", data.FinalShield},
      {"MasteryHealShield", data.MasteryHealShield},
      {"ProtectionHealShield", data.ProtectionHealShield},
      {"DirtyMana", data.DirtyMana},
      {"FinishDrawEffectMana", data.FinishDrawEffectMana},
      {"FinishAppendHitMana", data.FinishAppendHitMana},
      {"FinishMasteryAndRoundGainIncMana", data.FinishMasteryAndRoundGainMana},
      {"FinishTeamBuffMana", data.FinishTeamBuffMana},
      {"FinalMana", data.FinalMana},
      {"MasteryAndRoundGainSubMana", data.MasteryAndRoundGainSubMana},
      {"MasteryAndRoundGainAddMana", data.MasteryAndRoundGainAddMana},
      {"ConcentrationAddMana", data.ConcentrationAddMana},
      {"ConfessionDecMana", data.ConfessionDecMana},
  };
  Log(LogLevelEnum::Debug, "====================== Self new round info ==========================");
  for (const auto& [name, value] : lines) Log(LogLevelEnum::Debug, Format("{0} = {1}", name, value));
  Log(LogLevelEnum::Debug, std::string(kRuleLength, '='));
}

}  // namespace

OpeningData StartNewRoundTweeningDataBuilder::BuildData() const {
  OpeningData data;
  for (const PlayerType side : kPlayerTypes) data[side] = Build_(side);
  LogStages(data[PlayerType::Self]);
  return data;
}

StartNewRoundTweeningData StartNewRoundTweeningDataBuilder::Build_(PlayerType side) const {
  Data data = AtRest_(side);
  SetStart_(data);
  if (!rounds_->IsCurrentRoundFromNetworkRecovery()) {
    SetAmounts_(data);
    SetStages_(data);
  }
  // After the first round, a recovered round gets 0 here, as both counts are the same. Otherwise,
  // 1 before and 3 now gives 2.
  data.HealSwitchPokerCount = Minus(data.FreshSwitchPokerCount, data.DirtySwitchPokerCount);
  return data;
}

// Sets all stages to the server's present values, which means no movement. The Final fields and
// the ends of the team buff stage are not changed after this, so the last stage lands on the
// server's state.
StartNewRoundTweeningData StartNewRoundTweeningDataBuilder::AtRest_(PlayerType side) const {
  const PlayerInfoData& player = playerInfo_->GetPlayerInfo(side);
  Data data{.PlayerType = side,
            .MaxHp = player.MaxHP,
            .CurrentMaxHp = player.CurrentMaxHP,
            .MaxShield = player.MaxShield,
            .CurrentMaxShield = player.CurrentMaxShield};
  data.DirtyHp = data.FinishDrawEffectHp = data.FinishAppendHitHp = data.FinishMasteryHp = data.FinishBlessHp =
      data.FinalHp = player.CurrentHP;
  data.DirtyShield = data.FinishDrawEffectShield = data.FinishAppendHitShield = data.FinishMasteryShield =
      data.FinishProtectionShield = data.FinalShield = player.CurrentShield;
  data.DirtyMana = data.FinishDrawEffectMana = data.FinishAppendHitMana = data.FinishMasteryAndRoundGainMana =
      data.FinishTeamBuffMana = data.FinalMana = player.CurrentPokerMana;
  data.DirtySwitchPokerCount = data.FreshSwitchPokerCount = player.SwitchPokerCount;
  return data;
}

void StartNewRoundTweeningDataBuilder::SetStart_(Data& data) const {
  if (rounds_->IsFirstRound()) {
    // Life is not reset, so it starts the first round from the server's value, while shield and
    // mana start from 0.
    data.DirtyShield = data.DirtyMana = data.DirtySwitchPokerCount = 0;
  } else if (!rounds_->IsCurrentRoundFromNetworkRecovery()) {
    const RoundResult& previous = lastResult_->GetRoundResultEnd(data.PlayerType);
    data.DirtyHp = previous.CurrentHP;
    data.DirtyShield = previous.CurrentShield;
    data.DirtyMana = previous.CurrentMana;
    data.DirtySwitchPokerCount = previous.CurrentSwitchPokerCount;
  }
}

void StartNewRoundTweeningDataBuilder::SetAmounts_(Data& data) const {
  const PlayerInfoData& player = playerInfo_->GetPlayerInfo(data.PlayerType);
  const auto drawn = [&](EffectType type) {
    return ToInt(drawEffects_->GetTotalDrawEffectValue(data.PlayerType, type));
  };
  const auto buff = [&](TeamBuffType type) {
    return ToInt(TeamBuffParseTool::GetTotalTeamBuffValue(player.TeamBuffs, type));
  };
  const auto heal = [&](int amount) {
    // Under blood mutation a heal of 20 becomes -20, for draw effects, mastery and blessing alike;
    // ShowHeal_ then shows it as a hurt.
    return player.HasTeamBuff(TeamBuffType::TeamBuffBloodMutation) ? Minus(0, amount) : amount;
  };

  data.DrawEffectHealHp = heal(drawn(EffectType::DrawEffectHeal));
  data.DrawEffectHealShield = drawn(EffectType::DrawEffectAddShield);
  data.DrawEffectAddMana = Plus(drawn(EffectType::DrawEffectAddManaByRounds), drawn(EffectType::DrawEffectAddMana));
  data.MasteryHealHp = heal(ActivatedEffectParseTool::GetMasteryIncHp(player.ActivatedMasteryEffects));
  data.MasteryHealShield = ActivatedEffectParseTool::GetMasteryIncShield(player.ActivatedMasteryEffects);
  data.MasteryAndRoundGainSubMana = ActivatedEffectParseTool::GetSubMana(player.ActivatedMasteryEffects);
  data.BlessHealHp = heal(buff(TeamBuffType::TeamBuffBless));
  data.ProtectionHealShield = buff(TeamBuffType::TeamBuffProtection);
  data.ConcentrationAddMana = buff(TeamBuffType::TeamBuffConcentration);
  data.ConfessionDecMana = buff(TeamBuffType::TeamBuffConfession);
}

// Follows the order in which the stages play: draw effects, then wounds, then mastery, each
// starting from the result before it.
void StartNewRoundTweeningDataBuilder::SetStages_(Data& data) const {
  using enum HitEffectType;
  const auto hit = [&](HitEffectType type) {
    return ToInt(hitEffects_->GetTotalHitEffectValue(data.PlayerType, type));
  };
  // With a maximum of 100, 120 becomes 100 and -5 becomes 1. The maximum is tested first and wins
  // if it is below 1, a case that std::clamp does not allow.
  const auto clampHp = [&](int life) { return life > data.CurrentMaxHp ? data.CurrentMaxHp : std::max(life, 1); };

  data.FinishDrawEffectHp = clampHp(Plus(data.DirtyHp, data.DrawEffectHealHp));
  // Bleeding leaves at least 1 life: 20 less 30 gives 1.
  data.FinishAppendHitHp = std::max(Minus(data.FinishDrawEffectHp, hit(HitEffectEachRoundBleeding)), 1);
  data.FinishMasteryHp = clampHp(Plus(data.FinishAppendHitHp, data.MasteryHealHp));

  data.FinishDrawEffectShield = Plus(data.DirtyShield, data.DrawEffectHealShield);
  data.FinishAppendHitShield = std::max(Minus(data.FinishDrawEffectShield, hit(HitEffectEachRoundReduceShield)), 0);
  // The cap comes in only here: the shield may pass the maximum after the draw effects, and a
  // wound takes from that higher value.
  data.FinishMasteryShield = std::min(Plus(data.FinishAppendHitShield, data.MasteryHealShield), data.CurrentMaxShield);

  data.FinishDrawEffectMana = Plus(data.DirtyMana, data.DrawEffectAddMana);
  data.FinishAppendHitMana = std::max(Minus(data.FinishDrawEffectMana, hit(HitEffectEachRoundReduceMana)), 0);
  // The round's own gain of mana is not sent: it is what remains once the team buffs are undone.
  const int beforeBuffs = std::max(Plus(Minus(data.FinalMana, data.ConcentrationAddMana), data.ConfessionDecMana), 0);
  // With 30 mana at the end, 8 from concentration and 3 lost to confession, this is 30 - 8 + 3 =
  // 25. If the wounds left 10 and SubMana is -4, the gain shown is 25 - 10 + 4 = 19, and 19 - 4
  // makes up the 15 between them. Both operands of the plain subtraction are at least 0, so it
  // cannot overflow.
  data.FinishMasteryAndRoundGainMana = beforeBuffs;
  data.MasteryAndRoundGainAddMana =
      std::max(Minus(beforeBuffs - data.FinishAppendHitMana, data.MasteryAndRoundGainSubMana), 0);
}

}  // namespace zandrel
