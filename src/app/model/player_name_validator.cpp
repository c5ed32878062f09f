/*
 * Checks a name in a fixed order and answers with the first rule it breaks, which TextKeyOf turns
 * into a text key. A single space is thus WordNotEnough, since its width of 1 is tested before its
 * white space.
 */
#include "app/model/player_name_validator.h"

#include <algorithm>
#include <array>

#include "engine/base/checked.h"
#include "engine/text/unicode.h"
#include "ui/widgets/input_view.h"

namespace zandrel {

PlayerNameValidateState PlayerNameValidator::Validate(std::string_view name, int minWidth, int maxWidth) {
  if (name.empty()) return PlayerNameValidateState::EmptyName;
  const int width = CalculateTextByteLengthTool::GetByteAmount(name);
  if (width < minWidth) return PlayerNameValidateState::WordNotEnough;
  if (width > maxWidth) return PlayerNameValidateState::WordOverLimit;
  if (std::ranges::any_of(ToUtf32(name), IsWhiteSpace)) return PlayerNameValidateState::HasSpace;
  return PlayerNameValidateState::Valid;
}

const char* PlayerNameValidator::TextKeyOf(PlayerNameValidateState state) {
  // In the order of the enum's values. Valid, value 4, has no entry, so callers must rule it out
  // first.
  static constexpr std::array kKeys = {"EnterNameIsEmpty", "EnterNameIsOneChar", "EnterNameIsOutOfRange",
                                       "EnterNameFailed"};
  return At(kKeys, static_cast<int>(state));
}

}  // namespace zandrel
