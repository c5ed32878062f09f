// Everything that the server has said about the two sides of the battle, and its settings.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/model/records/server_packets.h"
#include "framework/inject/inject.h"

namespace zandrel {

struct PlayerInfoData {
  // From the start of the battle.
  int PlayerIndex = 0;
  std::string PlayerName;
  std::string GuildName;
  int BadgeID = 0;
  int PokerSkinID = 0;
  int SkillBoardSkinID = 0;
  int BattleIntroSkinID = 0;
  std::vector<HeroSkinState> HeroSkins;
  int PlayerLv = 0;
  int PlayerArenaRank = 0;
  int Trophies = 0;
  int MaxPokerMana = 0;
  ArcaneIDType ArcaneSkillID{};
  int LeaderHeroID = 0;
  zandrel::MasteryEffect MasteryEffect;  // With its increases as factors, and one for each row.
  std::string MasterySet;
  std::vector<RuneDefine> Runes;
  int SerialWins = 0;
  int TeamAtk = 0;

  // From the latest round, and what has been used in it.
  int MaxHP = 0;
  int CurrentMaxHP = 0;
  int CurrentHP = 0;
  int MaxShield = 0;
  int CurrentMaxShield = 0;
  int CurrentShield = 0;
  int CurrentPokerMana = 0;
  int SwitchPokerCount = 0;
  std::vector<TeamBuff> TeamBuffs;
  std::vector<ActivatedEffect> ActivatedMasteryEffects;
  std::vector<HitEffectSet> HitEffects;
  std::vector<DrawEffect> DrawEffects;
  std::vector<HeroSlot> HeroSlots;
  std::vector<HeroCard> ComeBackHeroes;
  std::vector<PokerCard> DrawnCards;  // Known for Self only.
  std::vector<PokerCard> BlindedCards;
  zandrel::PosBuffInfo PosBuffInfo;
  int LockPokerCount = 0;
  int LockArcaneCount = 0;
  int LockSwitchPoker = 0;
  int TotalDamage = 0;
  int WinStar = 0;

  bool HasTeamBuff(TeamBuffType type) const;
  // Under blood mutation a heal hurts instead, but never kills.
  void Heal(int amount);
  void AddShield(int amount);
  void AddSwitchCards(int amount, int limit);
  // Skips rows that don't exist.
  void AddPositionBuffs(std::span<const ArcanePositionBuffResult> buffs);
};

// A message that lacks a player or names a slot that doesn't exist throws std::out_of_range and changes nothing.
class PlayerInfoProtocolModel {
 public:
  PlayerInfoData& GetPlayerInfo(PlayerType side) { return players_[side]; }
  const PlayerInfoData& GetPlayerInfo(PlayerType side) const { return players_[side]; }
  const PlayerInfoData& GetSelfInfo() const { return players_[PlayerType::Self]; }
  const PlayerInfoData& GetOpponentInfo() const { return players_[PlayerType::Opponent1]; }
  // An unknown index is logged and counts as Self.
  PlayerType GetPlayerTypeByPlayerIndex(int playerIndex) const;

  GameMode GetGameMode() const { return start_.GameMode; }
  BattleRoomMode GetBattleModeId() const { return start_.BattleModeID; }
  int GetChallengeId() const { return start_.ChallengeID; }
  int GetMaxRound() const { return start_.MaxRound; }
  int GetRoundSeconds() const { return start_.RoundSeconds; }

  const BattleStrongholdState& StrongholdState() const { return start_.StrongholdState; }
  bool CheckPlayerIsMonster(PlayerType side) const;
  bool CheckIsImmortalMonster() const;
  bool CheckPlayerIsImmortalMonster(PlayerType side) const;
  bool CheckIsInfiniteStrongHold() const;
  int GetStrongholdRemainOccupancyRate(int battleDamage) const;

  void RecordStartBattlePacket(const StartBattlePacket& packet);
  void RecordNewBattleRoundPacket(const NewBattleRoundPacket& packet);
  void RecordRoundBattleResultStart(std::span<const PlayerBattleState> states);
  void RecordEvolveHeroResult(const EvolvedHeroPacket& packet);

 private:
  void RecordStates_(std::span<const PlayerBattleState> states);

  StartBattlePacket start_;
  PerPlayer<PlayerInfoData> players_;
};

struct PlayerinfoTool {
  static constexpr float kDyingShare = 0.25f;
  static bool CheckPlayerIsDying(float currentHp, float maxHp) { return maxHp != 0 && currentHp / maxHp < kDyingShare; }
};

// For each round, how many curses lay on each of the player's own heroes as it began.
class CursedAmountProtocolModel {
 public:
  void Initialize() { data_.clear(); }
  void RecordCursedAmount(std::span<const HeroSlot> selfHeroSlots, int currentRound);  // A round's first record stays.
  int GetCursedAmount(int round, int heroId) const;

 private:
  struct CursedAmountData {
    int RoundCount = 0;
    std::vector<int> CursedAmount;
    std::vector<int> HeroId;
  };

  std::vector<CursedAmountData> data_;
};

// What the heroes that a side has just drawn bring along.
class DrawEffectParser {
 public:
  float GetTotalDrawEffectValue(PlayerType side, EffectType type) const;
  bool CheckHasAnyDrawEffect(PlayerType side) const;

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
};

}  // namespace zandrel
