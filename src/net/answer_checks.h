// An answer that the game can't use fails its call, with the connection panel and the recovery of any failure
// (net/lanes.h): a model checks what it is given before it keeps any of it, and throws.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zandrel {

class UnusableAnswer : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Where `value` must lie between `least` and `most`, both included.
inline void CheckAnswer(long long value, long long least, long long most, std::string_view what) {
  if (value < least || value > most) {
    throw UnusableAnswer(std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(least) +
                         " to " + std::to_string(most));
  }
}

// An id that the server hands out, such as a player's. Ids are short codes; a longer one is no player's.
inline constexpr std::size_t kMaxAnswerIdLength = 64;
inline void CheckAnswerId(std::string_view id, std::string_view what) {
  if (id.size() > kMaxAnswerIdLength) {
    throw UnusableAnswer(std::string(what) + " of " + std::to_string(id.size()) + " characters is longer than " +
                         std::to_string(kMaxAnswerIdLength));
  }
}

// An index into a list of `size`.
inline void CheckAnswerIndex(long long index, std::size_t size, std::string_view what) {
  CheckAnswer(index, 0, static_cast<long long>(size) - 1, what);
}

}  // namespace zandrel
