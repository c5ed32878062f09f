// The game's own cost of a frame, before the graphics card is called, where a player spends the most time: the lobby,
// the arranging of a round, and the busiest replay that the local server can script. Each place is reached by taps, as
// a journey reaches it, with a draw list built after each frame as a window does; then every frame is timed, its step
// and the draw list that a window would upload, on the processor. The slowest frame on the wall is printed as well: on
// a busy machine it mostly shows how long the other programs held the processor.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/outcome.h"
#include "driver/driver.h"
#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "driver/screen.h"
#include "engine/app/app.h"
#include "engine/base/checked.h"
#include "engine/render/damage.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

constexpr double kPercentile99Budget = 0.002;
// Of fewer frames, the 99th percentile is the slowest, which has a budget of its own, and the one frame in which a
// panel opens and first draws its pictures would stand for it.
constexpr std::size_t kFramesForPercentile99 = 100;
constexpr double kSlowestBudget = 0.016;
constexpr std::size_t kMostDrawCalls = 30;
constexpr int kFrames = 600;

// The short form draws every tenth frame on the processor, a figure only reported, as a window's share of a core.
int DrawnEvery() { return FullOrShort(1, 10); }

double ThreadProcessorSeconds() {
  timespec spent{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

// What a window without a graphics card adds to each frame: the boxes that changed, drawn again on the processor.
// Reported beside the budgets, not held to one: at 60 frames a second, its mean in milliseconds times 0.06 is the
// share of a core that the drawing takes.
class ProcessorDrawing {
 public:
  void Frame() {
    if (seen_++ % DrawnEvery() != 0) return;
    const DrawList& list = App::Current().BuildDrawList();
    const Vec2 size = App::Current().GetWorld().GetStage().ScreenSize();
    const int width = ToInt(size.x);
    const int height = ToInt(size.y);
    const double start = ThreadProcessorSeconds();
    const std::vector<PixelBox>& boxes = renderer_.Update(list, width, height);
    seconds_ += ThreadProcessorSeconds() - start;
    for (const PixelBox& box : boxes) pixels_ += static_cast<double>(box.Area());
    wholePixels_ += static_cast<double>(width) * height;
    drawn_ += boxes.empty() ? 0 : 1;
    ++frames_;
  }

  void Report(benchmark::State& state, const char* place) const {
    if (frames_ == 0) return;
    const double meanMs = seconds_ / frames_ * 1000;
    state.counters["drawing_mean_ms"] = meanMs;
    state.counters["drawn_share"] = pixels_ / wholePixels_;
    std::printf("%s, drawn on the processor: mean %.3f ms a frame, %.0f%% of the frames drawn, %.0f%% of the pixels\n",
                place, meanMs, drawn_ * 100.0 / frames_, pixels_ * 100 / wholePixels_);
  }

 private:
  SoftwareRenderer renderer_;
  double seconds_ = 0;
  double pixels_ = 0;
  double wholePixels_ = 0;
  int drawn_ = 0;
  int frames_ = 0;
  int seen_ = 0;
};

class FrameCosts {
 public:
  void Add(const Driver::FrameCost& cost) {
    drawing_.Frame();
    seconds_.push_back(cost.Seconds);
    slowestOnTheWall_ = std::max(slowestOnTheWall_, cost.WallSeconds);
    mostDrawCalls_ = std::max(mostDrawCalls_, cost.DrawCalls);
  }

  // Reports the figures, and fails the benchmark where one is over its budget.
  void Report(benchmark::State& state, const char* place, std::size_t mostDrawCalls = kMostDrawCalls) {
    if (seconds_.empty()) return FailBench(state, "no frame was measured");
    if (mostDrawCalls_ == 0) return FailBench(state, "no frame drew anything");
    drawing_.Report(state, place);
    std::ranges::sort(seconds_);
    const double p99 = seconds_[seconds_.size() * 99 / 100];
    const double slowest = seconds_.back();
    double total = 0;
    for (const double seconds : seconds_) total += seconds;
    const bool hasPercentile99 = seconds_.size() >= kFramesForPercentile99;
    state.counters["frames"] = static_cast<double>(seconds_.size());
    state.counters["mean_ms"] = total / static_cast<double>(seconds_.size()) * 1000;
    if (hasPercentile99) state.counters["p99_ms"] = p99 * 1000;
    state.counters["max_ms"] = slowest * 1000;
    state.counters["wall_max_ms"] = slowestOnTheWall_ * 1000;
    state.counters["draw_calls"] = static_cast<double>(mostDrawCalls_);
    // Printed as well, since a failed benchmark shows no counters.
    char percentile99[32] = "";
    if (hasPercentile99) std::snprintf(percentile99, sizeof(percentile99), ", p99 %.3f ms", p99 * 1000);
    std::printf("%s: %zu frames, mean %.3f ms%s, slowest %.3f ms (%.3f ms on the wall), at most %zu draw calls\n",
                place, seconds_.size(), total / static_cast<double>(seconds_.size()) * 1000, percentile99,
                slowest * 1000, slowestOnTheWall_ * 1000, mostDrawCalls_);
    // The draw calls are the same on any machine, so they fail in either form.
    if (mostDrawCalls_ > mostDrawCalls) return FailBench(state, std::to_string(mostDrawCalls_) + " draw calls");
    if (hasPercentile99 && p99 > kPercentile99Budget) {
      OverBudget(state, "p99", p99 * 1000, kPercentile99Budget * 1000, "ms");
    }
    if (slowest > kSlowestBudget) OverBudget(state, "the slowest", slowest * 1000, kSlowestBudget * 1000, "ms");
  }

 private:
  ProcessorDrawing drawing_;
  std::vector<double> seconds_;
  double slowestOnTheWall_ = 0;
  std::size_t mostDrawCalls_ = 0;
};

// Times `frames` frames, in either form: the draw calls fail in either, and a screen fills the atlas's pages only as it
// plays on, as the store's pictures and glyphs did in its 360 frames where a tenth of them showed 5 draw calls of 35.
void MeasureFrames(Driver& driver, FrameCosts& costs, int frames) {
  for (int frame = 0; frame < frames; ++frame) costs.Add(driver.MeasuredFrame());
}

// Times frames until `isDone`, in either form; throws if that takes longer than `mostFrames`.
void MeasureFramesUntil(Driver& driver, FrameCosts& costs, int mostFrames, const std::function<bool()>& isDone,
                        const char* end) {
  for (int frame = 0; !isDone(); ++frame) {
    if (frame == mostFrames) throw std::runtime_error(std::string("never reached ") + end);
    costs.Add(driver.MeasuredFrame());
  }
}

void Run(benchmark::State& state, const char* place, const std::string& setUp,
         const std::function<void(Driver&, FrameCosts&)>& measure, std::size_t mostDrawCalls = kMostDrawCalls) {
  for (auto _ : state) {
    FrameCosts costs;
    {
      Driver driver({.DrawsEachFrame = true});
      driver.Run(setUp, JourneyPath("bench.drive"));
      measure(driver, costs);
    }
    costs.Report(state, place, mostDrawCalls);
  }
}

// Ten seconds in the lobby with its hero, particles and countdowns, and a swipe to each side page and back.
void LobbyFrames(benchmark::State& state) {
  Run(state, "lobby", "include parts/reach-lobby.drive\n", [](Driver& driver, FrameCosts& costs) {
    MeasureFrames(driver, costs, kFrames);
    for (const char* direction : {"left", "right", "right", "left"}) {
      driver.RunStep(std::string("swipe ") + direction);
      MeasureFrames(driver, costs, 60);
    }
  });
}
ZANDREL_BENCHMARK(LobbyFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// A season pass of 100 levels, from the tap that opens it, then swiped through. Its claimable rewards twinkle, and
// each list row's glows and sparkles are batches of their own. The road's length is the account's, whose cached
// defines then need asking for again; and its hundredth level must be there at its end.
void SeasonPassFrames(benchmark::State& state) {
  constexpr std::size_t kPanelDrawCalls = 45;
  const std::string setUp =
      "include parts/reach-lobby.drive\nserver season-road 80 20\nserver state old-defines\nrestart\n"
      "include parts/settle-in-lobby.drive\n";
  Run(
      state, "season pass", setUp,
      [](Driver& driver, FrameCosts& costs) {
        driver.RunStep("tap season_pass");
        MeasureFrames(driver, costs, 120);
        for (int swipe = 0; swipe < 6; ++swipe) {
          driver.RunStep("swipe 360 900 up 700 0.2");
          MeasureFrames(driver, costs, 30);
        }
        driver.RunStep("until level_100 swipe 360 900 up 700 0.2");
        driver.RunStep("expect level_100/number \"100\"");
      },
      kPanelDrawCalls);
}
ZANDREL_BENCHMARK(SeasonPassFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The global board of 100 players, from the tap on its tab, then swiped to its end and back.
void RankingBoardFrames(benchmark::State& state) {
  Run(state, "ranking board", "include parts/reach-lobby.drive\ntap @LobbyRanking\nwait personal_board/own_row\n",
      [](Driver& driver, FrameCosts& costs) {
        driver.RunStep("tap @RankingGlobalTab");
        MeasureFrames(driver, costs, 60);
        for (const char* direction : {"up", "up", "up", "up", "down", "down"}) {
          driver.RunStep(std::string("swipe 360 1000 ") + direction + " 600 0.2");
          MeasureFrames(driver, costs, 30);
        }
      });
}
ZANDREL_BENCHMARK(RankingBoardFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The country event's four-country board of 500 players, from the tap on its tab, then swiped down it and back.
void CountryBoardFrames(benchmark::State& state) {
  const std::string setUp =
      "include parts/reach-lobby.drive\nserver country crowd 125\nserver country top 500\nserver country join Zeus\n"
      "tap lobby_button\nwait global_board/self_row\ntap tabs/tab[1]\n";
  Run(state, "country board", setUp, [](Driver& driver, FrameCosts& costs) {
    driver.RunStep("tap tabs/tab[0]");
    MeasureFrames(driver, costs, 60);
    for (const char* direction : {"up", "up", "up", "up", "up", "up", "down", "down"}) {
      driver.RunStep(std::string("swipe 360 1000 ") + direction + " 600 0.2");
      MeasureFrames(driver, costs, 30);
    }
  });
}
ZANDREL_BENCHMARK(CountryBoardFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The friend list of 50 friends, from the tap that opens it, then swiped to its end and back. Its rows are recycled.
void FriendListFrames(benchmark::State& state) {
  const std::string setUp =
      "include parts/reach-lobby.drive\nserver friend many 50\ntap @CommunityFriend\ntap friends/tabs/tab[1]\n"
      "wait friends/friend_card[3]\n";
  Run(state, "friend list", setUp, [](Driver& driver, FrameCosts& costs) {
    MeasureFrames(driver, costs, 60);
    for (const char* direction : {"up", "up", "up", "up", "down", "down"}) {
      driver.RunStep(std::string("swipe 360 1000 ") + direction + " 600 0.2");
      MeasureFrames(driver, costs, 30);
    }
  });
}
ZANDREL_BENCHMARK(FriendListFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// A full guild's detail panel of 50 members, found by its name, from the tap that opens it, then swiped to its end
// and back.
void GuildPanelFrames(benchmark::State& state) {
  const std::string setUp =
      "include parts/reach-lobby.drive\nserver trophies 300\nserver guild many \"Full House\" 50\nrestart\n"
      "include parts/settle-in-lobby.drive\nswipe 360 700 left\nwait keyword\ntap keyword\ntype \"Full\"\ntap search\n"
      "wait card[0]\n";
  Run(state, "guild panel", setUp, [](Driver& driver, FrameCosts& costs) {
    driver.RunStep("tap card[0]");
    MeasureFrames(driver, costs, 60);
    for (const char* direction : {"up", "up", "up", "down"}) {
      driver.RunStep(std::string("swipe 360 1000 ") + direction + " 600 0.2");
      MeasureFrames(driver, costs, 30);
    }
  });
}
ZANDREL_BENCHMARK(GuildPanelFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// A guild of 40 speakers whose room holds 200 messages: the frame in which the first poll builds every row, then the
// room opened and swiped to its top and back.
void GuildChatFrames(benchmark::State& state) {
  const std::string setUp =
      "include parts/reach-lobby.drive\nserver trophies 300\nserver guild many \"Chatters\" 40\n"
      "server guild join player \"Chatters\"\nserver guild chatter \"Chatters\" 200\nrestart\n"
      "include parts/settle-in-lobby.drive\n";
  Run(state, "guild chat", setUp, [](Driver& driver, FrameCosts& costs) {
    driver.RunStep("swipe 360 700 left");
    MeasureFrames(driver, costs, 60);
    driver.RunStep("tap chat_room");
    MeasureFrames(driver, costs, 30);
    for (const char* direction : {"down", "down", "down", "up"}) {
      driver.RunStep(std::string("swipe 360 600 ") + direction + " 600 0.2");
      MeasureFrames(driver, costs, 30);
    }
  });
}
ZANDREL_BENCHMARK(GuildChatFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The live-stream event on air: a hundred viewers' comments in flight at once while the host's words are typed.
void LiveEventFrames(benchmark::State& state) {
  const std::string setUp =
      "server event-button live icon-live GamePage ToAILiveStreaming 86400\ninclude parts/reach-lobby.drive\n"
      "server live start 0 3600\nserver clock 60s\nwait event_buttons/page\ntap event_buttons/previous\nwait 1\n"
      "tap event_buttons/page\nwait tutorial/tip[3]\ntap tutorial/close\nwait character_response/content 60\n"
      "server live crowd 100\nwait 6\n";
  Run(state, "live event", setUp, [](Driver& driver, FrameCosts& costs) { MeasureFrames(driver, costs, kFrames); });
}
ZANDREL_BENCHMARK(LiveEventFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The store, from the tap on the lower bar that opens it, while its sections load and fill, then swiped down its
// whole length and back.
void StoreFrames(benchmark::State& state) {
  const std::string setUp = "include parts/reach-lobby.drive\nserver balance Diamond 400\nwait @LobbyMenuStore\n";
  Run(state, "store", setUp, [](Driver& driver, FrameCosts& costs) {
    driver.RunStep("tap @LobbyMenuStore");
    MeasureFrames(driver, costs, 120);
    for (const char* direction : {"up", "up", "up", "up", "up", "down", "down", "down"}) {
      driver.RunStep(std::string("swipe 360 1000 ") + direction + " 600 0.2");
      MeasureFrames(driver, costs, 30);
    }
  });
}
ZANDREL_BENCHMARK(StoreFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// The store's free goods of the day bought with the answer unheard, the server doing it a minute late: the frames of a
// page change to the lobby, which reads again what the lobby and the bars observe, then of the 15 seconds in the lobby
// over which every read that the purchase names is read again. The calls of each are counted: the store and the bag,
// out of sight, are read and built again only as they come into sight.
void UnsureWriteFrames(benchmark::State& state) {
  const std::string setUp =
      "include parts/reach-lobby.drive\ntap @LobbyMenuStore\nwait season_pass\n"
      "reveal daily_specials/slot[0]/free_card\ntap daily_specials/slot[0]/free_card\nwait purchase_dialog/buy\n"
      "server late PurchaseDailyStoreGoods 60\ntap purchase_dialog/buy\nwait connection_failed 20\n"
      "tap connection_failed/confirm\nwait no connection_failed\nwait 1\n";
  Run(state, "unsure write", setUp, [&state](Driver& driver, FrameCosts& costs) {
    const std::vector<std::string>& calls = driver.Service<LockstepServer>().RequestedPaths();
    // Each frame's calls are printed as well, so that a re-read's own can be told from the lobby's timers.
    const auto measure = [&](const char* step, int frames, const char* counter) {
      const std::size_t before = calls.size();
      driver.RunStep(step);
      for (int frame = 1; frame <= frames; ++frame) {
        const std::size_t sent = calls.size();
        costs.Add(driver.MeasuredFrame());
        if (calls.size() > sent)
          std::printf("unsure write, %s, frame %d: %zu calls\n", counter, frame, calls.size() - sent);
      }
      state.counters[counter] = static_cast<double>(calls.size() - before);
      std::printf("unsure write, %s: %zu calls\n", counter, calls.size() - before);
    };
    measure("tap @LobbyMenuLobby", 180, "page_change_calls");
    measure("wait 0.1", 900, "full_re_read_calls");
  });
}
ZANDREL_BENCHMARK(UnsureWriteFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// A guild war's area map in the war, from the tap that opens it: its cue, then the map with its five strongholds.
void GuildWarMapFrames(benchmark::State& state) {
  const std::string setUp =
      "server state guild-war-member\ninclude parts/reach-lobby.drive\nserver clock 1d\ntap @LobbyMenuGuild\n"
      "wait @GuildWarMode\n";
  Run(state, "guild war map", setUp, [](Driver& driver, FrameCosts& costs) {
    driver.RunStep("tap @GuildWarMode");
    MeasureFrames(driver, costs, 120);
    driver.RunStep("tap cue_war/close");
    MeasureFrames(driver, costs, kFrames);
  });
}
ZANDREL_BENCHMARK(GuildWarMapFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr std::string_view kBattle = R"(include parts/reach-lobby.drive
server battle search 0
server battle calm
server battle rounds 2
server battle deck player 10011 10012 10013 30042 30032 10014
server battle deck opponent 10021 10022 10013 10011 10012 10014
tap lobby/battle
wait finish/incomplete 60
)";

// Ten seconds of the countdown with the cards dealt, then heroes placed one by one.
void ArrangingFrames(benchmark::State& state) {
  Run(state, "arranging", std::string(kBattle), [](Driver& driver, FrameCosts& costs) {
    MeasureFrames(driver, costs, kFrames);
    for (int row = 0; row < 3; ++row) {
      driver.RunStep("tap hand_hero[" + std::to_string(row) + "]/touch");
      MeasureFrames(driver, costs, 30);
      driver.RunStep("tap row_hero[" + std::to_string(row) + "]/place");
      MeasureFrames(driver, costs, 30);
    }
  });
}
ZANDREL_BENCHMARK(ArrangingFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

// A round in which every row strikes, with curses, auras, burning, relays and clones, timed from Finish to the next
// round's cards.
void ReplayFrames(benchmark::State& state) {
  const std::string setUp = std::string(kBattle) + R"(server battle life player 2000
server battle mana opponent 12
server battle hero-buff opponent 5 BuffCurse 2
server battle row-buff player 0 Burn 0.5
server battle row-buff player 0 PokerSumEnhance 2
server battle row-buff opponent 1 Barrier 1
server battle row-buff player 2 DecAtk 0.8
server battle rows win lose draw
server battle effect player 0 AddRowRelayAtk 1.5
server battle effect player 0 CloneHeroToSelfDeck 2
server battle effect player 0 TeamAtkToSelfHP 0.1
server battle effect opponent 0 NextRowSwapHand 1
server battle effect player 1 NextRowPokerSumEnhance 4
tap hand_hero[0]/touch
tap row_hero[0]/place
tap hand_hero[1]/touch
tap row_hero[1]/place
tap hand_hero[2]/touch
tap row_hero[2]/place
tap finish/ready
)";
  Run(state, "replay", setUp, [](Driver& driver, FrameCosts& costs) {
    driver.WaitUntilGone("finish");
    MeasureFramesUntil(
        driver, costs, 60 * 90, [] { return !FindWidgets("finish/incomplete").empty(); }, "the next round's cards");
  });
}
ZANDREL_BENCHMARK(ReplayFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
