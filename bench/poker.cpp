// The hand evaluator over every five-card hand, the enumeration of those hands, and the search for an arrangement.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "app/model/poker/poker_card.h"
#include "bench/outcome.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

constexpr int kFiveCardHands = 2598960;
constexpr int kDeals = 1000;

// Times `work`, which does `items` things, and fails the benchmark if one takes longer than `budget`.
void Measure(benchmark::State& state, int items, std::chrono::nanoseconds budget, auto work) {
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) work();
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  const auto each = elapsed / (state.iterations() * items);
  state.counters["ns_each"] = each.count();
  if (each > budget)
    OverBudget(state, "each", each.count(), std::chrono::duration<double, std::nano>(budget).count(), "ns");
}

// The evaluator alone, over every five-card hand laid out beforehand; their enumeration is timed apart, below.
void PokerEvaluate(benchmark::State& state) {
  std::vector<CardMask> hands;
  hands.reserve(kFiveCardHands);
  ForEachHand(kWholePack, 5, [&](CardMask hand) { hands.push_back(hand); });
  if (Count(hands) != kFiveCardHands) return FailBench(state, std::to_string(hands.size()) + " hands laid out");
  Measure(state, kFiveCardHands, 7ns, [&] {
    uint64_t total = 0;
    for (const CardMask hand : hands) total += EvaluateHand(hand);
    benchmark::DoNotOptimize(total);
  });
}
ZANDREL_BENCHMARK(PokerEvaluate)->Iterations(FullOrShort(30, 1))->Unit(benchmark::kMillisecond);

void PokerEnumerate(benchmark::State& state) {
  Measure(state, kFiveCardHands, 7ns, [] {
    uint64_t total = 0;
    ForEachHand(kWholePack, 5, [&](CardMask hand) { total += hand; });
    benchmark::DoNotOptimize(total);
  });
}
ZANDREL_BENCHMARK(PokerEnumerate)->Iterations(FullOrShort(30, 1))->Unit(benchmark::kMillisecond);

void SearchDeck(benchmark::State& state) {
  std::vector<PokerCard> pack = PokerCardTool::MaskToCards(kWholePack);
  std::vector<std::vector<PokerCard>> deals;
  for (std::mt19937 random; Count(deals) < kDeals;) {
    std::ranges::shuffle(pack, random);
    deals.emplace_back(pack.begin(), pack.begin() + kDeckCardCount);
  }
  Measure(state, kDeals, 50us, [&] {
    for (const auto& cards : deals) benchmark::DoNotOptimize(PokerDeckSearcher::SearchDeck(cards, SearchBy::HighValue));
  });
}
ZANDREL_BENCHMARK(SearchDeck)->Iterations(FullOrShort(20, 1))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
