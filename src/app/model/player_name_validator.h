// The rule for a player's name, both at its creation and when it is changed.
#pragma once

#include <string_view>

namespace zandrel {

enum class PlayerNameValidateState { EmptyName, WordNotEnough, WordOverLimit, HasSpace, Valid };

struct PlayerNameValidator {
  static constexpr int kMinWidth = 2;
  static constexpr int kMaxWidth = 16;

  // An ASCII character is one unit wide, any other two.
  static PlayerNameValidateState Validate(std::string_view name, int minWidth = kMinWidth, int maxWidth = kMaxWidth);
  // The key of the text that explains a state other than Valid.
  static const char* TextKeyOf(PlayerNameValidateState state);
};

}  // namespace zandrel
