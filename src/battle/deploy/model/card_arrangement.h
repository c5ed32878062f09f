// The player's cards as they are arranged, which of them are locked or blinded, and whether they have been sent.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "app/model/poker/poker_card.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerInfoProtocolModel;

inline constexpr int kAdditionCardLimit = 3;
inline constexpr int kCardSlotCount = kDeckCardCount + kAdditionCardLimit;

class DeployDeckCardModel {
 public:
  static constexpr int kNoCard = -1;

  void ClearCards() { SetCards({}); }
  void SetCards(std::vector<PokerCard> cards) { cards_ = std::move(cards); }
  // Replaces whatever lies beyond the three rows.
  void SetAdditionCards(std::span<const PokerCard> cards);
  const std::vector<PokerCard>& GetCurrentTotalCards() const { return cards_; }
  std::vector<PokerCard> GetCurrentUpTo13Cards() const;  // None while there are too few.
  bool CheckHasAdditionCardNow() const { return Count(cards_) > kDeckCardCount; }
  bool IsLegal() const { return PokerCardTool::CheckDeckIsLegal(GetCurrentUpTo13Cards()); }

  void SetTargetCard(int index) { targetCardIndex_ = index; }
  int GetTargetCardIndex() const { return targetCardIndex_; }
  // Swaps the selected card with this one and ends the selection.
  void SwitchTarget(int switchCardIndex);

 private:
  std::vector<PokerCard> cards_;
  int targetCardIndex_ = kNoCard;
};

// Once this is set nothing enables the round's input again.
class SelfDeployFinishedStateModel {
 public:
  void SetAlreadySendDeployResult(bool isSent) { alreadySendDeployResult_ = isSent; }
  bool CheckAlreadySendDeployResult() const { return alreadySendDeployResult_; }

 private:
  bool alreadySendDeployResult_ = false;
};

class BlindCardChecker {
 public:
  bool IsBlinded(const PokerCard& card, PlayerType side = PlayerType::Self) const;
  bool CheckHasBlindCard(std::span<const PokerCard> cards) const;

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
};

// A lock holds a place of the arrangement, whichever card lies there.
class LockPokerCardParser {
 public:
  bool CheckHasLockedPokerCard() const { return !GetLockedIndexes().empty(); }
  std::vector<int> GetLockedIndexes() const;
  std::array<bool, kDeckCardCount> GetAllPokerLockedState() const;

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
};

}  // namespace zandrel
