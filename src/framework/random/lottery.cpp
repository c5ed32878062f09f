/*
 * Draws indices at random by weight. NaturalProbLotContainer treats each draw alike, while
 * LotContainer compares its counts with the percentages and leaves out entries that have run
 * ahead. That balance depends on the counts: LotContainer::Draw picks an index and AddCount
 * records it. LotTable::Draw does both, on the container that SetCurrentIndex selected.
 */
#include "framework/random/lottery.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/legacy/serial_value_sets.h"
#include "framework/random/random.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr double kTotalCountLimit = 1'000'000'000;
// Sums of decimal fractions in float seldom hit 1 exactly.
constexpr float kPercentageSumTolerance = 1e-6f;
constexpr float kLeastSparedShare = 0.25f;

}  // namespace

void NaturalProbLotContainer::SetProbabilitySettings(const std::vector<int>& weights) {
  // Summed in 64 bits, so that large weights don't overflow. Weights 1, 1 and 2 become 0.25, 0.25
  // and 0.5; if the sum is 0, every probability is 0.
  const auto total = static_cast<float>(std::accumulate(weights.begin(), weights.end(), int64_t{0}));
  probabilitySettings_.clear();
  for (const int weight : weights) probabilitySettings_.push_back(total != 0 ? static_cast<float>(weight) / total : 0);
}

int NaturalProbLotContainer::Draw() const { return IndexAt(Random::Value()); }

int NaturalProbLotContainer::IndexAt(float roll) const {
  if (probabilitySettings_.empty()) {
    LogError(
        "NaturalProbLotContainer's setting is null. Please confirm whether set probabilitySettings before the "
        "lottery.");
    return 0;
  }
  const int last = Count(probabilitySettings_) - 1;
  float sum = 0;
  // With 0.25, 0.25 and 0.5, a roll of 0.3 passes the sum 0.25 and stops at 0.5, index 1. The last
  // entry isn't compared, so a sum that rounding leaves short of 1 still gives an index.
  for (int index = 0; index < last; ++index) {
    sum += At(probabilitySettings_, index);
    if (sum >= roll) return index;
  }
  return last;
}

void LotContainer::SetPercentage(const std::vector<float>& percentageList) {
  lots_.clear();
  totalPercentage_ = 0;
  indexOfMaxPercentage_ = 0;
  float largest = 0;
  float smallest = 0;  // Of the entries that can be drawn at all.
  for (const float percentage : percentageList) {
    // Strictly greater, so the first of several equal entries counts as the largest.
    if (percentage > largest) {
      largest = percentage;
      indexOfMaxPercentage_ = Count(lots_);
    }
    if (percentage > 0 && (smallest == 0 || percentage < smallest)) smallest = percentage;
    totalPercentage_ += percentage;
    lots_.push_back({percentage});
  }
  // The number of draws in one round of the largest entry: 0.5 and 0.125 give 4. Without a
  // positive entry it is 0.
  excludeComparatorCountMax_ = smallest > 0 ? largest / smallest : 0;
  RollExcludeComparator_();
}

void LotContainer::SetSuspended(int index, bool suspended) { At(lots_, index).Suspended = suspended; }

int LotContainer::Draw() {
  double totalCount = 0;
  for (const Lot& lot : lots_) totalCount += lot.Count;
  // The counts restart before an int could overflow by single draws. totalCount keeps its old
  // value, but the shares worked out from it are now 0.
  if (totalCount >= kTotalCountLimit) ClearAllCounts();

  const std::vector<int> candidates = FindCandidates_(totalCount);
  // With every entry suspended, at zero or ahead of its share, the largest one stands in.
  if (candidates.empty()) return indexOfMaxPercentage_;
  float whole = 0;
  for (const int index : candidates) whole += GetPercentage(index);
  // Rolled over the candidates' own sum, which needn't be 1: if 0.5 and 0.125 remain, the roll
  // runs up to 0.625, and 0.55 draws the second.
  const float roll = Random::Range(0.f, whole);
  float sum = 0;
  for (const int index : candidates) {
    sum += GetPercentage(index);
    if (roll <= sum) return index;
  }
  return candidates.back();
}

std::vector<int> LotContainer::FindCandidates_(double totalCount) const {
  std::vector<int> candidates;
  for (int index = 0; index < Count(lots_); ++index) {
    const Lot& lot = At(lots_, index);
    if (lot.Percentage == 0 || lot.Suspended) continue;
    // After 3 of 10 draws an entry of 0.25 has a share of 0.3 and sits out; a tolerance of 0.1
    // would keep it in.
    const bool isOverdrawn = totalCount > 0 && static_cast<float>(lot.Count / totalCount) - tolerance_ > lot.Percentage;
    const bool isSpared = index == indexOfMaxPercentage_ && excludeComparatorCount_ < excludeComparator_;
    if (!isOverdrawn || isSpared) candidates.push_back(index);
  }
  return candidates;
}

void LotContainer::AddCount(int index, int amount) {
  At(lots_, index).Count += amount;
  // Only calls for the largest entry advance the counter, each by one whatever the amount. With a
  // maximum of 4, the fourth call starts a new round.
  if (index != indexOfMaxPercentage_ || static_cast<float>(++excludeComparatorCount_) < excludeComparatorCountMax_)
    return;
  excludeComparatorCount_ = 0;
  RollExcludeComparator_();
}

void LotContainer::RollExcludeComparator_() {
  const float ratio = excludeComparatorCountMax_;
  // A ratio of 4 rolls between 1 and 4, so at least a quarter of that round is spared.
  excludeComparator_ = ToInt(Random::Range(std::trunc(ratio * kLeastSparedShare), ratio));
}

void LotContainer::SetCount(int index, int count) { At(lots_, index).Count = count; }
int LotContainer::GetCount(int index) const { return At(lots_, index).Count; }

std::vector<int> LotContainer::GetAllCounts() const {
  std::vector<int> counts;
  for (const Lot& lot : lots_) counts.push_back(lot.Count);
  return counts;
}

void LotContainer::ClearAllCounts() {
  for (Lot& lot : lots_) lot.Count = 0;
}

float LotContainer::GetPercentage(int index) const { return At(lots_, index).Percentage; }
int LotContainer::GetTotalNumberOfLots() const { return Count(lots_); }
bool LotContainer::CheckPercentageSum() const { return std::abs(1 - totalPercentage_) < kPercentageSumTolerance; }

void LotTable::LoadTable(const SerialValueSetTable& stageTable) {
  lotContainers_.clear();
  for (int stage = 0; stage < stageTable.Count(); ++stage) {
    const SerialValueSet* set = stageTable.GetValueSet(stage);
    // Stages are asked for as 0, 1, 2 and so on. A gap ends the load here, with the stages before
    // it already in place.
    if (!set) throw std::invalid_argument(Format("the table has no row {0}", stage));
    lotContainers_.emplace_back(set->Values);
  }
}

void LotTable::SetCurrentIndex(int index) {
  if (index < 0) throw std::invalid_argument("index can't less than 0");
  if (index >= Count()) throw std::invalid_argument(Format("index can't more than table count({0})", Count()));
  currentIndex_ = index;
}

int LotTable::Draw() {
  LotContainer& container = At(lotContainers_, currentIndex_);
  const int id = container.Draw();
  // Counted at once, so that the next draw already takes this one into account.
  container.AddCount(id, 1);
  return id;
}

}  // namespace zandrel
