/*
 * Translates a deck's evolution states between a vector and text joined by underscores. Reading is
 * lenient and yields a full set of 13 states, while writing refuses a set of another size.
 */
#include "decks/model/evolution_set.h"

#include "engine/base/checked.h"
#include "framework/text/strings.h"

namespace zandrel {

HeroTransStateConvertor::States HeroTransStateConvertor::ConvertToEnum(std::string_view text) {
  States states = GetDefaultStates();
  const std::vector<std::string> pieces = Split(text, '_');
  // A wrong count makes every position doubtful, so 12 pieces give 13 Normal states and not a
  // partly read set.
  if (pieces.size() != states.size()) return states;
  for (size_t slot = 0; slot < states.size(); ++slot) {
    // A state is one byte on the server, so only the number's lowest byte counts.
    const auto state = static_cast<HeroTransState>(static_cast<uint8_t>(TryParseInt(pieces[slot]).value_or(0)));
    // Other numbers leave the default Normal in place, so no unknown state gets into the model.
    if (state == HeroTransState::Evolve) states[slot] = state;
  }
  return states;
}

std::string HeroTransStateConvertor::ConvertToString(const States& states) {
  if (Count(states) != kDeckSlotCount) return {};
  std::vector<int> numbers;
  for (const HeroTransState state : states) numbers.push_back(static_cast<int>(state));
  return Join(numbers, "_");
}

// Takes the states by value, so the caller's own vector stays as it was.
HeroTransStateConvertor::States HeroTransStateConvertor::GetNewStates(States states, HeroTransState state, int index) {
  if (HasIndex(states, index)) At(states, index) = state;
  return states;
}

}  // namespace zandrel
