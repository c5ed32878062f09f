/*
 * Turns each player's two CSV tables into the result packet of a scripted round. BuildResultPacket
 * goes through both players, BuildResult_ through a player's rows, and BuildRow_ adds what the
 * tables leave out: the poker hand from the cards, and the hero's values from the hero parser. The
 * packet that opened the round supplies its number and the maximum values. Who wins is read from
 * the tables and never worked out from the cards. Load has to come first, since a lookup that
 * finds nothing throws.
 */
#include "tutorial/card/round_results.h"

#include <stdexcept>

#include "heroes/model/hero_parser.h"

namespace zandrel {
namespace {

RoundBattleResultRowDefine ParseRow(const CsvRow& row) {
  // The columns are the round, the row, five cards (2 to 6), the multiplier (7), the hero and its
  // level (8 and 9), the result (10) and whether the hero is dead (11).
  constexpr int kFirstCard = 2, kMulti = 7;
  // Any text but exactly "Win" or "Lose", an empty one included, counts as a draw.
  const std::string& result = row.Text(kMulti + 3);
  RoundBattleResultRowDefine define{.Round = row.Int(0),
                                    .CompareRow = row.Int(1),
                                    .RankClassMulti = row.Float(kMulti),
                                    .HeroID = row.Int(kMulti + 1),
                                    .HeroLevel = row.Int(kMulti + 2),
                                    .BattleResult = result == "Win"    ? BattleResult::Win
                                                    : result == "Lose" ? BattleResult::Lose
                                                                       : BattleResult::Draw,
                                    .IsDead = row.Get<bool>(kMulti + 4)};
  for (int column = kFirstCard; column < kMulti; ++column) {
    const std::string& card = row.Text(column);
    // An empty cell or a "0" adds no card, so a row may hold fewer than five.
    if (!card.empty() && card != "0") define.PokerCards.push_back(PokerCard::Parse(card));
  }
  return define;
}

// Being noreturn, it lets GetRowDefine end on this call without a return statement.
[[noreturn]] void FailToFind(std::string_view record) {
  const std::string message = Format("Cannot found {0} in RoundBattleResultDataTable", record);
  Log(LogLevelEnum::Fatal, message);
  throw std::out_of_range(message);
}

}  // namespace

void TutorialRoundBattleResultDefineTable::Load(const std::string& folderPath) {
  for (const PlayerType side : kPlayerTypes) {
    // The folder path is joined as it stands, so it must bring its own closing slash.
    const std::string stem = folderPath + "CardTutorial" + (side == PlayerType::Self ? "Self" : "Opponent");
    rowDefines_[side].Load(stem + "RoundBattleResultRowDefine.csv", ParseRow);
    mainDefines_[side].Load(stem + "RoundBattleResultDefine.csv");
  }
}

const RoundBattleResultDefine& TutorialRoundBattleResultDefineTable::GetMainDefine(PlayerType side, int round) const {
  const RoundBattleResultDefine* define = mainDefines_[side].Find(round);
  if (!define) FailToFind("RoundBattleResultDefine");
  return *define;
}

const RoundBattleResultRowDefine& TutorialRoundBattleResultDefineTable::GetRowDefine(PlayerType side, int round,
                                                                                     int compareRow) const {
  // A row is identified by two numbers together, so the rows are searched in order; of two that
  // match, the first wins.
  for (const RoundBattleResultRowDefine& row : rowDefines_[side].Rows()) {
    if (row.Round == round && row.CompareRow == compareRow) return row;
  }
  FailToFind("RoundBattleResultRowDefine");
}

RoundBattleResultPacket TutorialRoundBattleResultDataBuilder::BuildResultPacket(
    const NewBattleRoundPacket& start) const {
  // The states are those the round opened with; what it changed is in the results.
  RoundBattleResultPacket packet{.CurrentRound = start.Round, .RoundBattleStates = start.PlayerBattleStates};
  for (const PlayerType side : kPlayerTypes) {
    packet.RoundBattleResults.push_back(BuildResult_(side, start.Round, At(start.PlayerBattleStates, side)));
  }
  return packet;
}

RoundResult TutorialRoundBattleResultDataBuilder::BuildResult_(PlayerType side, int round,
                                                               const PlayerBattleState& start) const {
  const RoundBattleResultDefine& end = table_->GetMainDefine(side, round);
  RoundResult result{.CurrentMaxHP = start.CurrentMaxHP,
                     .CurrentHP = end.Hp,
                     .CurrentMaxShield = start.CurrentMaxShield,
                     .CurrentShield = end.Shield,
                     .CurrentMana = end.ArcanePower,
                     .CurrentSwitchPokerCount = end.SwitchPokerCount};
  int attackSum = 0;
  for (int index = 0; index < kRowCount; ++index) {
    // Rows count from 1 in the table but from 0 here, so index 0 reads row 1.
    const RowResult& row = result.RowResults.emplace_back(BuildRow_(table_->GetRowDefine(side, round, index + 1)));
    result.SelectedHeroIndexes.push_back(index);
    result.SelectedHeroes.push_back(row.HeroSlot.Hero);
    result.WinCount += row.BattleResult == BattleResult::Win;
    attackSum += row.HeroSlot.Hero.Attack;
  }
  // Filled in only when every row is won, from the heroes' plain attack without the rows'
  // multipliers.
  if (result.WinCount == kRowCount) result.StrikeAttack = attackSum;
  return result;
}

RowResult TutorialRoundBattleResultDataBuilder::BuildRow_(const RoundBattleResultRowDefine& row) const {
  const PokerHand hand = PokerCardTool::GetPokerHand(row.PokerCards);
  const HeroStatusInformation hero = heroes_->GetNormalTransStateHeroDetail(row.HeroID, row.HeroLevel);
  const HeroCard card{
      .HeroID = row.HeroID, .Lv = hero.Level, .HP = hero.Heart, .Attack = hero.Attack, .SkillID = hero.Skill.SkillId};
  // The skill and relay multipliers are fixed at 1, so the final attack is the hero's attack times
  // the row's multiplier: 50 at 1.5 gives 75.
  RowResult result{.Cards = row.PokerCards,
                   .CardPoints = static_cast<int>(hand.Score),
                   .PokerSum = hand.PokerSum,
                   .RankClass = hand.HandRankClass,
                   .HeroSlot = {.Hero = card, .Buffs = {{}}},
                   .HeroAttack = {.HeroAtk = hero.Attack,
                                  .SkillMulti = 1,
                                  .RankClassMulti = row.RankClassMulti,
                                  .RowRelayMulti = 1,
                                  .FinalAtk = ToInt(static_cast<float>(hero.Attack) * row.RankClassMulti)},
                   .RowRelayAtkMulti = 1,
                   .IsDead = row.IsDead,
                   .BattleResult = row.BattleResult};
  for (const HeroSkillEffectDefine& effect : hero.Skill.SkillEffects) {
    if (effect.EffectType == EffectType::NoEffect) continue;  // Not worth a skill board.
    // Levels count from 1 and the values from 0, so a level 3 hero takes the value at index 2.
    result.SkillEffects.push_back({effect.EffectType, At(effect.EffectValues, row.HeroLevel - 1), /*ApplySelf=*/true});
  }
  return result;
}

}  // namespace zandrel
