/*
 * Keeps the client's record of both sides in step with the server's messages and answers questions
 * about it. The start packet fixes which server index belongs to which side, and later messages
 * are sorted to the sides by that index, so it has to be recorded first. The states of a round
 * then overwrite what heals, shields and extra card switches have changed locally in the meantime.
 * Curse counts are kept apart by round, while draw effects are read from the current record.
 */
#include "battle/model/state/player_info.h"

#include <algorithm>
#include <stdexcept>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Callers run this before their first write, so a message that is too short leaves the old record
// whole.
void CheckHasBothPlayers(int count) {
  if (count < kPlayerCount) throw std::out_of_range(Format("A battle has two players, not {0}.", count));
}

// Adds in double, so that two large ints can't overflow before the limit is applied. With 90, 30
// and a limit of 100 the result is 100.
int AddUpTo(int value, int amount, int limit) { return std::min(ToInt(static_cast<double>(value) + amount), limit); }

MasteryEffect WithFactors(MasteryEffect mastery) {
  mastery.IncHeroBaseAtk += 1;
  mastery.IncTeamHP += 1;
  mastery.IncTeamShield += 1;
  mastery.AddAllHeroCardAtkAfterBeingStricken += 1;
  // Rows that the server left out are filled with 0 here and become the neutral factor 1 in the
  // loop, so the resize has to come first. A lone bonus of 0.5 ends as 1.5, followed by ones.
  mastery.IncRowAtk.resize(kRowCount);
  for (float& bonus : mastery.IncRowAtk) bonus += 1;
  return mastery;
}

// `from` is a PlayerDeckInfo or a PlayerBattleState.
void CopyVitals(const auto& from, PlayerInfoData& player) {
  player.MaxHP = from.MaxHP;
  player.CurrentMaxHP = from.CurrentMaxHP;
  player.CurrentHP = from.CurrentHP;
  player.MaxShield = from.MaxShield;
  player.CurrentMaxShield = from.CurrentMaxShield;
  player.CurrentShield = from.CurrentShield;
  player.CurrentPokerMana = from.CurrentPokerMana;
}

void CopyDeck(const PlayerDeckInfo& deck, PlayerInfoData& player) {
  CopyVitals(deck, player);
  player.PlayerName = deck.PlayerName;
  player.GuildName = deck.GuildName;
  player.BadgeID = deck.GuildBadgeID;
  player.PokerSkinID = deck.PokerSkinID;
  player.SkillBoardSkinID = deck.SkillBoardSkinID;
  player.BattleIntroSkinID = deck.BattleIntroSkinID;
  player.HeroSkins = deck.HeroSkins;
  player.PlayerLv = deck.PlayerLv;
  player.PlayerArenaRank = deck.PlayerArenaRank;
  player.Trophies = deck.Trophies;
  player.MaxPokerMana = deck.MaxPokerMana;
  player.ArcaneSkillID = deck.ArcaneSkillID;
  player.LeaderHeroID = deck.LeaderHeroID;
  player.MasteryEffect = WithFactors(deck.MasteryEffect);
  player.MasterySet = deck.MasterySet;
  player.Runes = deck.Runes;
  player.SerialWins = deck.SerialWins;
  player.TeamAtk = deck.TeamAtk;
}

// Replaces whole lists instead of adding to them, so position buffs appended since the last
// message are gone unless the server repeats them. DrawnCards isn't part of this state and stays
// as it is.
void CopyState(const PlayerBattleState& state, PlayerInfoData& player) {
  CopyVitals(state, player);
  player.SwitchPokerCount = state.SwitchPokerCount;
  player.TeamBuffs = state.TeamBuffs;
  player.ActivatedMasteryEffects = state.ActivatedMasteryEffects;
  player.HitEffects = state.HitEffects;
  player.DrawEffects = state.DrawEffects;
  player.HeroSlots = state.HeroSlots;
  player.ComeBackHeroes = state.ComeBackHeroes;
  player.BlindedCards = state.BlindPokers;
  player.PosBuffInfo = state.PosBuffInfo;
  player.LockPokerCount = state.LockPokers;
  player.LockArcaneCount = state.LockArcane;
  player.LockSwitchPoker = state.LockSwitchPoker;
  player.TotalDamage = state.TotalDamage;
  player.WinStar = state.WinStar;
}

}  // namespace

bool PlayerInfoData::HasTeamBuff(TeamBuffType type) const {
  return TeamBuffParseTool::CheckTeamBuffActiveByType(TeamBuffs, type);
}

void PlayerInfoData::Heal(int amount) {
  if (HasTeamBuff(TeamBuffType::TeamBuffBloodMutation)) {
    // The floor of 1 is what keeps the hurt from killing: 30 HP and an amount of 50 leave 1, not
    // -20.
    CurrentHP = std::max(ToInt(static_cast<double>(CurrentHP) - amount), 1);
  } else {
    CurrentHP = AddUpTo(CurrentHP, amount, CurrentMaxHP);
  }
}

void PlayerInfoData::AddShield(int amount) { CurrentShield = AddUpTo(CurrentShield, amount, CurrentMaxShield); }

// Unlike health and shield, the limit isn't part of the player's record, so the caller has to
// bring it.
void PlayerInfoData::AddSwitchCards(int amount, int limit) {
  SwitchPokerCount = AddUpTo(SwitchPokerCount, amount, limit);
}

void PlayerInfoData::AddPositionBuffs(std::span<const ArcanePositionBuffResult> buffs) {
  for (const auto& [rowIndex, buff] : buffs) {
    // The index is checked before it picks a row, and one bad entry doesn't stop the rest. Buffs
    // are appended, so several can lie on the same row.
    if (HasIndex(kRowTypes, rowIndex)) PosBuffInfo.RowState(kRowTypes[rowIndex]).push_back(buff);
  }
}

// Compares with the indexes that RecordStartBattlePacket has set, so the answer means nothing
// before that packet.
PlayerType PlayerInfoProtocolModel::GetPlayerTypeByPlayerIndex(int playerIndex) const {
  for (PlayerType side : kPlayerTypes) {
    if (players_[side].PlayerIndex == playerIndex) return side;
  }
  Log(LogLevelEnum::Fatal, "Cannot find playerType by playerIndex");
  return PlayerType::Self;
}

// Every mode but 0 puts a monster on the opponent's side; Self is never one. The immortal monster
// is one of these modes and has its own check below.
bool PlayerInfoProtocolModel::CheckPlayerIsMonster(PlayerType side) const {
  return StrongholdState().Mode != 0 && side == PlayerType::Opponent1;
}

bool PlayerInfoProtocolModel::CheckIsImmortalMonster() const {
  return StrongholdState().Mode == BattleStrongholdState::kImmortalMonsterMode;
}

bool PlayerInfoProtocolModel::CheckPlayerIsImmortalMonster(PlayerType side) const {
  return CheckIsImmortalMonster() && side == PlayerType::Opponent1;
}

// The flag counts only in guild war mode; in other modes it is ignored even if set.
bool PlayerInfoProtocolModel::CheckIsInfiniteStrongHold() const {
  return GetGameMode() == GameMode::GuildWarMode && StrongholdState().IsInfiniteStrongHold;
}

// Predicts what is left after the damage without changing the record. With 100 remaining, 30
// damage gives 70 and 130 gives 0. An infinite stronghold, or damage of 0 or less, leaves the 100.
int PlayerInfoProtocolModel::GetStrongholdRemainOccupancyRate(int battleDamage) const {
  const int remaining = StrongholdState().StrongholdRemainOccupancy;
  if (CheckIsInfiniteStrongHold() || battleDamage <= 0) return remaining;
  return battleDamage >= remaining ? 0 : remaining - battleDamage;
}

void PlayerInfoProtocolModel::RecordStartBattlePacket(const StartBattlePacket& packet) {
  CheckHasBothPlayers(Count(packet.PlayerNameInfos));
  start_ = packet;
  // Any index but 0 counts as 1, so the two sides always get 0 and 1 between them, both within the
  // checked range. The indexes must be set before the loop below, which uses them to find each
  // side's deck.
  const int selfIndex = packet.SelfPlayerIndex == 0 ? 0 : 1;
  players_[PlayerType::Self].PlayerIndex = selfIndex;
  players_[PlayerType::Opponent1].PlayerIndex = 1 - selfIndex;
  for (PlayerInfoData& player : players_) CopyDeck(At(packet.PlayerNameInfos, player.PlayerIndex), player);
}

void PlayerInfoProtocolModel::RecordNewBattleRoundPacket(const NewBattleRoundPacket& packet) {
  // Goes first because it throws on a short message, before the drawn cards are touched.
  RecordStates_(packet.PlayerBattleStates);
  players_[PlayerType::Self].DrawnCards = packet.DrawnPokerCards;
}

void PlayerInfoProtocolModel::RecordRoundBattleResultStart(std::span<const PlayerBattleState> states) {
  RecordStates_(states);
}

void PlayerInfoProtocolModel::RecordEvolveHeroResult(const EvolvedHeroPacket& packet) {
  // Only the hero in the slot changes; the rest of the slot waits for the next round's states.
  At(players_[GetPlayerTypeByPlayerIndex(packet.PlayerIndex)].HeroSlots, packet.SlotID).Hero = packet.Hero;
}

void PlayerInfoProtocolModel::RecordStates_(std::span<const PlayerBattleState> states) {
  CheckHasBothPlayers(Count(states));
  // The states are ordered by server index, not by side: if Self has index 1, its state is the
  // second one.
  for (PlayerInfoData& player : players_) CopyState(At(states, player.PlayerIndex), player);
}

void CursedAmountProtocolModel::RecordCursedAmount(std::span<const HeroSlot> selfHeroSlots, int currentRound) {
  if (FindBy(data_, &CursedAmountData::RoundCount, currentRound)) return;
  // The two arrays run in parallel: the count at a position belongs to the hero id at the same
  // position. GetCursedAmount relies on it.
  data_.push_back({currentRound, HeroSlotParseTool::GetHeroCurseCountArray(selfHeroSlots),
                   HeroSlotParseTool::GetHeroId(selfHeroSlots)});
}

int CursedAmountProtocolModel::GetCursedAmount(int round, int heroId) const {
  const CursedAmountData* data = FindBy(data_, &CursedAmountData::RoundCount, round);
  if (!data) return 0;
  const auto slot = std::ranges::find(data->HeroId, heroId);
  // With ids 7 and 9 and counts 0 and 2, hero 9 is found at position 1 and gives 2. An unknown
  // round or hero gives 0, the same as a hero without curses.
  return slot == data->HeroId.end() ? 0 : data->CursedAmount[slot - data->HeroId.begin()];
}

float DrawEffectParser::GetTotalDrawEffectValue(PlayerType side, EffectType type) const {
  return BasicCalculateTool::GetTotalValueOfKind(
      CalculateValueType::UseAdd, playerInfo_->GetPlayerInfo(side).DrawEffects, &DrawEffect::EffectType, type);
}

bool DrawEffectParser::CheckHasAnyDrawEffect(PlayerType side) const {
  return !playerInfo_->GetPlayerInfo(side).DrawEffects.empty();
}

}  // namespace zandrel
