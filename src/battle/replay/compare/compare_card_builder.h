// The cards, texts and numbers of a compared row.
#pragma once

#include <string>
#include <vector>

#include "battle/model/records/round_result.h"
#include "framework/inject/inject.h"

namespace zandrel {

class LocalizationTextDefineModel;
class PlayerInfoProtocolModel;
class RoundBattleResultProtocolModel;

// How many of the two rows have received a swap of hands.
enum class SwapHandState { NoSwap, SwapOnce, SwapTwice };
ENUM_NAMES(SwapHandState, NoSwap, SwapOnce, SwapTwice)

// What position buffs and the relayed skill add to a hand's points, or to its count of a suit.
struct PokerEnhance {
  int PosBuff = 0;
  int Append = 0;

  int Total() const { return PosBuff + Append; }
};

// The hand with which a player ends up, after any swap.
struct PlayerPokerInfo {
  std::vector<PokerCard> PokerCards;
  int OrgPokerSum = 0;  // Without the bonuses.
  PokerEnhance PokerSumEnhance;
  PokerEnhance PokerSuitEnhance;
  RankClass RankClassEnum = RankClass::HighCard;
};

struct PokerEnhanceTexts {
  std::string PosBuff;  // Shown as the hand is opened.
  std::string Total;
  bool HasAppend = false;
};

struct CompareCardData {
  std::string RankClassName;
  std::string PokerSum;
  PokerEnhanceTexts PokerSumEnhance;
  std::string PokerSuit;
  PokerEnhanceTexts PokerSuitEnhance;
  int TeamAtk = 0;
  int StartWinStar = 0;
};

class CompareCardBuilder {
 public:
  static SwapHandState GetSwapHandState(const RowResult& selfRow, const RowResult& opponentRow);
  static PlayerPokerInfo GetPlayerFinalPokerInfo(RowType row, const RoundResult& result);

  std::string GetRowBattleName(RowType row) const;
  // The hand is the one that lies on the player's side before any swap; the bonuses are the player's own.
  CompareCardData GetCompareCardData(PlayerType player, const PlayerPokerInfo& own, const PlayerPokerInfo& shown,
                                     const RowResult& row) const;
  // The thirteen cards as the local player laid them out for the stored result.
  std::vector<PokerCard> GetEnterRoundBattleResultPoker() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultProtocolModel> result_;
};

}  // namespace zandrel
