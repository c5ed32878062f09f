/*
 * Breaks a text by one to three random edits, each made on the result of the one before. The edits
 * work on bytes and never parse the text, so a result may by chance still be valid, or even
 * unchanged. Every choice draws from the one engine that the constructor seeds, so a caller that
 * draws from Random() shifts all the damage that follows.
 */
#include "devserver/core/mutator.h"

namespace zandrel::devserver {
namespace {

// Pasted into the text as they stand, so the strings among them carry their own quotes.
constexpr const char* kOddValues[] = {"99999999999999999999999",
                                      "-9223372036854775809",
                                      "1e400",
                                      "-1e400",
                                      "NaN",
                                      "-0",
                                      "4294967296",
                                      "\"\"",
                                      "\"x\"",
                                      "null",
                                      "true",
                                      "{}",
                                      "[]",
                                      "[[]]",
                                      "{\"\":{}}",
                                      "\"\\ud800\"",
                                      "\"\\u0000\"",
                                      "0.5"};

}  // namespace

// Needs at least one sample, since the index is a remainder by their count. Damage works on a
// copy, so the sample stays whole.
std::string Mutator::Next() { return Damage(AnySample_()); }

std::string Mutator::Damage(std::string text) {
  for (int count = 1 + static_cast<int>(random_() % 3); count > 0; --count) DamageOnce_(text);
  return text;
}

void Mutator::DamageOnce_(std::string& text) {
  switch (random_() % 7) {
    case 0:  // A flipped bit.
      // The check keeps the remainder from dividing by zero.
      if (!text.empty()) text[random_() % text.size()] ^= static_cast<char>(1 << random_() % 8);
      break;
    case 1:  // Cut short.
      // Anywhere_ gives 0 up to and including the size, so this never lengthens the text.
      text.resize(Anywhere_(text));
      break;
    case 2: {  // A piece of another sample in the middle.
      const std::string other = samples_.empty() ? text : AnySample_();
      const std::size_t from = Anywhere_(other);
      text.insert(Anywhere_(text), other.substr(from, random_() % 200));
      break;
    }
    case 3:  // A value replaced by an odd one: a number, a value of another type.
    case 4: {
      const std::size_t colon = text.find(':', Anywhere_(text));
      if (colon == std::string::npos) break;
      // The value is taken to end at the next separator, even inside a list or a string: with null
      // for the first value, {"a":[1,2]} becomes {"a":null,2]}.
      const std::size_t end = text.find_first_of(",}]", colon + 1);
      const std::string odd = kOddValues[random_() % std::size(kOddValues)];
      text.replace(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1, odd);
      break;
    }
    case 5: {  // Deep nesting.
      // From 1 to 100000 brackets of one kind, which are not closed.
      const int depth = 1 + static_cast<int>(random_() % 100000);
      const std::size_t at = Anywhere_(text);
      text.insert(at, std::string(depth, random_() % 2 ? '[' : '{'));
      break;
    }
    default:  // A list made very long.
      if (const std::size_t open = text.find('[', Anywhere_(text)); open != std::string::npos) {
        std::string many;
        for (int count = 0; count < 5000; ++count) many += "0,";
        text.insert(open + 1, many);
      }
  }
}

}  // namespace zandrel::devserver
