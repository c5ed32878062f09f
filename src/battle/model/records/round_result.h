// The result of a round, row by row, as the server computed it and the client replays it.
#pragma once

#include "battle/model/records/battle_state.h"

namespace zandrel {

enum class SkillImprisonedType { None, ByNormalSkill, ByCopySkill };
ENUM_NAMES(SkillImprisonedType, None, ByNormalSkill, ByCopySkill)

enum class SkillSuitCountType { None, SpadesCount, HeartsCount, DiamondsCount, ClubsCount };
ENUM_NAMES(SkillSuitCountType, None, SpadesCount, HeartsCount, DiamondsCount, ClubsCount)

enum class CloneFromType { FromSelf, FromEnemy };
ENUM_NAMES(CloneFromType, FromSelf, FromEnemy)

enum class CopyFrom { NoCopy, OppoRow, SelfRemain, SelfAssigned };
ENUM_NAMES(CopyFrom, NoCopy, OppoRow, SelfRemain, SelfAssigned)

// The replay shows a step for each factor other than 1.
struct HeroAttack {
  int HeroAtk = 0;  // At the row's start.
  int RelayedHeroAtk = 0;
  int AppendAtk = 0;
  float SkillMulti = 0;
  float RankClassMulti = 0;
  float RowRelayMulti = 0;  // Received from the row before.
  int FinalAtk = 0;
  RECORD(HeroAtk, RelayedHeroAtk, AppendAtk, SkillMulti, RankClassMulti, RowRelayMulti, FinalAtk)
};

struct SkillEffect {
  zandrel::EffectType EffectType{};
  float EffectValue = 0;
  bool ApplySelf = false;  // Falls on the row's owner.
  RECORD(EffectType, EffectValue, ApplySelf)
};

// The factors in force for a row.
struct SkillEnhance {
  float MagicAtkMulti = 1;
  float LifeStealMulti = 1;
  float ReflectMulti = 1;
  float WeakenMulti = 1;
  float DamageReduction = 1;  // On the damage that the row's owner takes.
  float HealMulti = 1;
  float ShieldMulti = 1;
  float BurnDamageMulti = 1;
  float SearingMulti = 1;
  float HealReduction = 1;
  float ShieldReduction = 1;
  RECORD(MagicAtkMulti, LifeStealMulti, ReflectMulti, WeakenMulti, DamageReduction, HealMulti, ShieldMulti,
         BurnDamageMulti, SearingMulti, HealReduction, ShieldReduction)
};

struct RowWinStarState {
  int StartWinStar = 0;
  int FinalWinStar = 0;
  RECORD(StartWinStar, FinalWinStar)
};

struct RowStrike {
  float StrikeMulti = 1;
  int StrikeAttack = 0;  // Above 0 when the winner strikes after the row.
  RECORD(StrikeMulti, StrikeAttack)
};

struct CloneHero {
  CloneFromType CloneFrom{};
  int ID = 0;
  RECORD(CloneFrom, ID)
};

struct CopySkillInfo {
  zandrel::CopyFrom CopyFrom{};
  SkillGroup CopyGroup{};
  HeroCard Hero;
  RECORD(CopyFrom, CopyGroup, Hero)
};

struct RowResult {
  std::vector<PokerCard> Cards;
  int CardPoints = 0;  // The hand's score.
  int PokerSum = 0;
  int SuitCount = 0;
  zandrel::RankClass RankClass{};
  zandrel::HeroSlot HeroSlot;
  zandrel::HeroAttack HeroAttack;
  std::vector<SkillEffect> SkillEffects;
  std::vector<SkillEffect> HitEffects;  // What the row's winner lays on the loser.
  SkillEffect AppendSkill;              // Received from the row before.
  zandrel::SkillSuitCountType SkillSuitCountType{};
  SkillImprisonedType SkillImprisoned{};
  zandrel::CopySkillInfo CopySkillInfo;
  bool HeroReturnNextRound = false;
  int Damage = 0;
  float RowRelayAtkMulti = 0;  // Passed on to the next row, 1 for none.
  SkillEffect RowRelaySkill;   // Passed on to the next row.
  bool IsDead = false;
  zandrel::BattleResult BattleResult{};
  zandrel::SkillEnhance SkillEnhance;
  int SwapHand = 0;
  std::vector<CloneHero> HeroesToDeck;
  zandrel::RowWinStarState RowWinStarState;
  zandrel::RowStrike RowStrike;
  RECORD(Cards, CardPoints, PokerSum, SuitCount, RankClass, HeroSlot, HeroAttack, SkillEffects, HitEffects, AppendSkill,
         SkillSuitCountType, SkillImprisoned, CopySkillInfo, HeroReturnNextRound, Damage, RowRelayAtkMulti,
         RowRelaySkill, IsDead, BattleResult, SkillEnhance, SwapHand, HeroesToDeck, RowWinStarState, RowStrike)

  float GetTotalHeroCurseCount() const;
};

// One player at the end of a round.
struct RoundResult {
  int CurrentMaxHP = 0;
  int CurrentHP = 0;
  int CurrentMaxShield = 0;
  int CurrentShield = 0;
  int CurrentMana = 0;
  int CurrentSwitchPokerCount = 0;
  std::vector<RowResult> RowResults;  // By RowType.
  std::vector<int> SelectedHeroIndexes;
  std::vector<HeroCard> SelectedHeroes;
  int WinCount = 0;
  int StrikeAttack = 0;  // Above 0 when the player has an all-win strike.
  int TotalDamage = 0;   // Taken in the battle so far.
  zandrel::PosBuffInfo PosBuffInfo;
  zandrel::ArcaneRecord ArcaneRecord;
  int RemainSeconds = 0;  // Left when the arrangement was finished.
  RECORD(CurrentMaxHP, CurrentHP, CurrentMaxShield, CurrentShield, CurrentMana, CurrentSwitchPokerCount, RowResults,
         SelectedHeroIndexes, SelectedHeroes, WinCount, StrikeAttack, TotalDamage, PosBuffInfo, ArcaneRecord,
         RemainSeconds)

  const RowResult& Row(RowType row) const { return At(RowResults, row); }
};

struct RoundBattleResultPacket {
  int CurrentRound = 0;
  bool ForceCloseThisRound = false;
  std::vector<PlayerBattleState> RoundBattleStates;  // As the replay starts.
  std::vector<RoundResult> RoundBattleResults;
  PACKET(22, CurrentRound, ForceCloseThisRound, RoundBattleStates, RoundBattleResults)
};

}  // namespace zandrel
