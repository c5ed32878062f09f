// The server's view of a battle: its start, each player's state in a round, and the heroes with their skills and buffs.
// Lists with an entry for each player go by the server's player index.
#pragma once

#include "app/model/poker/poker_card.h"
#include "battle/model/effect_kinds.h"
#include "battle/model/records/packet.h"
#include "net/protocols/common/battle_kinds.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/decks/arcanes.h"
#include "net/protocols/heroes/skills.h"

namespace zandrel {

// Plain records that carry a battle from the server to the client. StartBattlePacket opens it with
// a PlayerDeckInfo for each player, and NewBattleRoundPacket then brings a PlayerBattleState for
// each, which holds the hero slots, their cards and the buffs. A record names its fields a second
// time in RECORD or PACKET, and an enum its values in ENUM_NAMES, so an addition has to be made in
// both places.
enum class ArcaneActivateTimingType { ActiveByPlayer, PassiveAfterBeingStricken, PassiveWhenRoundEnd };
ENUM_NAMES(ArcaneActivateTimingType, ActiveByPlayer, PassiveAfterBeingStricken, PassiveWhenRoundEnd)

enum class BattleChatType { Emoticon, Message };
ENUM_NAMES(BattleChatType, Emoticon, Message)

enum class RoomRoleType { Player, Spectate };
ENUM_NAMES(RoomRoleType, Player, Spectate)

// Numbered like BattleResultType.
enum class BattleResult { Lose, Win, Draw };
ENUM_NAMES(BattleResult, Lose, Win, Draw)

// The same result from the other side.
constexpr BattleResult Reversed(BattleResult result) {
  // A draw looks the same from both sides. Win and Lose swap, so reversing twice gives the first
  // result back.
  if (result == BattleResult::Draw) return result;
  return result == BattleResult::Win ? BattleResult::Lose : BattleResult::Win;
}

struct AuraSet {
  // The field has the name of its type and hides it inside the struct, so the type is written with
  // its namespace. The other records here do the same.
  zandrel::AuraType AuraType{};
  std::vector<float> Values;  // One for each hero level.
  zandrel::RowPositionType RowPositionType{};
  bool ApplySelf = false;
  RECORD(AuraType, Values, RowPositionType, ApplySelf)
};

// The conditions of a skill and its two branches of effects. One SkillGroup selects both the
// effect ids and the auras, so read the two with the same group.
struct Skill {
  int SkillID = 0;
  zandrel::RowPositionRule RowPositionRule{};
  zandrel::RowBattleResultRule RowBattleResultRule{};
  zandrel::RoundCountRule RoundCountRule{};
  zandrel::PokerSumRule PokerSumRule{};
  int PokerSumNum = 0;
  int PokerRankClassRule = 0;
  int PokerSuitRule = 0;
  int PokerSuitCount = 0;
  std::vector<int> SkillEffectIDs_A;
  std::vector<int> SkillEffectIDs_B;
  std::vector<AuraSet> AuraSets_A;
  std::vector<AuraSet> AuraSets_B;
  RECORD(SkillID, RowPositionRule, RowBattleResultRule, RoundCountRule, PokerSumRule, PokerSumNum, PokerRankClassRule,
         PokerSuitRule, PokerSuitCount, SkillEffectIDs_A, SkillEffectIDs_B, AuraSets_A, AuraSets_B)

  const std::vector<int>& GetSkillEffectIDs(SkillGroup group) const;
  // Both groups, unless the skill alternates with the rounds.
  std::vector<int> GetDisplaySkillEffectIDs(SkillGroup group) const;
  // Any group but BGroup gives the A list. The reference points into this skill and must not
  // outlive it.
  const std::vector<AuraSet>& GetAuraSets(SkillGroup group) const;
};

struct HeroCard {
  int HeroID = 0;
  int Lv = 0;
  int EvoLv = 0;
  int HP = 0;
  int Attack = 0;
  int SkillID = 0;
  // Selects the branch of Skill, not of DefaultSkill or EvoSkill. ActiveAuraSets pairs the two, so
  // they have to fit each other.
  SkillGroup ActiveSkillGroup{};
  zandrel::Skill Skill;  // The one in force.
  zandrel::Skill DefaultSkill;
  zandrel::Skill EvoSkill;
  // Decides which level counts: with Lv 30 and EvoLv 5, ActiveLv gives 5 in the state Evolve and
  // 30 in any other.
  HeroTransState EvoState{};
  CloneState Clone{};
  RECORD(HeroID, Lv, EvoLv, HP, Attack, SkillID, ActiveSkillGroup, Skill, DefaultSkill, EvoSkill, EvoState, Clone)

  int ActiveLv() const { return EvoState == HeroTransState::Evolve ? EvoLv : Lv; }
  // Goes through the skill in force, so the auras change as soon as Skill or ActiveSkillGroup
  // does.
  const std::vector<AuraSet>& ActiveAuraSets() const { return Skill.GetAuraSets(ActiveSkillGroup); }
};

struct HeroSlotBuff {
  // A SlotBuffType, despite sharing its name with the icon enum BuffType. The numbers of the two
  // differ, so don't cast one to the other: BuffIncAtk is 1, IncAtk is 0.
  SlotBuffType BuffType{};
  // Read BuffType first, as it decides the meaning. Counts and rows also travel as a float here
  // and need a conversion before they serve as an index.
  float Value = 0;
  RECORD(BuffType, Value)
};

// A place in the hand. An empty one has hero 0.
struct HeroSlot {
  // A default card has HeroID 0, so a newly made slot is an empty one.
  HeroCard Hero;
  // These belong to the place, not to the card in it, and one place can hold several.
  std::vector<HeroSlotBuff> Buffs;
  RECORD(Hero, Buffs)
};

struct TeamBuff {
  // For the icon, pass this through BuffTypeConvertTool, since the values of TeamBuffType and
  // BuffType don't match.
  TeamBuffType BuffType{};
  int RemainRound = 0;
  float Value = 0;
  RECORD(BuffType, RemainRound, Value)
};

struct HitEffectSet {
  int HeroID = 0;
  HitEffectType EffectType{};
  float Value = 0;
  RECORD(HeroID, EffectType, Value)
};

struct DrawEffect {
  int HeroID = 0;
  // Drawn from the full list of skill effects. CheckIsDrawEffect tells whether a value is in the
  // draw family.
  zandrel::EffectType EffectType{};
  float Value = 0;
  RECORD(HeroID, EffectType, Value)
};

// A mastery effect that fired.
struct ActivatedEffect {
  zandrel::Category Category{};
  float Value = 0;
  RECORD(Category, Value)
};

// It has no field for its row: the list of PosBuffInfo that holds it tells which row it lies on.
struct PositionBuff {
  int Round = 0;
  PosBuffType EffectType{};
  float Value = 0;
  RECORD(Round, EffectType, Value)
};

// Unlike a PositionBuff, it carries its row and the rows it aims at itself, because all pending
// ones share a single list.
struct PendingBuff {
  int Row = 0;
  bool ApplySelf = false;
  RowPositionType PositionType{};
  int Round = 0;
  PosBuffType EffectType{};
  float Value = 0;
  std::vector<int> Targets;
  // An entry can be marked instead of taken out, so the size of the list may include deleted ones.
  bool Deleted = false;
  RECORD(Row, ApplySelf, PositionType, Round, EffectType, Value, Targets, Deleted)
};

// The rows are three separate fields, and RowState maps a RowType to one of them: SecondRow gives
// RowState1, FinalRow gives RowState2.
struct PosBuffInfo {
  std::vector<PendingBuff> Record;
  std::vector<PositionBuff> RowState0;
  std::vector<PositionBuff> RowState1;
  std::vector<PositionBuff> RowState2;
  RECORD(Record, RowState0, RowState1, RowState2)

  // A row that doesn't exist is the first.
  const std::vector<PositionBuff>& RowState(RowType row) const;
  // For changing a row in place. It falls back as the const overload does, so a write to a row
  // that doesn't exist lands in the first.
  std::vector<PositionBuff>& RowState(RowType row);
};

struct ArcaneRecord {
  ArcaneActivateTimingType ActivateType{};
  ArcaneSkillType SkillType{};
  float EffectValue = 0;
  RECORD(ActivateType, SkillType, EffectValue)
};

struct SpectatorInfo {
  std::string Name;
  int WatchIndex = 0;
  RECORD(Name, WatchIndex)
};

// The server sends the attack, life and shield increases as bonuses (0.25); PlayerInfoData holds them as factors
// (1.25).
struct MasteryEffect {
  // The default 0 means no increase only in the form that the server sends. As a factor, no
  // increase is 1.
  float IncHeroBaseAtk = 0;
  float IncTeamHP = 0;
  float IncTeamShield = 0;
  std::vector<float> IncRowAtk;
  int InitialPokerMana = 0;
  int InitialSwitchCard = 0;
  float InitialShield = 0;
  float AddShieldAfterBeingStricken = 0;
  int AddPokerManaAfterBeingStricken = 0;
  float AddAllHeroCardAtkAfterBeingStricken = 0;
  // A whole number, unlike HealEachRound, so a fraction would be lost here.
  int HealWhenStrike = 0;
  int SwitchCardWhenStrike = 0;
  int DecOppoPokerManaWhenStrike = 0;
  int AddPokerManaEachRound = 0;
  float AddShieldEachRound = 0;
  float HealEachRound = 0;
  RECORD(IncHeroBaseAtk, IncTeamHP, IncTeamShield, IncRowAtk, InitialPokerMana, InitialSwitchCard, InitialShield,
         AddShieldAfterBeingStricken, AddPokerManaAfterBeingStricken, AddAllHeroCardAtkAfterBeingStricken,
         HealWhenStrike, SwitchCardWhenStrike, DecOppoPokerManaWhenStrike, AddPokerManaEachRound, AddShieldEachRound,
         HealEachRound)
};

// One player as the battle starts.
struct PlayerDeckInfo {
  std::string PlayerName;
  int PokerSkinID = 0;
  int SkillBoardSkinID = 0;
  int BattleIntroSkinID = 0;
  std::vector<HeroSkinState> HeroSkins;
  int PlayerLv = 0;
  std::string GuildName;
  int GuildBadgeID = 0;
  int PlayerArenaRank = 0;
  int Trophies = 0;
  int SerialWins = 0;
  int TeamAtk = 0;
  // Life and shield come as three figures each, and PlayerBattleState brings all of them again, so
  // these are only the values at the start.
  int MaxHP = 0;
  int CurrentMaxHP = 0;
  int CurrentHP = 0;
  int MaxShield = 0;
  int CurrentMaxShield = 0;
  int CurrentShield = 0;
  // PlayerBattleState has the current mana but no maximum, so this one must be kept from the start
  // packet.
  int MaxPokerMana = 0;
  int CurrentPokerMana = 0;
  ArcaneIDType ArcaneSkillID{};
  int LeaderHeroID = 0;
  zandrel::MasteryEffect MasteryEffect;
  std::string MasterySet;
  std::vector<RuneDefine> Runes;
  RECORD(PlayerName, PokerSkinID, SkillBoardSkinID, BattleIntroSkinID, HeroSkins, PlayerLv, GuildName, GuildBadgeID,
         PlayerArenaRank, Trophies, SerialWins, TeamAtk, MaxHP, CurrentMaxHP, CurrentHP, MaxShield, CurrentMaxShield,
         CurrentShield, MaxPokerMana, CurrentPokerMana, ArcaneSkillID, LeaderHeroID, MasteryEffect, MasterySet, Runes)
};

// The guild war's stronghold that a battle is fought for.
struct BattleStrongholdState {
  uint8_t Mode = 0;  // 0 against a player, else against the stronghold's monster.
  // C++ streams print a uint8_t as a character, so convert it to int before writing it out as a
  // number.
  uint8_t AreaID = 0;
  int StrongholdID = 0;
  int StrongholdOccupancy = 0;
  int StrongholdTakeScore = 0;
  int StrongholdRemainOccupancy = 0;
  bool IsInfiniteStrongHold = false;
  RECORD(Mode, AreaID, StrongholdID, StrongholdOccupancy, StrongholdTakeScore, StrongholdRemainOccupancy,
         IsInfiniteStrongHold)

  static constexpr uint8_t kImmortalMonsterMode = 2;
};

struct StartBattlePacket {
  // The receiver's place in the lists with an entry for each player: with 1, its own entry is
  // PlayerNameInfos[1].
  int SelfPlayerIndex = 0;
  zandrel::GameMode GameMode{};
  BattleRoomMode BattleModeID{};
  int ChallengeID = 0;
  // A default state has Mode 0, which also means a battle against a player, so Mode alone doesn't
  // tell whether a stronghold is at stake.
  BattleStrongholdState StrongholdState;
  int MaxRound = 0;
  int RoundSeconds = 0;
  // Holds the whole deck information, not just the names.
  std::vector<PlayerDeckInfo> PlayerNameInfos;
  PACKET(20, SelfPlayerIndex, GameMode, BattleModeID, ChallengeID, StrongholdState, MaxRound, RoundSeconds,
         PlayerNameInfos)
};

struct PlayerBattleState {
  bool ReadyForRound = false;  // This round's arrangement has reached the server.
  int MaxHP = 0;
  int CurrentMaxHP = 0;
  int CurrentHP = 0;
  int MaxShield = 0;
  int CurrentMaxShield = 0;
  int CurrentShield = 0;
  std::vector<TeamBuff> TeamBuffs;
  zandrel::PosBuffInfo PosBuffInfo;
  std::vector<HeroSlot> HeroSlots;
  std::vector<HeroCard> ComeBackHeroes;
  int CurrentPokerMana = 0;
  int SwitchPokerCount = 0;
  int LockSwitchPoker = 0;
  // Names the cards themselves, while LockPokers is just a number.
  std::vector<PokerCard> BlindPokers;
  int LockPokers = 0;
  int LockArcane = 0;
  int TotalDamage = 0;
  std::vector<ActivatedEffect> ActivatedMasteryEffects;
  std::vector<HitEffectSet> HitEffects;
  std::vector<DrawEffect> DrawEffects;
  int WinStar = 0;
  RECORD(ReadyForRound, MaxHP, CurrentMaxHP, CurrentHP, MaxShield, CurrentMaxShield, CurrentShield, TeamBuffs,
         PosBuffInfo, HeroSlots, ComeBackHeroes, CurrentPokerMana, SwitchPokerCount, LockSwitchPoker, BlindPokers,
         LockPokers, LockArcane, TotalDamage, ActivatedMasteryEffects, HitEffects, DrawEffects, WinStar)
};

struct NewBattleRoundPacket {
  int Round = 0;
  // What is left of the round, which can be less than the RoundSeconds of the start packet. A
  // countdown has to begin from this value.
  int RoundRemainSeconds = 0;
  std::vector<PokerCard> DrawnPokerCards;  // The receiver's own.
  // In the same order as PlayerNameInfos, so one index finds a player in both packets.
  std::vector<PlayerBattleState> PlayerBattleStates;
  PACKET(21, Round, RoundRemainSeconds, DrawnPokerCards, PlayerBattleStates)
};

}  // namespace zandrel
