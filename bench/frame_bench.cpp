// The cost of a busy frame before the graphics card is called: 2,000 objects, 300 of them labels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <new>
#include <string>

#include "bench/outcome.h"
#include "engine/app/app.h"
#include "engine/assets/templates.h"
#include "engine/render/draw_list.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"

namespace {
thread_local std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace zandrel {
namespace {

constexpr int kCards = 100;
constexpr int kColumns = 10;
constexpr std::size_t kMostDrawCalls = 20;
constexpr double kBudgetSeconds = 0.001;
constexpr int kWarmUpFrames = 10;

// Twenty objects: three labels, three boxes, ten images and four plain panels.
constexpr std::string_view kCard = R"(
<Box style="panel" size="70 124" anchor="top-left">
  <Image sprite="icon/crown:gold" top="4" size="48"/>
  <Panel top="52" height="12" layout="row"><Repeat count="5"><Image sprite="ui/star" size="12"/></Repeat></Panel>
  <Panel top="64" height="12" layout="row"><Repeat count="4"><Image sprite="common/coin" size="12"/></Repeat></Panel>
  <Panel bottom="24" height="20">
    <Box fill="true" radius="8" color="well"/>
    <Box fill="2" radius="6" paint="green"/>
    <Text style="small" text="2,160"/>
  </Panel>
  <Panel bottom="0" height="24"><Text style="small" text="Grukk"/></Panel>
  <Text style="small" top="0" height="24" text="Lv 12"/>
</Box>)";

// `state.range(0)` cards of the hundred move in every frame.
void Frame(benchmark::State& state) {
  App app;
  Object& canvas = Object::Create("canvas");
  canvas.Add<Canvas>();
  for (int i = 0; i < kCards; ++i) {
    InstantiateXml(kCard, &canvas).Rect().SetAnchoredPosition({i % kColumns * 72.0f, i / kColumns * -128.0f});
  }
  app.Step();
  const DrawList& list = app.BuildDrawList();

  float sway = 1.5f;
  const auto frame = [&] {
    for (int i = 0; i < state.range(0); ++i) {
      RectTransform& card = canvas.Children()[i * kCards / state.range(0)]->Rect();
      card.SetAnchoredPosition(card.AnchoredPosition() + Vec2{sway, 0});
    }
    sway = -sway;
    app.Step();
    app.BuildDrawList();
  };
  // The first frames after loading fill caches; the budget is for the frames of a game that is running.
  for (int i = 0; i < kWarmUpFrames; ++i) frame();

  std::size_t allocated = 0;
  const std::clock_t start = std::clock();
  for (auto _ : state) {
    const std::size_t before = allocations;
    frame();
    allocated += allocations - before;
  }
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
  state.counters["quads"] = static_cast<double>(list.Vertices().size() / 4);
  state.counters["allocations"] = static_cast<double>(allocated);
  const double secondsEach = seconds / static_cast<double>(state.iterations());
  // The draw calls and the allocations are the same on any machine, so they fail in either form.
  if (list.Batches().empty()) return FailBench(state, "nothing was drawn");
  if (list.Batches().size() > kMostDrawCalls) return FailBench(state, "too many draw calls");
  if (state.range(0) == 0 && allocated > 0) return FailBench(state, "an unchanged frame allocated");
  if (secondsEach > kBudgetSeconds) OverBudget(state, "a frame", secondsEach * 1000, kBudgetSeconds * 1000, "ms");
}
ZANDREL_BENCHMARK(Frame)
    ->ArgName("moving_percent")
    ->Arg(0)
    ->Arg(10)
    ->MinTime(FullOrShort(0.5, 0.05))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
