// How other files add to the driver: steps for scripts, and services that run beside the game.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

class Driver;

// A step did not do, or did not find, what it should.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The words of a script line after the step's name, taken one by one. Each taking throws a DriverError when the word is
// missing or malformed, and the driver fails a step that leaves words over.
class StepArguments {
 public:
  explicit StepArguments(std::string_view line) : rest_(line) { SkipSpaces_(); }

  bool AtEnd() const { return rest_.empty(); }
  bool NextIsNumber() const;
  // Takes the next word only if it is `word`.
  bool Accept(std::string_view word);
  // A word, or a text in quotes without its quotes.
  std::string Text();
  // A widget's path, or a text with its quotes, as Driver takes them.
  std::string Target();
  double Number();
  int Int();
  // All that is left, as written.
  std::string Rest();

 private:
  void SkipSpaces_();
  std::string_view Peek_() const;

  std::string_view rest_;
};

using StepFunction = void (*)(Driver&, StepArguments&);

// `name` is one word or two ("server fail"). Answers true, so that it can initialise a static.
bool RegisterDriverStep(std::string_view name, StepFunction step);

// Made with each Driver, before the game first starts, and destroyed after the game has ended. It outlives `restart`.
class DriverService {
 public:
  virtual ~DriverService() = default;
  // Before each start of the game, the first included.
  virtual void BeforeStart() {}
  virtual void AfterFrame() {}
  // As a finger first touches the screen, in a tap, a hold or a swipe.
  virtual void BeforePress() {}
};

bool RegisterDriverService(std::unique_ptr<DriverService> (*make)(Driver&));

// Lets a script say `scene NAME`. In tests/scenes/: `const bool kIsRegistered = RegisterTestScene("gallery", Build);`
bool RegisterTestScene(std::string_view name, void (*build)());

// All that has been registered.
struct DriverRegistry {
  static DriverRegistry& Get();

  std::map<std::string, StepFunction, std::less<>> Steps;
  std::vector<std::unique_ptr<DriverService> (*)(Driver&)> Services;
  std::map<std::string, void (*)(), std::less<>> Scenes;
};

}  // namespace zandrel
