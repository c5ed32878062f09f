/*
 * Brings the cards and heroes on screen into line with a given arrangement. Both entry points work
 * out whether the cards differ and hand over to ForcePickAfterCheck_, which moves the cards, then
 * the rows, and refreshes the skill lights if either moved. Its answer decides whether the
 * round-result path waits on timer_, so OnUpdate has to keep running for a delayed onEnd to
 * arrive.
 */
#include "battle/deploy/finish/force_pick.h"

#include <algorithm>

#include "battle/deploy/cards/card_presenter.h"
#include "battle/deploy/cards/poker_helper_presenter.h"
#include "battle/deploy/heroes/hand_presenter.h"
#include "battle/deploy/heroes/row_presenter.h"
#include "battle/deploy/heroes/skill_lights.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"
#include "battle/replay/compare/compare_card_builder.h"

namespace zandrel {
namespace {

constexpr float kSettleSeconds = 1;

// Different cards with equal hand scores count as the same, so a mere reordering within a hand
// moves nothing. Too few cards on either side count as different.
bool HaveSameScores(std::span<const PokerCard> shown, std::span<const PokerCard> target) {
  if (Count(shown) < kDeckCardCount || Count(target) < kDeckCardCount) return false;
  return std::ranges::equal(PokerCardTool::GetPokerHands(shown), PokerCardTool::GetPokerHands(target), {},
                            &PokerHand::Score, &PokerHand::Score);
}

}  // namespace

void DeployCardForcePickHandler::StartForcePickByRoundBattleResult(Callback<> onEnd) {
  const RoundResult& result = result_->GetSelfRoundResultEnd();
  const std::vector<PokerCard> cards = compared_->GetEnterRoundBattleResultPoker();
  const bool needPickPoker = !HaveSameScores(cards_->GetCurrentUpTo13Cards(), cards);
  if (!ForcePickAfterCheck_(needPickPoker, cards, result.SelectedHeroIndexes)) return onEnd();
  // Drops an earlier wait, so that its onEnd doesn't run as well.
  timer_.CancelAllInvoke();
  timer_.Invoke(onEnd, kSettleSeconds);
}

void DeployCardForcePickHandler::StartForcePickBySpectate() {
  const std::vector<PokerCard>& cards = watched_->GetSpectateCards();
  // Compares the cards themselves, order included, so a spectator also sees changes that leave the
  // scores alone.
  ForcePickAfterCheck_(cards != cards_->GetCurrentTotalCards(), cards, watched_->GetSpectateHero());
}

bool DeployCardForcePickHandler::ForcePickAfterCheck_(bool needPickPoker, const std::vector<PokerCard>& cards,
                                                      const std::vector<int>& heroes) {
  // A short or empty list is never laid out, even when it was found to differ.
  const bool movesCards = needPickPoker && Count(cards) >= kDeckCardCount;
  if (movesCards) {
    if (Count(cards) == kDeckCardCount) cards_->HideAdditionCards();
    cards_->SetCardsWithAnim(cards);
    helper_->SetCards(cards);
  }
  // A result can arrive before the round has opened here.
  const bool movesHeroes = hand_->IsShown() && ForceSetHeroes_(CheckedRowHeroes(heroes, hand_->GetHeroSlots()));
  if (!movesCards && !movesHeroes) return false;
  lights_->RefreshAllHeroSkillLight();
  return true;
}

bool DeployCardForcePickHandler::ForceSetHeroes_(const std::vector<int>& target) {
  // Stays as it was before the loop, because the search for a hero's old row and the final
  // comparison both need the rows from before the moves.
  const std::vector<int> current = rowModel_->GetCurrentDispatchHeroIndexes();
  for (int row = 0; row < kRowCount; ++row) {
    if (current[row] == target[row]) continue;
    // A hero goes back to the hand only if no row wants it. With heroes 2 and 0 on the first two
    // rows and 0 and 2 as the target, both slide across and neither touches the hand.
    if (current[row] != kNoHeroIndex && !Contains(target, current[row])) hand_->TakeBack(current[row], row);
    if (target[row] == kNoHeroIndex) {
      rows_->ClearDispatchHero(row);
      continue;
    }
    rows_->SetHero(row, hand_->GetHeroByIndex(target[row]));
    if (const auto from = std::ranges::find(current, target[row]); from != current.end()) {
      rows_->PlayMoveHeroCardFromDispatch(row, static_cast<int>(from - current.begin()));
    } else {
      hand_->SetBlankStatus(target[row]);
      rows_->PlayMoveHeroCardFromDeployAnim(row, target[row]);
    }
  }
  return current != target;
}

}  // namespace zandrel
