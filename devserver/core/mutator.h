// Damages a text the ways that a broken link, a full disk or a hostile peer would: flipped bits, a cut, a splice of
// another sample, huge numbers, deep nesting and values of the wrong type.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace zandrel::devserver {

class Mutator {
 public:
  // Splices come from `samples`, or from the text itself.
  explicit Mutator(unsigned seed, std::vector<std::string> samples = {})
      : random_(seed), samples_(std::move(samples)) {}

  // A sample, damaged once or a few times.
  std::string Next();
  std::string Damage(std::string text);
  std::mt19937& Random() { return random_; }

 private:
  void DamageOnce_(std::string& text);
  std::size_t Anywhere_(const std::string& text) { return random_() % (text.size() + 1); }
  const std::string& AnySample_() { return samples_[random_() % samples_.size()]; }

  std::mt19937 random_;
  std::vector<std::string> samples_;
};

}  // namespace zandrel::devserver
