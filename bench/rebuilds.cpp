// What a page costs to build again where the player stands, as a purchase, a reward or a tap asks for: the store's tab,
// the rotating-stock store's grid of thirty goods and the Skin tab's page of thirty. Each place is reached by taps, as
// a journey reaches it; then the page is built again twenty times, a frame after each so that the old widgets go, and
// each build is timed on the processor. Every one must fit in a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/cooling_store_observer.h"
#include "bench/outcome.h"
#include "driver/driver.h"
#include "driver/journeys.h"
#include "driver/screen.h"
#include "scenes/scene_services.h"
#include "skins/model/skin_store.h"
#include "skins/store/skin_store_facade.h"
#include "store/cooling/cooling_store_presenters.h"
#include "store/page/store_refresh_observer.h"
#include "tests/support/processor_time.h"
#include "tests/support/thirty_goods.h"

namespace zandrel {
namespace {

// What a build must show: `Count` widgets that `Target` names, or at least one where `Count` is 0.
struct Goods {
  const char* Target;
  std::size_t Count = 0;
};

constexpr double kBudgetSeconds = 0.016;
const int kBuilds = FullOrShort(20, 3);

// Plays `setUp`, then `prepare`, and times `build`; fails where a build showed other than its goods, or where the
// slowest build is over a frame.
void Measure(benchmark::State& state, const char* page, const std::string& setUp,
             const std::function<void(Driver&)>& prepare, const std::function<void()>& build, Goods goods) {
  std::vector<double> seconds;
  for (auto _ : state) {
    Driver driver;
    driver.Run(setUp, JourneyPath("bench.drive"));
    prepare(driver);
    driver.Run("wait 1");
    for (int each = 0; each < kBuilds; ++each) {
      const double start = ProcessorMilliseconds();
      build();
      seconds.push_back((ProcessorMilliseconds() - start) / 1000);
      const std::size_t shown = FindWidgets(goods.Target, Sight::AlsoScrolledAway).size();
      if (goods.Count == 0 ? shown == 0 : shown != goods.Count) {
        return FailBench(state, "the build showed " + std::to_string(shown) + " of " + goods.Target);
      }
      driver.Frame();
    }
  }
  if (seconds.empty()) return FailBench(state, "no build was measured");
  std::ranges::sort(seconds);
  const double median = seconds[seconds.size() / 2];
  const double slowest = seconds.back();
  state.counters["builds"] = static_cast<double>(seconds.size());
  state.counters["median_ms"] = median * 1000;
  state.counters["max_ms"] = slowest * 1000;
  // Printed as well, since a failed benchmark shows no counters.
  std::printf("%s: %zu builds, median %.3f ms, slowest %.3f ms on the processor\n", page, seconds.size(), median * 1000,
              slowest * 1000);
  if (slowest > kBudgetSeconds) OverBudget(state, "the slowest", slowest * 1000, kBudgetSeconds * 1000, "ms");
}

// The store's first tab, with every section filled.
void StoreTabRebuild(benchmark::State& state) {
  Measure(
      state, "store tab", "include parts/reach-lobby.drive\ntap @LobbyMenuStore\nwait season_pass\n", [](Driver&) {},
      [] { Get<StoreRefreshObserver>().RefreshStorePage(); }, {"store_page/goods_card"});
}
ZANDREL_BENCHMARK(StoreTabRebuild)->Iterations(1)->Unit(benchmark::kMillisecond);

// The event's rotating-stock store, reopened after a purchase, with thirty goods: credits and heroes in turn.
void CoolingStoreRebuild(benchmark::State& state) {
  const auto prepare = [](Driver& driver) {
    Get<CoolingStoreObserver>().OpenCoolingStore(CoolingStoreType::Event);
    driver.Run("wait cooling_store/goods/cooling_store_goods[0]");
    Get<CoolingStoreDefineProtocolModel>().SetPackage(CoolingStoreType::Event, ThirtyCoolingGoods(10));
  };
  Measure(state, "rotating-stock store", "include parts/reach-lobby.drive\n", prepare,
          [] { Get<CoolingStorePresenter>().OpenPanel(CoolingStoreType::Event, false); },
          {"cooling_store/goods/cooling_store_goods", 30});
}
ZANDREL_BENCHMARK(CoolingStoreRebuild)->Iterations(1)->Unit(benchmark::kMillisecond);

// The Skin tab's card skins, three sections of ten goods, scrolled to the last.
void SkinStoreRebuild(benchmark::State& state) {
  const std::string setUp =
      "include parts/reach-lobby.drive\ntap @LobbyMenuStore\nwait season_pass\ntap store_tags/@StoreTagsSkin\n"
      "tap skin_store/skin_kinds/tab[1]\nwait skin_store/section[0]/goods[0]\n";
  const auto prepare = [](Driver& driver) {
    Get<GetSkinStoreDefineProtocolModel>().RecordDefines(ThirtyCardSkins(99));
    Get<SkinStoreFacade>().OpenStore();
    driver.Run("reveal skin_store/section[2]/goods[9]");
  };
  Measure(state, "skin store", setUp, prepare, [] { Get<SkinStoreFacade>().OpenStore(); },
          {"skin_store/section/goods", 30});
}
ZANDREL_BENCHMARK(SkinStoreRebuild)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
