/*
 * Takes a script line apart from the front, and holds the steps, services and test scenes that
 * other files register. Between calls the rest of the line starts at a word or is empty, because
 * spaces and comments are skipped at construction and after each word. Peek_ finds a word as
 * written; Target takes it and resolves its escapes, and the other single-word readers go through
 * Target.
 */
#include "driver/extension.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::optional<double> ParseNumber(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // "12x" stops short of the end and is refused; "inf" and "nan" parse, so finiteness is checked
  // apart.
  const bool isWhole = error == std::errc() && end == word.data() + word.size();
  return isWhole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

void StepArguments::SkipSpaces_() {
  while (!rest_.empty() && IsSpace(rest_.front())) rest_.remove_prefix(1);
  if (rest_.starts_with('#')) rest_ = {};
}

std::string_view StepArguments::Peek_() const {
  bool isQuoted = false;
  size_t end = 0;
  for (; end < rest_.size() && (isQuoted || !IsSpace(rest_[end])); ++end) {
    if (rest_[end] == '"') isQuoted = !isQuoted;
    // Steps over the escaped character, so \" neither opens nor closes a quote.
    if (rest_[end] == '\\' && end + 1 < rest_.size()) ++end;
  }
  if (isQuoted) throw DriverError("a quote is not closed");
  return rest_.substr(0, end);
}

bool StepArguments::NextIsNumber() const { return ParseNumber(Peek_()).has_value(); }

bool StepArguments::Accept(std::string_view word) {
  if (Peek_() != word) return false;
  Target();
  return true;
}

std::string StepArguments::Target() {
  if (AtEnd()) throw DriverError("the step needs another word");
  const std::string_view written = Peek_();
  // `written` stays valid, as it views the line itself and not rest_.
  rest_.remove_prefix(written.size());
  SkipSpaces_();
  std::string word;
  for (size_t i = 0; i < written.size(); ++i) {
    const bool isEscape = written[i] == '\\' && i + 1 < written.size();
    if (isEscape) ++i;
    word += isEscape && written[i] == 'n' ? '\n' : written[i];
  }
  return word;
}

std::string StepArguments::Text() {
  const std::string word = Target();
  return word.size() >= 2 && word.starts_with('"') && word.ends_with('"') ? word.substr(1, word.size() - 2) : word;
}

double StepArguments::Number() {
  const std::string word = Target();
  const std::optional<double> number = ParseNumber(word);
  if (!number) throw DriverError("expected a number, not " + word);
  return *number;
}

int StepArguments::Int() {
  const double number = Number();
  if (number != ToInt(number)) throw DriverError("expected a whole number");
  return ToInt(number);
}

// A # further on stays in the text, since a comment is cut only where a word would begin.
std::string StepArguments::Rest() { return std::string(std::exchange(rest_, {})); }

DriverRegistry& DriverRegistry::Get() {
  // Built at the first call, so static initialisers in other files may register in whatever order
  // they run.
  static DriverRegistry registry;
  return registry;
}

bool RegisterDriverStep(std::string_view name, StepFunction step) {
  // emplace keeps the first entry of a name; thrown from a static's initialiser, the error ends
  // the program before main.
  if (!DriverRegistry::Get().Steps.emplace(name, step).second)
    throw std::logic_error("Two steps are named " + std::string(name));
  return true;
}

bool RegisterDriverService(std::unique_ptr<DriverService> (*make)(Driver&)) {
  DriverRegistry::Get().Services.push_back(make);
  return true;
}

bool RegisterTestScene(std::string_view name, void (*build)()) {
  if (!DriverRegistry::Get().Scenes.emplace(name, build).second)
    throw std::logic_error("Two scenes are named " + std::string(name));
  return true;
}

}  // namespace zandrel
