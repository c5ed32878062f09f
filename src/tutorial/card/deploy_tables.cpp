#include "tutorial/card/deploy_tables.h"

#include "framework/localization/localization.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr int kMaxRound = 10;
constexpr int kRoundSeconds = 90;

// Step, sixteen cards, then three suggestions of three cells such as "FullHouse_Y".
DeployCardTutorialPokerData ParseStep(const CsvRow& row) {
  constexpr int kFirstSuggestion = 17;
  DeployCardTutorialPokerData data{.Step = row.Int(0), .PokerCards = {}};
  int column = 1;
  for (; column < kFirstSuggestion; ++column) {
    if (row.Text(column) != "-1") data.PokerCards.push_back(PokerCard::Parse(row.Text(column)));
  }
  for (TutorialRecommendData& suggestion : data.RecommendData) {
    for (int line = 0; line < kRowCount; ++line) {
      const std::vector<std::string> parts = Split(row.Text(column++), '_');
      suggestion.RecommendDecks[line] = At(parts, 0);
      suggestion.IsGreatClass[line] = At(parts, 1) == "Y";
    }
  }
  return data;
}

// The leader, then the maximum and the current value of life, shield and mana.
PlayerInfoData ParsePlayer(const CsvRow& row, int column) {
  PlayerInfoData player;
  for (int* value : {&player.LeaderHeroID, &player.MaxHP, &player.CurrentHP, &player.MaxShield, &player.CurrentShield,
                     &player.MaxPokerMana, &player.CurrentPokerMana}) {
    *value = row.Int(column++);
  }
  player.CurrentMaxHP = player.MaxHP;
  player.CurrentMaxShield = player.MaxShield;
  player.HeroSlots.resize(kHandHeroCount);
  return player;
}

}  // namespace

void DeployCardTutorialPokerTable::Load(const std::string& filePath) { table_.Load(filePath, ParseStep); }

const std::vector<PokerCard>& DeployCardTutorialPokerTable::GetPokerCardsByStepId(int stepId) const {
  return table_.GetOrBlank(stepId, "Can not find PokerCards in DeployCardTutorialPokerTable. ", LogLevelEnum::Fatal)
      .PokerCards;
}

const TutorialRecommendations& DeployCardTutorialPokerTable::GetRecommendDeckByStepId(int stepId) const {
  constexpr std::string_view kNotFound = "Can not find TutorialRecommendData in DeployCardTutorialPokerTable. ";
  return table_.GetOrBlank(stepId, kNotFound, LogLevelEnum::Fatal).RecommendData;
}

void DeployCardTutorialPlayerInfoTable::Load(const std::string& filePath) {
  constexpr int kOpponentName = 1, kOpponent = 2, kSelf = 9, kHand = 16;
  rounds_.Load(filePath, [this](const CsvRow& row) {
    PlayerInfoData self = ParsePlayer(row, kSelf);
    for (int slot = 0; slot < kHandHeroCount; ++slot) self.HeroSlots[slot].Hero.HeroID = row.Int(kHand + slot);
    PlayerInfoData opponent = ParsePlayer(row, kOpponent);
    opponent.PlayerName = texts_->GetTextByKey(row.Text(kOpponentName));
    return PerPlayer<PlayerInfoData>{{self, opponent}};
  });
}

const PlayerInfoData& DeployCardTutorialPlayerInfoTable::GetPlayerInfoByRound(PlayerType side, int round) const {
  return At(rounds_.Rows(), round - 1)[side];
}

std::vector<int> DeployCardTutorialTableParser::GetHandHeroByRound(int round) const {
  std::vector<int> heroIds;
  for (const HeroSlot& slot : Player_(PlayerType::Self, round).HeroSlots) heroIds.push_back(slot.Hero.HeroID);
  return heroIds;
}

TutorialPlayerInfo DeployCardTutorialTableParser::GetDeployTutorialPlayerInfoByRound(PlayerType side, int round) const {
  const PlayerInfoData& player = Player_(side, round);
  return {player.MaxHP,         player.CurrentHP,    player.MaxShield,
          player.CurrentShield, player.MaxPokerMana, player.CurrentPokerMana};
}

StartBattlePacket DeployCardTutorialTableParser::BuildStartBattlePacket(int round) const {
  StartBattlePacket packet{.BattleModeID = BattleRoomMode::NormalMode, .MaxRound = kMaxRound};
  for (const PlayerType side : kPlayerTypes) {
    const PlayerInfoData& player = Player_(side, round);
    packet.PlayerNameInfos.push_back({.PlayerName = player.PlayerName,
                                      .MaxHP = player.MaxHP,
                                      .CurrentHP = player.CurrentHP,
                                      .MaxShield = player.MaxShield,
                                      .CurrentShield = player.CurrentShield,
                                      .MaxPokerMana = player.MaxPokerMana,
                                      .CurrentPokerMana = player.CurrentPokerMana,
                                      .LeaderHeroID = player.LeaderHeroID,
                                      .MasteryEffect = {.IncRowAtk = std::vector<float>(kRowCount)}});
  }
  return packet;
}

NewBattleRoundPacket DeployCardTutorialTableParser::BuildNewBattleRoundPacket(int round) const {
  NewBattleRoundPacket packet{.Round = round, .RoundRemainSeconds = kRoundSeconds};
  for (const PlayerType side : kPlayerTypes) {
    const PlayerInfoData& player = Player_(side, round);
    packet.PlayerBattleStates.push_back({.MaxHP = player.MaxHP,
                                         .CurrentMaxHP = player.CurrentMaxHP,
                                         .CurrentHP = player.CurrentHP,
                                         .MaxShield = player.MaxShield,
                                         .CurrentMaxShield = player.CurrentMaxShield,
                                         .CurrentShield = player.CurrentShield,
                                         .HeroSlots = player.HeroSlots,
                                         .CurrentPokerMana = player.CurrentPokerMana});
  }
  return packet;
}

}  // namespace zandrel
