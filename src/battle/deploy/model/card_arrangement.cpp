/*
 * Keeps the arranged cards as one list, in which the first thirteen fill the rows and the rest are
 * additional, and tells which places are locked and which cards blinded. Locks and blindness are
 * read from the player's info on each call, so no copy of them can go stale.
 */
#include "battle/deploy/model/card_arrangement.h"

#include <algorithm>

#include "battle/model/state/player_info.h"

namespace zandrel {
namespace {

// The middle card of each row goes first.
constexpr std::array<int, kDeckCardCount> kLockOrder{5, 1, 10, 4, 6, 9, 11, 0, 2, 3, 7, 8, 12};

}  // namespace

void DeployDeckCardModel::SetAdditionCards(std::span<const PokerCard> cards) {
  // The check makes resize only ever cut: a shorter list would be padded with default cards.
  if (CheckHasAdditionCardNow()) cards_.resize(kDeckCardCount);
  cards_.insert(cards_.end(), cards.begin(), cards.end());
}

std::vector<PokerCard> DeployDeckCardModel::GetCurrentUpTo13Cards() const {
  if (Count(cards_) < kDeckCardCount) return {};
  return {cards_.begin(), cards_.begin() + kDeckCardCount};
}

void DeployDeckCardModel::SwitchTarget(int switchCardIndex) {
  // A card must have been selected before, as the old target is used as an index.
  const int target = std::exchange(targetCardIndex_, kNoCard);
  std::swap(At(cards_, target), At(cards_, switchCardIndex));
}

bool BlindCardChecker::IsBlinded(const PokerCard& card, PlayerType side) const {
  return card.Type != PokerCard::kNonnative && Contains(playerInfo_->GetPlayerInfo(side).BlindedCards, card);
}

bool BlindCardChecker::CheckHasBlindCard(std::span<const PokerCard> cards) const {
  return std::ranges::any_of(cards, [this](const PokerCard& card) { return IsBlinded(card); });
}

std::vector<int> LockPokerCardParser::GetLockedIndexes() const {
  // A count of 3 locks the places 5, 1 and 10. The clamp keeps the end of the range inside the
  // table.
  const int count = std::clamp(playerInfo_->GetSelfInfo().LockPokerCount, 0, kDeckCardCount);
  return {kLockOrder.begin(), kLockOrder.begin() + count};
}

std::array<bool, kDeckCardCount> LockPokerCardParser::GetAllPokerLockedState() const {
  std::array<bool, kDeckCardCount> isLocked{};
  for (const int index : GetLockedIndexes()) isLocked[index] = true;
  return isLocked;
}

}  // namespace zandrel
