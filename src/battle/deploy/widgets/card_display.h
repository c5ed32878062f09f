// Cards as a view is given them: with their blind masks, and with the places that they glide in from.
#pragma once

#include <span>
#include <vector>

#include "framework/inject/inject.h"
#include "skins/widgets/poker_card_view.h"

namespace zandrel {

class BlindCardChecker;

class DisplayPokerDataBuilder {
 public:
  std::vector<DisplayPokerData> GetDisplayPokerData(std::span<const PokerCard> cards, PlayerType playerType) const;
  std::vector<DisplayPokerData> GetSelfDisplayPokerData(std::span<const PokerCard> cards) const {
    return GetDisplayPokerData(cards, PlayerType::Self);
  }

 private:
  Inject<BlindCardChecker> blinds_;
};

struct MovePokerData {
  static constexpr int kNewCard = -1;

  bool NeedMove = false;
  int BeforeIndex = kNewCard;
  DisplayPokerData DisplayPoker;
};

struct MovePokerDataBuilder {
  // One entry for each new position.
  static std::vector<MovePokerData> GetData(std::span<const PokerCard> pastCards,
                                            std::span<const DisplayPokerData> newCards);
};

// Sets the face, the mark of an added card and the blind mask.
void ShowPoker(PokerCardView& view, const DisplayPokerData& data);
// Frames the card and raises it from its place, or lays it back.
void ShowSelected(PokerCardView& view, bool isSelected);

}  // namespace zandrel
