// What the card tutorial deals and suggests, and how both players stand as each of its rounds begins.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/model/records/battle_state.h"
#include "battle/model/state/player_info.h"
#include "battle/widgets/deploy_card_tutorial_view.h"
#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"

namespace zandrel {

class LocalizationTextDefineModel;

struct TutorialRecommendData {
  std::array<std::string, kRowCount> RecommendDecks;  // The text key of each row's hand.
  std::array<bool, kRowCount> IsGreatClass{};
};

using TutorialRecommendations = std::array<TutorialRecommendData, 3>;

struct DeployCardTutorialPokerData {
  int Step = 0;
  std::vector<PokerCard> PokerCards = std::vector<PokerCard>(kDeckCardCount);
  TutorialRecommendations RecommendData;
};

// A step id is a round's number times 100, and counts on as the cards change. An unknown one is logged and gives
// blanks.
class DeployCardTutorialPokerTable {
 public:
  void Load(const std::string& filePath);
  const std::vector<PokerCard>& GetPokerCardsByStepId(int stepId) const;
  const TutorialRecommendations& GetRecommendDeckByStepId(int stepId) const;

 private:
  DefineTable<DeployCardTutorialPokerData, &DeployCardTutorialPokerData::Step> table_;
};

// A line for each round. Rounds count from 1, and one without a line throws.
class DeployCardTutorialPlayerInfoTable {
 public:
  void Load(const std::string& filePath);
  const PlayerInfoData& GetPlayerInfoByRound(PlayerType side, int round) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  DefineTable<PerPlayer<PlayerInfoData>> rounds_;
};

class DeployCardTutorialTableParser {
 public:
  // Names and leaders are those of the first round.
  const std::string& GetOpponentName() const { return Player_(PlayerType::Opponent1, 1).PlayerName; }
  int GetLeaderHeroID(PlayerType side) const { return Player_(side, 1).LeaderHeroID; }
  std::vector<int> GetHandHeroByRound(int round) const;
  TutorialPlayerInfo GetDeployTutorialPlayerInfoByRound(PlayerType side, int round) const;

  // What a battle server would send.
  StartBattlePacket BuildStartBattlePacket(int round) const;
  NewBattleRoundPacket BuildNewBattleRoundPacket(int round) const;

 private:
  const PlayerInfoData& Player_(PlayerType side, int round) const {
    return players_->GetPlayerInfoByRound(side, round);
  }

  Inject<DeployCardTutorialPlayerInfoTable> players_;
};

}  // namespace zandrel
