#include "driver/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>

#include "devserver/development_key.h"
#include "driver/lockstep_server.h"
#include "driver/screen.h"
#include "engine/app/app.h"
#include "engine/app/background.h"
#include "engine/app/device.h"
#include "engine/app/main_thread.h"
#include "engine/base/checked.h"
#include "engine/base/folder_walk.h"
#include "engine/base/paths.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/net/http_client.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/text.h"
#include "framework/launch_options.h"
#include "framework/localization/language.h"
#include "framework/random/random.h"
#include "framework/text/strings.h"
#include "framework/time/date_time.h"
#include "scenes/game.h"

namespace zandrel {
namespace {

// What this thread (CLOCK_THREAD_CPUTIME_ID), or every thread of the process (CLOCK_PROCESS_CPUTIME_ID), has spent on
// the processor, system calls included; unlike the time on the wall, it doesn't count what other programs take.
double ProcessorSeconds(clockid_t clock) {
  timespec spent{};
  clock_gettime(clock, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

namespace fs = std::filesystem;

// A widget that drifts less than this in a frame is at rest; one that never rests is tapped after a while anyway.
constexpr float kRestingDrift = 0.5f;
constexpr double kLongestSettling = 1.5;

// The texts that the screen shows, a line each: the label's path, a tab, and its text, its line breaks written "\n".
// What differs from run to run is written alike: the data folder, and the loopback address that its server took.
std::vector<std::string> TextsShown(const std::string& dataFolder) {
  static const std::regex kLoopback(R"(\b127\.\d+\.\d+\.\d+\b)");
  std::vector<std::string> lines;
  for (const Object* object : ActiveObjects()) {
    const Text* label = object->Get<Text>();
    if (!label || !label->IsRunning() || !VisibleRect(*object) || label->VisibleText().empty()) continue;
    const std::string text = std::regex_replace(Replace(Replace(label->VisibleText(), dataFolder, "DATA"), "\n", "\\n"),
                                                kLoopback, "LOOPBACK");
    lines.push_back(fmt::format("{}\t{}", object->Path(), text));
  }
  return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
  if (!out) throw DriverError("cannot write " + path.string());
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines;
}

// Of two shots' texts, by TextsShown, each label that reads otherwise in the second, as "PATH reads "X" there and "Y"
// here", but for those under a path of `apart`.
std::vector<std::string> ReadOtherwise(const std::vector<std::string>& there, const std::vector<std::string>& here,
                                       const std::vector<std::string>& apart) {
  const auto isApart = [&](std::string_view path) {
    return std::ranges::any_of(apart, [&](const std::string& root) {
      return path == root || (path.starts_with(root) && path[root.size()] == '/');
    });
  };
  std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> byPath;
  for (const auto& [lines, isThere] : {std::pair(&there, true), std::pair(&here, false)}) {
    for (const std::string& line : *lines) {
      const std::size_t tab = line.find('\t');
      std::string path = line.substr(0, tab);
      if (tab == std::string::npos || isApart(path)) continue;
      auto& texts = byPath[std::move(path)];
      (isThere ? texts.first : texts.second).push_back(line.substr(tab + 1));
    }
  }
  std::vector<std::string> otherwise;
  const auto quoted = [](const std::vector<std::string>& texts) {
    return texts.empty() ? std::string("nothing") : fmt::format("\"{}\"", fmt::join(texts, "\", \""));
  };
  for (const auto& [path, texts] : byPath) {
    if (texts.first != texts.second)
      otherwise.push_back(
          fmt::format("{} reads {} there and {} here", path, quoted(texts.first), quoted(texts.second)));
  }
  return otherwise;
}

std::string MakeTemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "zandrel-drive-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw DriverError("cannot make a temporary folder");
  return pattern;
}

// Every run starts at the same moment, unless an earlier run on the same data folder has left a later one.
class GameClock : public DriverService {
 public:
  explicit GameClock(const Driver& driver) : file_(driver.Options().DataDir + "/driver_clock") {
    std::int64_t ticks = 0;
    SystemClock::SetUtcOffset(TimeSpan::FromHours(driver.Options().ZoneHours));
    SystemClock::Freeze(std::ifstream(file_) >> ticks ? DateTime::FromTicks(ticks) : DateTime(2026, 6, 10, 4, 0, 0));
  }

  ~GameClock() override {
    std::ofstream(file_) << SystemClock::TrueUtcNow().Ticks();
    SystemClock::Reset();
  }

  void AfterFrame() override {
    SystemClock::Advance(TimeSpan::FromTicks(RoundToInt(App::kFrameTime * TimeSpan::kTicksPerSecond)));
  }

 private:
  std::string file_;
};

// Against a server that is not ours, frames take their real time. Between them answers are handed over as they
// arrive, as the game's own loop does, so that a chain's next request goes out at once rather than a frame later.
// With a file to write to, it counts the frames and how long they waited for the next beat: with a call out, or with
// nothing to wait for but the beat itself. It writes too what the process spent on the processor from the last press
// (or its start) to the last frame: what a tap set going, measured in the one process that did it, without its end.
class RealTimePace : public DriverService {
 public:
  explicit RealTimePace(std::string timesFile) : timesFile_(std::move(timesFile)) {}

  ~RealTimePace() override {
    if (timesFile_.empty()) return;
    std::ofstream(timesFile_) << fmt::format(
        "frames {}\nwaiting_for_calls_s {:.4f}\nwaiting_for_the_beat_s {:.4f}\n"
        "processor_from_the_last_press_s {:.4f}\n",
        frames_, secondsWithCalls_, secondsIdle_, onProcessorAtTheLastFrame_ - onProcessorAtThePress_);
  }

  void BeforePress() override { onProcessorAtThePress_ = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID); }

  void AfterFrame() override {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(App::kFrameTime));
    nextFrame_ = std::max(nextFrame_ + frame, Clock::now());
    ++frames_;
    for (Clock::time_point now = Clock::now(); now < nextFrame_;) {
      const bool hasCalls = HttpClient::Shared().InFlight() > 0 || Background::InFlight() > 0;
      const bool hasWork = MainThread::WaitForWork(nextFrame_);
      const Clock::time_point woken = Clock::now();
      (hasCalls ? secondsWithCalls_ : secondsIdle_) += std::chrono::duration<double>(woken - now).count();
      if (!hasWork) break;
      MainThread::RunPosted();
      now = Clock::now();
    }
    onProcessorAtTheLastFrame_ = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
  }

 private:
  std::string timesFile_;
  std::chrono::steady_clock::time_point nextFrame_;
  int frames_ = 0;
  double secondsWithCalls_ = 0;
  double secondsIdle_ = 0;
  double onProcessorAtThePress_ = 0;
  double onProcessorAtTheLastFrame_ = 0;
};

// A planned kill that waits for a call gives up after this many frames, and kills anyway.
constexpr int kLongestWaitForACall = 60 * 60;

// The files that the game keeps in the data folder, which are all of it but the driver's clock and the server's own.
class GameFiles {
 public:
  explicit GameFiles(const std::string& folder) : files_(Read_(folder)), folder_(folder) {}

  // Puts them back as they were, and removes those that have appeared since.
  void Restore() const {
    for (const auto& [path, bytes] : Read_(folder_)) {
      if (!files_.contains(path)) fs::remove(path);
    }
    for (const auto& [path, bytes] : files_) {
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << bytes;
    }
  }

 private:
  static std::map<fs::path, std::string> Read_(const std::string& folder) {
    std::map<fs::path, std::string> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
      const std::string name = entry->path().filename().string();
      if (entry.depth() == 0 && (name == "server" || name == "driver_clock")) {
        entry.disable_recursion_pending();
      } else if (entry->is_regular_file()) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry->path(), std::ios::binary).rdbuf();
        files[entry->path()] = bytes.str();
      }
    }
    return files;
  }

  std::map<fs::path, std::string> files_;
  std::string folder_;
};

// An error that already names its line.
class ScriptError : public DriverError {
 public:
  using DriverError::DriverError;
};

StepFunction FindStep(StepArguments& arguments) {
  const auto& steps = DriverRegistry::Get().Steps;
  const std::string first = arguments.Target();
  if (StepArguments after = arguments; !after.AtEnd()) {
    if (const auto step = steps.find(first + " " + after.Target()); step != steps.end()) {
      arguments = after;
      return step->second;
    }
  }
  if (const auto step = steps.find(first); step != steps.end()) return step->second;
  std::string names;
  for (const auto& step : steps) names += (names.empty() ? "" : ", ") + step.first;
  throw DriverError("unknown step; there are: " + names);
}

// The driver's language: the device's, or Malay by its code, which no device's language gives.
Language LanguageOfOption(std::string_view code) {
  return ToLower(code) == "ms" ? Language::BahasaMelayu : LanguageSetting::GetLanguageOfLocale(code);
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)), logListener_({this, &Driver::OnLogLine_}) {
  if (options_.DataDir.empty()) options_.DataDir = temporaryFolder_ = MakeTemporaryFolder();
  if (options_.ShotsDir.empty()) options_.ShotsDir = (fs::path(ContentFolder()).parent_path() / "shots").string();
  fs::create_directories(options_.DataDir);
  devserver::UseDevelopmentKey();
  Random::Seed(options_.Seed);
  if (options_.Host.empty()) {
    services_.push_back(std::make_unique<GameClock>(*this));
  } else {
    services_.push_back(std::make_unique<RealTimePace>(options_.TimesFile));
  }
  for (const auto make : DriverRegistry::Get().Services) {
    if (auto service = make(*this)) services_.push_back(std::move(service));
  }
  Start_(true);
}

Driver::~Driver() {
  app_.reset();
  while (!services_.empty()) services_.pop_back();
  std::error_code ignored;
  if (temporaryFolder_.empty()) return;
  // A run that ended with the player's folder read-only (folder readonly) leaves it to be removed all the same.
  fs::permissions(fs::path(temporaryFolder_) / "AccountData", fs::perms::owner_all, fs::perm_options::add, ignored);
  RemoveFolder(temporaryFolder_);
  RemoveFolder(temporaryFolder_ + ".aside");  // Nor one that ended with it moved aside (folder aside).
}

void Driver::Start_(bool isFirst) {
  app_ = std::make_unique<App>(AppOptions{.ScreenSize = options_.ScreenSize, .DataFolder = options_.DataDir});
  dynamic_cast<HeadlessDevice&>(app_->GetDevice()).Language = options_.Language;
  LaunchOptions::Current().Sandbox = options_.Sandbox;
  // A test scene may take the place of the launch scene, which would have done this.
  LanguageSetting::SetLanguage(LanguageOfOption(options_.Language));
  // No device's language gives Malay: the player has picked it on the language panel before the run, unless the
  // folder already holds a choice. A restart finds the folder as the run left it.
  const LanguageLocalTxtModel languageRecord;
  if (isFirst && LanguageOfOption(options_.Language) == Language::BahasaMelayu && !languageRecord.CheckFileIsExist())
    languageRecord.SetLanguage(Language::BahasaMelayu);
  for (const auto& service : services_) service->BeforeStart();
  for (const auto& [name, build] : DriverRegistry::Get().Scenes) app_->GetWorld().RegisterScene(name, build);
  StartGame(app_->GetWorld());
}

void Driver::Restart(const std::function<void()>& meanwhile) {
  app_.reset();
  if (meanwhile) meanwhile();
  Start_();
}

void Driver::Kill() {
  kill_.reset();
  HttpClient::Shared().AbortAll();
  const GameFiles files(options_.DataDir);
  app_.reset();
  files.Restore();
  if (LockstepServer* server = OwnServer_()) server->Resume();
  Start_();
}

void Driver::KillAfter(int frames, KillMoment moment) {
  if (moment == KillMoment::BeforeAnAnswer && !OwnServer_()) throw DriverError("only the driver's own server can wait");
  kill_ = PlannedKill{frames, moment};
}

void Driver::KillAfterCall(std::string path) {
  if (!OwnServer_()) throw DriverError("only the driver's own server can wait");
  kill_ = PlannedKill{.Moment = KillMoment::BeforeAnAnswer, .Call = std::move(path)};
}

void Driver::CancelKill() {
  kill_.reset();
  if (LockstepServer* server = OwnServer_()) server->Resume();
}

void Driver::KillIfDue_(int framesPassed) {
  if (!kill_) return;
  kill_->Frames -= framesPassed;
  bool isDue = kill_->Frames <= 0;
  if (isDue && kill_->Moment == KillMoment::BeforeAnAnswer) {
    LockstepServer& server = *OwnServer_();
    if (kill_->Call.empty()) {
      server.StopAfterNextCall();
      isDue = server.HasStopped() || kill_->Frames <= -kLongestWaitForACall;
    } else {
      server.StopAfterCall(kill_->Call);
      isDue = server.HasStopped();
    }
  }
  if (!isDue) return;
  Kill();
  throw GameKilled("the game was killed");
}

LockstepServer* Driver::OwnServer_() const {
  for (const auto& service : services_) {
    if (auto* server = dynamic_cast<LockstepServer*>(service.get())) return server;
  }
  return nullptr;
}

void Driver::LoadScene(Callback<> build) {
  const std::string name = fmt::format("made-{}", ++madeScenes_);
  app_->GetWorld().RegisterScene(name, std::move(build));
  LoadScene(std::string_view(name));
}

void Driver::LoadScene(std::string_view name) {
  app_->GetWorld().LoadScene(name);
  Frame();
}

std::unique_ptr<App> OpenTestScene(std::string_view name, const DriverOptions& options, bool isHeadless) {
  const auto& scenes = DriverRegistry::Get().Scenes;
  const auto scene = scenes.find(name);
  if (scene == scenes.end()) throw DriverError(fmt::format("there is no test scene {}", name));
  auto app = std::make_unique<App>(AppOptions{.Headless = isHeadless, .DataFolder = options.DataDir});
  // The launch scene, which would have chosen it, never runs.
  LanguageSetting::SetLanguage(LanguageOfOption(options.Language));
  app->GetWorld().RegisterScene(scene->first, scene->second);
  app->GetWorld().LoadScene(name);
  return app;
}

void Driver::Run(std::string_view script, const std::string& fileName) {
  if (Contains(runningScripts_, fileName) && fs::exists(fileName)) throw DriverError(fileName + " includes itself");
  runningScripts_.push_back(fileName);
  const std::shared_ptr<void> leave(nullptr, [this](void*) { runningScripts_.pop_back(); });
  std::istringstream lines{std::string(script)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      RunStep(line);
    } catch (const GameKilled&) {
      throw;
    } catch (const ScriptError& error) {
      throw ScriptError(fmt::format("{}\n  included from {}:{}", error.what(), fileName, number));
    } catch (const std::exception& error) {
      throw ScriptError(fmt::format("{}:{}: {}\n  {}", fileName, number, StepArguments(line).Rest(), error.what()));
    }
  }
}

void Driver::RunFile(const std::string& path) {
  const fs::path beside =
      runningScripts_.empty() ? fs::path(path) : fs::path(runningScripts_.back()).parent_path() / path;
  std::ifstream file(beside);
  if (!file) throw DriverError("cannot read " + beside.string());
  std::ostringstream script;
  script << file.rdbuf();
  Run(script.str(), beside.lexically_normal().string());
}

void Driver::RunStep(std::string_view line) {
  StepArguments arguments(line);
  if (arguments.AtEnd()) return;
  FindStep(arguments)(*this, arguments);
  if (!arguments.AtEnd()) throw DriverError("left over: " + arguments.Rest());
  ThrowLoggedErrors_();
}

void Driver::OnLogLine_(LogLevelEnum level, std::string_view line) {
  log_.emplace_back(line);
  if (log_.size() > kRememberedLines) log_.pop_front();
  if (options_.IsVerbose) fmt::print("[{:8.2f}] {}\n", seconds_, line);
  const auto isPart = [line](const std::string& part) { return line.find(part) != std::string_view::npos; };
  if (level >= LogLevelEnum::Error && std::ranges::none_of(allowedErrors_, isPart))
    unexpectedErrors_.append("\n    ").append(line);
}

void Driver::ForbidError(std::string_view part) {
  const auto last = std::ranges::find(allowedErrors_.rbegin(), allowedErrors_.rend(), part);
  if (last != allowedErrors_.rend()) allowedErrors_.erase(std::next(last).base());
}

bool Driver::HasLogged(std::string_view part) const {
  return std::ranges::any_of(log_, [part](const std::string& line) { return line.find(part) != std::string::npos; });
}

void Driver::ThrowLoggedErrors_() {
  if (!unexpectedErrors_.empty()) throw DriverError("the game logged an error:" + std::exchange(unexpectedErrors_, {}));
}

void Driver::Frame() {
  // A call that a server step let through is cut before the game can read its answer, too.
  KillIfDue_(0);
  app_->Step();
  if (options_.DrawsEachFrame) app_->BuildDrawList();
  seconds_ += App::kFrameTime;
  for (const auto& service : services_) service->AfterFrame();
  ThrowLoggedErrors_();
  KillIfDue_(1);
}

Driver::FrameCost Driver::MeasuredFrame() {
  const auto start = std::chrono::steady_clock::now();
  const double startOnProcessor = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
  app_->Step();
  const std::size_t drawCalls = app_->BuildDrawList().Batches().size();
  const FrameCost cost{.Seconds = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - startOnProcessor,
                       .WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                       .DrawCalls = drawCalls};
  seconds_ += App::kFrameTime;
  for (const auto& service : services_) service->AfterFrame();
  ThrowLoggedErrors_();
  return cost;
}

void Driver::Wait(double seconds) {
  for (int frames = RoundToInt(seconds / App::kFrameTime); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& isDone, double seconds) {
  for (const double deadline = seconds_ + seconds; !isDone(); Frame()) {
    if (seconds_ >= deadline) return false;
  }
  return true;
}

Object& Driver::WaitFor(std::string_view target, double seconds) {
  if (!WaitUntil([target] { return !FindWidgets(target).empty(); }, seconds)) {
    throw DriverError(fmt::format("{} did not appear within {} s", target, seconds));
  }
  return *FindWidgets(target).front();
}

void Driver::WaitUntilGone(std::string_view target, double seconds) {
  if (!WaitUntil([target] { return FindWidgets(target).empty(); }, seconds)) {
    throw DriverError(fmt::format("{} is still there after {} s", target, seconds));
  }
}

Vec2 Driver::WaitUntilTappable_(std::string_view target) {
  Aim aim;
  double reachableFor = 0;
  const auto isReady = [&] {
    const std::optional<Vec2> before = std::exchange(aim, AimAt(target)).Point;
    if (!aim.Point || !before) return false;
    reachableFor += App::kFrameTime;
    return (*aim.Point - *before).Length() < kRestingDrift || reachableFor > kLongestSettling;
  };
  if (!WaitUntil(isReady) && !aim.Point) throw DriverError(aim.Obstacle);
  return *aim.Point;
}

void Driver::Hold(std::string_view target, double seconds) { PressAt(WaitUntilTappable_(target), seconds); }

void Driver::Touch(TouchPhase phase, Vec2 position) {
  if (phase == TouchPhase::Began) {
    for (const auto& service : services_) service->BeforePress();
  }
  Input::Current().Push(TouchEvent{phase, app_->GetWorld().GetStage().ToScreen(position)});
  Frame();
}

void Driver::PressAt(Vec2 position, double seconds) {
  Touch(TouchPhase::Began, position);
  Wait(seconds);
  Touch(TouchPhase::Ended, position);
  // What the tap has asked for a frame later, such as a view loaded by key, is there for the next step.
  Frame();
}

void Driver::Swipe(Vec2 from, Vec2 to, double seconds, double restSeconds) {
  const int frames = std::max(2, RoundToInt(seconds / App::kFrameTime));
  Touch(TouchPhase::Began, from);
  for (int frame = 1; frame <= frames; ++frame) Touch(TouchPhase::Moved, Lerp(from, to, Fraction(frame, frames)));
  Wait(restSeconds);
  Touch(TouchPhase::Ended, to);
}

void Driver::Type(const std::string& text) {
  if (!Input::Current().Focus()) throw DriverError("no text field has the focus: tap one first");
  Input::Current().Push(TextEvent{text});
  Frame();
}

void Driver::PressKey(Key key, bool withControl) {
  for (const bool isDown : {true, false}) {
    Input::Current().Push(KeyEvent{key, isDown, withControl});
    Frame();
  }
}

std::string Driver::SavePicture(const std::string& name) {
  const fs::path path = fs::path(options_.ShotsDir) / (name + ".png");
  fs::create_directories(path.parent_path());
  SavePng(app_->Capture(), path.string());
  return path.string();
}

std::string Driver::Shot(const std::string& name) {
  Frame();
  const std::string path = SavePicture(name);
  const std::vector<std::string> texts = TextsShown(options_.DataDir);
  // A name that a script shoots again, as each language in turn, keeps the texts of each time.
  const int times = ++shotsTaken_[name];
  const std::string textsName = times == 1 ? name + ".txt" : fmt::format("{}.{}.txt", name, times);
  WriteLines(fs::path(options_.ShotsDir) / textsName, texts);
  const std::vector<std::string> blemishes = FindBlemishes();
  if (!blemishes.empty()) throw DriverError(fmt::format("{} shows:\n    {}", path, fmt::join(blemishes, "\n    ")));
  if (!options_.ShotsAtUtcDir.empty()) {
    const fs::path atUtc = fs::path(options_.ShotsAtUtcDir) / textsName;
    if (!fs::exists(atUtc))
      throw DriverError(fmt::format("the run with the phone at UTC took no shot {}", atUtc.string()));
    std::vector<std::string> apart;
    for (const std::string& target : shownInPhonesZone_) {
      for (const Object* widget : FindWidgets(target)) apart.push_back(widget->Path());
    }
    const std::vector<std::string> otherwise = ReadOtherwise(ReadLines(atUtc), texts, apart);
    if (!otherwise.empty())
      throw DriverError(fmt::format(
          "{} reads otherwise than with the phone at UTC, in {}:\n    {}\n  a time that the game shows in the server's "
          "zone reads alike in every zone; what rightly shows the phone's zone is read by a `phone utc expect` step",
          path, atUtc.string(), fmt::join(otherwise, "\n    ")));
  }
  if (!options_.FilledLabelsFile.empty()) {
    std::ofstream file(options_.FilledLabelsFile, std::ios::app);
    for (const std::string& line : FilledLabels()) file << line << '\n';
  }
  return path;
}

}  // namespace zandrel
