// Weighted draws: a plain one, and one that keeps its results close to the given percentages over many draws.
#pragma once

#include <vector>

namespace zandrel {

class SerialValueSetTable;

class NaturalProbLotContainer {
 public:
  void SetProbabilitySettings(std::vector<float> probabilities) { probabilitySettings_ = std::move(probabilities); }
  void SetProbabilitySettings(const std::vector<int>& weights);

  int Draw() const;
  int IndexAt(float roll) const;  // What a roll from 0 to 1 draws; the last index if the sum never reaches it.

 private:
  std::vector<float> probabilitySettings_;
};

// An entry that has been drawn more often than its percentage sits out until its share has fallen back. The largest
// entry is spared for a random number of its draws, so that the results don't fall into a pattern.
class LotContainer {
 public:
  explicit LotContainer(const std::vector<float>& percentageList) { SetPercentage(percentageList); }

  void SetPercentage(const std::vector<float>& percentageList);  // Also clears the counts.
  void SetTolerance(float tolerance) { tolerance_ = tolerance; }
  void SetSuspended(int index, bool suspended);

  int Draw();  // Doesn't count the draw: AddCount does.

  void AddCount(int index, int amount);
  void SetCount(int index, int count);
  int GetCount(int index) const;
  std::vector<int> GetAllCounts() const;
  void ClearAllCounts();

  float GetPercentage(int index) const;
  int GetTotalNumberOfLots() const;
  bool CheckPercentageSum() const;

 private:
  struct Lot {
    float Percentage = 0;
    int Count = 0;
    bool Suspended = false;
  };

  std::vector<int> FindCandidates_(double totalCount) const;
  void RollExcludeComparator_();

  std::vector<Lot> lots_;
  float totalPercentage_ = 0;
  int indexOfMaxPercentage_ = 0;
  int excludeComparator_ = 0;            // For how many of its draws the largest entry is spared,
  int excludeComparatorCount_ = 0;       // how many it has had,
  float excludeComparatorCountMax_ = 0;  // and after how many the first number is rolled anew.
  float tolerance_ = 0;
};

// A lottery for each stage.
class LotTable {
 public:
  void LoadTable(const SerialValueSetTable& stageTable);
  void SetCurrentIndex(int index);
  int Draw();  // Counts the draw.
  int Count() const { return static_cast<int>(lotContainers_.size()); }

 private:
  std::vector<LotContainer> lotContainers_;
  int currentIndex_ = 0;
};

}  // namespace zandrel
