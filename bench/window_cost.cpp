// What the game costs the processor in a real window: `zandrel` itself, in a virtual display (Xvfb, whose only graphics
// driver draws on the processor), played by mouse (xdotool) and measured from /proc, every thread of the process and
// of its graphics library included. Where the window tools aren't installed (`scripts/setup --window-tools`), each
// benchmark says so and is skipped. Where the game draws on the processor, the screen's decorations come to rest when
// it is left alone: a place that then stands still is measured twice, while they move (the mouse nudged every second,
// as a player's hand on it would) and once they have come to rest, which its budget is for.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include "bench/outcome.h"
#include "bench/returning_player.h"
#include "engine/base/checked.h"

namespace zandrel {
namespace {

const double kMeasuredSeconds = FullOrShort(10, 2);
// The game's decorations rest five seconds after the last input and take a second to settle.
constexpr double kUntilRested = 8;
constexpr double kNudgeSeconds = 1;
constexpr double kStillBudgetCores = 0.05;
constexpr double kMovingBudgetCores = 1;

struct Shape {
  const char* Name;
  int Width;
  int Height;
};
constexpr Shape kShapes[] = {{"stage", 720, 1280}, {"tall", 720, 1600}, {"wide", 1600, 900}};

// The place to be measured, set up on the server and reached by steps of the driver's: `tap TARGET`, which the window
// gets as a click, `wait SECONDS` or `wait TARGET SECONDS`, for which it waits that many seconds, and `server ...`.
struct Place {
  const char* Name;
  // Whether it stands still once its decorations rest. Otherwise something goes on moving (a countdown, a replay,
  // comments in flight), and the budget is for its cost with the decorations moving.
  bool StandsStill;
  // `server` steps, run once the player has been in the lobby, before the game starts.
  std::vector<std::string> Server;
  std::vector<std::string> Steps;

  double BudgetCores() const { return StandsStill ? kStillBudgetCores : kMovingBudgetCores; }
};

// A returning player's start opens the welcome rewards again.
const std::vector<std::string> kIntoLobby{"wait lobby_hero 5", "wait 2", "tap login_awards/close", "wait 2"};
const std::vector<std::string> kArrangingBattle{"battle search 0", "battle calm", "battle rounds 2",
                                                "battle deck player 10011 10012 10013 30042 30032 10014",
                                                "battle deck opponent 10021 10022 10013 10011 10012 10014"};

std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// As the scene frames benchmark plays them: the lobby, the arranging of a round, the busiest replay, the store, the
// guild's page of a member, and the live-stream event with a hundred viewers' comments in flight.
const Place kLobby{"lobby", true, {}, kIntoLobby};
const Place kArranging{"arranging", false, kArrangingBattle,
                       Joined(kIntoLobby, {"tap lobby/battle", "wait finish/incomplete 8"})};
const Place kReplay{
    "replay", false,
    Joined(kArrangingBattle,
           {"battle life player 2000", "battle mana opponent 12", "battle hero-buff opponent 5 BuffCurse 2",
            "battle row-buff player 0 Burn 0.5", "battle row-buff player 0 PokerSumEnhance 2",
            "battle row-buff opponent 1 Barrier 1", "battle row-buff player 2 DecAtk 0.8", "battle rows win lose draw",
            "battle effect player 0 AddRowRelayAtk 1.5", "battle effect player 0 CloneHeroToSelfDeck 2",
            "battle effect player 0 TeamAtkToSelfHP 0.1", "battle effect opponent 0 NextRowSwapHand 1",
            "battle effect player 1 NextRowPokerSumEnhance 4"}),
    Joined(kIntoLobby,
           {"tap lobby/battle", "wait finish/incomplete 12", "tap hand_hero[0]/touch", "wait 2",
            "tap row_hero[0]/place", "wait 2", "tap hand_hero[1]/touch", "wait 2", "tap row_hero[1]/place", "wait 2",
            "tap hand_hero[2]/touch", "wait 2", "tap row_hero[2]/place", "wait 2", "tap finish/ready", "wait 2"})};
const Place kStore{"store", true, {}, Joined(kIntoLobby, {"tap @LobbyMenuStore", "wait 4"})};
const Place kGuild{"guild",
                   true,
                   {"trophies 300", "guild many Chatters 40", "guild join player Chatters"},
                   Joined(kIntoLobby, {"tap @LobbyMenuGuild", "wait 4"})};
// The only event on the lobby's carousel, so that it stands on its page.
const Place kLive{
    "live",
    false,
    {"event-button live icon-live GamePage ToAILiveStreaming 86400", "event-button harvest end",
     "event-button festival end", "event-button store end", "event-button pass end", "event-button tiered-top-up end",
     "event-button lucky-wheel end", "event-button bet-wheel end", "event-button box-lottery end",
     "event-button poking end", "event-button event-store end", "live start 0 3600"},
    Joined(kIntoLobby,
           {"tap event_buttons/page", "wait 4", "tap tutorial/close", "wait 6", "server live crowd 100", "wait 3"})};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool IsInstalled(const std::string& program) {
  std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string folder; std::getline(path, folder, ':');) {
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Runs a program to its end; answers what it printed, or throws if it failed.
std::string Output(std::vector<std::string> words, const std::vector<std::string>& environment = {}) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const pid_t process = Spawn(words, environment, &actions);
  const bool spawned = process > 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe[0], buffer, sizeof(buffer))) > 0;)
    out.append(buffer, static_cast<std::size_t>(got));
  close(pipe[0]);
  int status = 1;
  if (!spawned || waitpid(process, &status, 0) != process || status != 0) {
    throw std::runtime_error(words[0] + " failed:\n" + out);
  }
  return out;
}

// An X server of its own, with a screen that holds each shape.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
    const std::string fd = std::to_string(pipe[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    process_ = Spawn({"Xvfb", "-displayfd", fd, "-screen", "0", "1700x1700x24", "-nolisten", "tcp"}, {}, &actions);
    const bool spawned = process_ > 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    char number[16] = {};
    const ssize_t got = spawned ? read(pipe[0], number, sizeof(number) - 1) : 0;
    close(pipe[0]);
    if (got <= 0) throw std::runtime_error("Xvfb did not start");
    name_ = ":" + std::to_string(std::stoi(number));
  }
  ~VirtualDisplay() {
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
  }

  const std::string& Name() const { return name_; }

 private:
  pid_t process_ = 0;
  std::string name_;
};

// Where to click for each tap of `place` in a window of that shape, in its pixels from the top left: the driver plays
// the same steps on the same server script, and its `tree` gives each widget's box on the stage.
std::vector<Vec2> Aims(const Place& place, const Shape& shape, const std::string& folder) {
  const std::string script = folder + "/aims.drive";
  std::size_t taps = 0;
  {
    std::ofstream out(script);
    out << "include " << JourneyPath("parts/reach-lobby.drive") << '\n';
    for (const std::string& line : place.Server) out << "server " << line << '\n';
    out << "restart\n";
    for (const std::string& step : place.Steps) {
      if (step.starts_with("tap ")) {
        // Once what moves in has come to rest.
        out << "wait 3\ntree " << step.substr(4) << '\n';
        ++taps;
      }
      out << step << '\n';
    }
  }
  const std::string out = Output({ContentFolder() + "/../bin/zandrel-drive", "--data-dir", folder + "/aims", "--screen",
                                  std::to_string(shape.Width) + "x" + std::to_string(shape.Height), script});
  // Each tree starts with its widget, unindented: "battle [button]  190,752 340x116", from the stage's top left.
  const std::regex root(R"(^\S.*  (-?\d+),(-?\d+) (\d+)x(\d+)$)");
  const float scale = std::min(shape.Width / kStageSize.x, shape.Height / kStageSize.y);
  const Vec2 middle{shape.Width / 2.f, shape.Height / 2.f};
  std::vector<Vec2> aims;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (!std::regex_match(line, match, root)) continue;
    const Vec2 centre{std::stof(match[1]) + std::stof(match[3]) / 2, std::stof(match[2]) + std::stof(match[4]) / 2};
    aims.push_back(middle + (centre - kStageSize / 2) * scale);
  }
  if (aims.size() != taps) throw std::runtime_error("the driver found not every widget:\n" + out);
  return aims;
}

// The processor time of a process, every thread of it, and of those of its threads whose names start with `prefix`.
struct ProcessorTime {
  double Seconds = 0;
  double PrefixSeconds = 0;
  int PrefixThreads = 0;
};

ProcessorTime ReadProcessorTime(pid_t process, const std::string& prefix) {
  const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
  const auto seconds = [&](const std::string& statFile) {
    std::ifstream in(statFile);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The fields after the name, which is in parentheses and may hold spaces; utime and stime are the 12th and 13th.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double total = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) total += i >= 12 ? std::stod(field) * tick : 0;
    return total;
  };
  const std::string folder = "/proc/" + std::to_string(process);
  ProcessorTime time{.Seconds = seconds(folder + "/stat")};
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator(folder + "/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (!name.starts_with(prefix)) continue;
    ++time.PrefixThreads;
    time.PrefixSeconds += seconds(task.path() / "stat");
  }
  return time;
}

// The line of the game's log that says what draws its window, "Drawing with ..." or "Drawing on the processor: ...".
// The game writes it once it has chosen its renderer, after its window has opened, so it is waited for.
std::string DrawingLine(const std::string& log) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      if (const std::size_t at = line.find("Drawing "); at != std::string::npos) return line.substr(at);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < giveUp);
  throw std::runtime_error("the game did not say what draws its window");
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// A command of the server's script, `server NAME WORDS...` without its first word.
void RunServerCommand(ReturningPlayer& player, const std::string& line) {
  std::vector<std::string> words = Words(line);
  const std::string name = words.at(0);
  words.erase(words.begin());
  player.RunServerCommand(name, words);
}

// The whole process's share of a core over the measured seconds, and that of the graphics library's threads.
struct Cost {
  double Cores = 0;
  double LibraryCores = 0;
  int LibraryThreads = 0;
};

// Measures `game` for kMeasuredSeconds, calling `meanwhile` every kNudgeSeconds.
Cost Measure(pid_t game, const std::function<void()>& meanwhile) {
  const ProcessorTime before = ReadProcessorTime(game, "llvmpipe");
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= RoundToInt(kMeasuredSeconds / kNudgeSeconds); ++i) {
    if (meanwhile) meanwhile();
    std::this_thread::sleep_until(start + std::chrono::duration<double>(i * kNudgeSeconds));
  }
  const ProcessorTime after = ReadProcessorTime(game, "llvmpipe");
  return {.Cores = (after.Seconds - before.Seconds) / kMeasuredSeconds,
          .LibraryCores = (after.PrefixSeconds - before.PrefixSeconds) / kMeasuredSeconds,
          .LibraryThreads = after.PrefixThreads};
}

// `renderer` empty: the one that the game chooses; else the SDL render driver that it is made to take.
void WindowCost(benchmark::State& state, const Place& place, const Shape& shape, const std::string& renderer) {
  for (const char* tool : {"Xvfb", "xdotool", "import"}) {
    if (!IsInstalled(tool)) {
      return SkipBench(state, std::string(tool) + " is not installed (scripts/setup --window-tools)");
    }
  }
  for (auto _ : state) {
    ReturningPlayer player;
    std::vector<Vec2> aims;
    try {
      for (const std::string& line : place.Server) RunServerCommand(player, line);
      aims = Aims(place, shape, DataFolder());
    } catch (const std::exception& error) {
      return FailBench(state, error.what());
    }
    const VirtualDisplay display;
    std::vector<std::string> environment{"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"};
    if (!renderer.empty()) environment.push_back("SDL_RENDER_DRIVER=" + renderer);
    // The game says what draws its window in its log.
    const std::string log = DataFolder() + "/game.log";
    posix_spawn_file_actions_t toLog;
    posix_spawn_file_actions_init(&toLog);
    posix_spawn_file_actions_addopen(&toLog, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t game = player.Start("zandrel", {"--verbose"}, environment, &toLog);
    posix_spawn_file_actions_destroy(&toLog);
    if (game == 0) return FailBench(state, "zandrel did not start");
    const std::vector<std::string> onDisplay{"DISPLAY=" + display.Name()};
    try {
      const std::string window =
          Words(Output({"xdotool", "search", "--sync", "--pid", std::to_string(game)}, onDisplay)).at(0);
      // Logged once the window has opened.
      const std::string drawnBy = DrawingLine(log);
      // In the screen's corner, wholly on it.
      Output({"xdotool", "windowmove", "--sync", window, "0", "0", "windowsize", "--sync", window,
              std::to_string(shape.Width), std::to_string(shape.Height)},
             onDisplay);
      const auto moveTo = [&](Vec2 aim) {
        return std::vector<std::string>{"xdotool",
                                        "mousemove",
                                        "--window",
                                        window,
                                        std::to_string(RoundToInt(aim.x)),
                                        std::to_string(RoundToInt(aim.y))};
      };
      std::size_t aim = 0;
      for (const std::string& step : place.Steps) {
        const std::vector<std::string> words = Words(step);
        if (words[0] == "wait") {
          Sleep(std::stod(words.back()));
        } else if (words[0] == "server") {
          RunServerCommand(player, step.substr(step.find(' ') + 1));
        } else {
          std::vector<std::string> click = moveTo(aims.at(aim));
          click.insert(click.end(), {"sleep", "0.2", "click", "1"});
          Output(click, onDisplay);
          ++aim;
        }
      }
      // A pixel to and fro where the last click was, which wakes the decorations as any input does.
      const Vec2 rest = aims.empty() ? Vec2{shape.Width / 2.f, shape.Height / 2.f} : aims.back();
      int nudges = 0;
      const Cost moving = Measure(game, [&] {
        Output(moveTo(rest + Vec2{static_cast<float>(++nudges % 2), 0}), onDisplay);
      });
      Cost still;
      if (place.StandsStill) {
        Sleep(kUntilRested);
        still = Measure(game, nullptr);
      }
      const std::string pictures = ContentFolder() + "/../window-shots";
      std::filesystem::create_directories(pictures);
      const std::string picture =
          pictures + "/" + place.Name + "-" + shape.Name + (renderer.empty() ? "" : "-" + renderer) + ".png";
      Output({"import", "-window", window, picture}, onDisplay);
      if (waitpid(game, nullptr, WNOHANG) != 0) throw std::runtime_error("the game ended before it was measured");
      kill(game, SIGTERM);
      waitpid(game, nullptr, 0);

      const Cost& budgeted = place.StandsStill ? still : moving;
      state.counters["cores"] = budgeted.Cores;
      state.counters["graphics_library_cores"] = budgeted.LibraryCores;
      state.counters["moving_cores"] = moving.Cores;
      std::printf(
          "%s in a %s window (%dx%d), \"%s\", over %.0f s: decorations moving, %.3f cores (%.3f in %d "
          "llvmpipe threads)",
          place.Name, shape.Name, shape.Width, shape.Height, drawnBy.c_str(), kMeasuredSeconds, moving.Cores,
          moving.LibraryCores, moving.LibraryThreads);
      if (place.StandsStill) {
        std::printf("; %.0f s later, at rest, %.3f cores (%.3f in llvmpipe threads)", kUntilRested, still.Cores,
                    still.LibraryCores);
      }
      std::printf("; the window as it was: %s\n", picture.c_str());
      if (budgeted.Cores > place.BudgetCores()) {
        OverBudget(state, place.StandsStill ? "at rest" : "moving", budgeted.Cores, place.BudgetCores(), "cores");
      }
    } catch (const std::exception& error) {
      kill(game, SIGTERM);
      waitpid(game, nullptr, 0);
      FailBench(state, error.what());
    }
  }
}

// Each place in each shape with the renderer that the game chooses, and once more with the accelerated one that SDL
// offers: under Xvfb, llvmpipe, which the game declines, as it draws on the processor too. A case takes half a minute
// of waiting in real time, so the short form measures each place once, taking the shapes and then the renderers in
// turn, so that each of them is run.
const bool kRegistered = [] {
  const Place* const places[] = {&kLobby, &kArranging, &kReplay, &kStore, &kGuild, &kLive};
  const std::string renderers[] = {"", "opengl"};
  for (std::size_t placeIndex = 0; placeIndex < std::size(places); ++placeIndex) {
    const Place* place = places[placeIndex];
    for (std::size_t shapeIndex = 0; shapeIndex < std::size(kShapes); ++shapeIndex) {
      const Shape& shape = kShapes[shapeIndex];
      for (std::size_t rendererIndex = 0; rendererIndex < std::size(renderers); ++rendererIndex) {
        const bool isInShortForm = shapeIndex == placeIndex % std::size(kShapes) &&
                                   rendererIndex == placeIndex / std::size(kShapes) % std::size(renderers);
        if (IsShortBench() && !isInShortForm) continue;
        const std::string& renderer = renderers[rendererIndex];
        const std::string name =
            std::string("Window/") + place->Name + "/" + shape.Name + (renderer.empty() ? "" : "/" + renderer);
        RegisterBench(name, [=](benchmark::State& state) { WindowCost(state, *place, shape, renderer); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace zandrel
