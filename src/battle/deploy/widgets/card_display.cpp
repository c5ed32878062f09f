/*
 * Prepares cards for display: whether each is blinded for a player, and where it lay before a
 * rearrangement. The free functions then put such data or a selection on a single card view.
 */
#include "battle/deploy/widgets/card_display.h"

#include <algorithm>

#include "battle/deploy/model/card_arrangement.h"
#include "engine/animation/tween.h"

namespace zandrel {

std::vector<DisplayPokerData> DisplayPokerDataBuilder::GetDisplayPokerData(std::span<const PokerCard> cards,
                                                                           PlayerType playerType) const {
  std::vector<DisplayPokerData> data;
  for (const PokerCard& card : cards) data.push_back({card, blinds_->IsBlinded(card, playerType)});
  return data;
}

std::vector<MovePokerData> MovePokerDataBuilder::GetData(std::span<const PokerCard> pastCards,
                                                         std::span<const DisplayPokerData> newCards) {
  std::vector<MovePokerData> moves;
  for (int index = 0; index < Count(newCards); ++index) {
    const PokerCard& card = newCards[index].PokerCard;
    MovePokerData& move = moves.emplace_back(MovePokerData{.DisplayPoker = newCards[index]});
    const auto before = std::ranges::find(pastCards, card);
    // A card that was not there before keeps the default move data.
    if (before == pastCards.end()) continue;
    move.BeforeIndex = static_cast<int>(before - pastCards.begin());
    // From {A, B} to {B, A, C}, B gets BeforeIndex 1 and must move. HasIndex guards the comparison
    // when the new hand is longer.
    move.NeedMove = !HasIndex(pastCards, index) || pastCards[index] != card;
  }
  return moves;
}

void ShowPoker(PokerCardView& view, const DisplayPokerData& data) {
  view.SetCardData(data.PokerCard);
  view.DisplayNonnativeEffect();
  view.SetBlindedMaskActive(data.IsBlinded);
}

void ShowSelected(PokerCardView& view, bool isSelected) {
  constexpr Vec2 kLift{0, 12};
  isSelected ? view.SetSelected() : view.SetUnselect();
  // Deselecting moves the card back to zero, undoing the lift.
  Tween::Move(view.GetObject(), isSelected ? kLift : Vec2{}, {.Seconds = 0.12f, .Ease = Ease::EaseOutBack});
}

}  // namespace zandrel
