// Plays the real game without a window, on a fixed-step clock, through pointer events and hit testing only.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/extension.h"
#include "driver/options.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/input/events.h"

namespace zandrel {

class App;
class LockstepServer;
class Object;

// Thrown out of the step that was playing when the game was killed, by the plan that KillAfter made.
class GameKilled : public DriverError {
 public:
  using DriverError::DriverError;
};

// Root reads a file whatever its mode, and a test may well run as root: the game's thread gives up that right, so that
// a file without read rights can't be read, and takes it up again where it may.
void SetRightToReadAnyFile(bool isKept);

// Where a planned kill falls.
enum class KillMoment {
  BetweenFrames,
  // Once the local server has done the next call's work, before its answer reaches the game.
  BeforeAnAnswer,
};

// A `target` names a widget as docs/testing.md describes: `chest_info/open`, `slot[2]`, `"Open"`, `@ButtonConfirm`.
// Whatever fails throws a DriverError, as does any frame in which the game logs an Error that was not allowed.
class Driver {
 public:
  // In seconds of the game's time.
  static constexpr double kPatience = 20;

  // The game is ready to start: its first frame is the first that any step runs.
  explicit Driver(DriverOptions options = {});
  ~Driver();

  const DriverOptions& Options() const { return options_; }
  // The game time that has passed, restarts included.
  double Seconds() const { return seconds_; }

  template <typename T>
  T& Service() const {
    for (const auto& service : services_) {
      if (T* found = dynamic_cast<T*>(service.get())) return *found;
    }
    throw DriverError("that service is not running");
  }

  // A script, one step a line. `fileName` appears in errors, and `include` looks beside it.
  void Run(std::string_view script, const std::string& fileName = "script");
  void RunFile(const std::string& path);
  void RunStep(std::string_view line);

  void Frame();
  // What a frame cost the game itself: its step and the draw list that a window would upload, in seconds of the
  // processor's time, without the driver's own services.
  struct FrameCost {
    double Seconds = 0;
    // Longer where other programs took the processor, or the frame waited for a disk.
    double WallSeconds = 0;
    std::size_t DrawCalls = 0;
  };
  // As Frame(), and answers its cost.
  FrameCost MeasuredFrame();
  void Wait(double seconds);
  // Runs frames until `isDone`; answers false if the time ran out first.
  bool WaitUntil(const std::function<bool()>& isDone, double seconds = kPatience);
  Object& WaitFor(std::string_view target, double seconds = kPatience);
  void WaitUntilGone(std::string_view target, double seconds = kPatience);

  // These wait until the widget is shown, enabled, at rest and not covered.
  void Tap(std::string_view target) { Hold(target, 0); }
  void Hold(std::string_view target, double seconds);
  // Positions are in world space.
  void PressAt(Vec2 position, double seconds = 0);
  // The finger rests for `restSeconds` before it lifts; without a rest the content is flung.
  void Swipe(Vec2 from, Vec2 to, double seconds, double restSeconds = 0);
  void Touch(TouchPhase phase, Vec2 position);
  void Type(const std::string& text);
  void PressKey(Key key, bool withControl = false);

  // Saves a picture, and beside it the texts shown, then fails for anything on the screen that a player should never
  // see, or, given the shots of a run with the phone at UTC, a text that reads otherwise than there. Answers the
  // picture's path.
  std::string Shot(const std::string& name);
  // The widgets that this target names show what rightly reads in the phone's zone, from now on, as each line's time of
  // a chat: a shot leaves them out of what it holds to the run with the phone at UTC.
  void MarkShownInPhonesZone(std::string target) { shownInPhonesZone_.push_back(std::move(target)); }
  std::string SavePicture(const std::string& name);

  // Ends the game and starts it again on the same data folder; `meanwhile` runs while it is down, as an outage of the
  // server.
  void Restart(const std::function<void()>& meanwhile = {});
  // Drops the game as a kill does and starts it again: answers on their way are lost, and whatever the game would
  // write while it is torn down is undone.
  void Kill();
  // Kills the game at the end of the frame `frames` from now, or at the first moment after it, and throws GameKilled
  // out of the step that was playing.
  void KillAfter(int frames, KillMoment moment = KillMoment::BetweenFrames);
  // Kills the game at the end of the frame in which the local server has done the work of a call to `path`, before
  // its answer reaches the game, and throws GameKilled out of the step that was playing. Other calls are answered
  // meanwhile.
  void KillAfterCall(std::string path);
  // Calls off the kill; a server told to stop after the next call goes on answering.
  void CancelKill();
  // Replaces the current scene with one that `build` makes, or with a registered one.
  void LoadScene(Callback<> build);
  void LoadScene(std::string_view name);

  // From now on, Errors that contain `part` are expected.
  void AllowError(std::string part) { allowedErrors_.push_back(std::move(part)); }
  // From now on, Errors that contain `part` fail a step again, unless it was allowed more than once.
  void ForbidError(std::string_view part);
  // Whether a line that contains `part` is among the last kRememberedLines logged.
  static constexpr std::size_t kRememberedLines = 2000;
  bool HasLogged(std::string_view part) const;

 private:
  void Start_(bool isFirst = false);
  void KillIfDue_(int framesPassed);
  LockstepServer* OwnServer_() const;
  void OnLogLine_(LogLevelEnum level, std::string_view line);
  void ThrowLoggedErrors_();
  Vec2 WaitUntilTappable_(std::string_view target);

  DriverOptions options_;
  std::string temporaryFolder_;
  std::deque<std::string> log_;  // So that a long run holds no more memory than the game does.
  std::vector<std::string> allowedErrors_;
  std::vector<std::string> shownInPhonesZone_;
  std::map<std::string, int> shotsTaken_;  // By name.
  std::string unexpectedErrors_;
  LogListener logListener_;
  std::vector<std::string> runningScripts_;
  double seconds_ = 0;
  int madeScenes_ = 0;
  struct PlannedKill {
    int Frames = 0;
    KillMoment Moment{};
    std::string Call;  // Before an answer: the call's path, which it waits for however long; empty for any call.
  };
  std::optional<PlannedKill> kill_;
  std::vector<std::unique_ptr<DriverService>> services_;
  std::unique_ptr<App> app_;
};

// The test scene `name` in an App of its own, with a window unless `isHeadless`, as `zandrel-drive --window NAME` opens
// it to be played by hand: in the language of the options, as a script plays it, and on their data folder. Throws a
// DriverError, before any window opens, if there is no such scene.
std::unique_ptr<App> OpenTestScene(std::string_view name, const DriverOptions& options, bool isHeadless);

}  // namespace zandrel
