// A developer's check of mastery sets against the shipped talent table. Its verdicts go to the log as warnings.
#pragma once

#include <string>

#include "boosts/model/mastery_tables.h"

namespace zandrel {

class MasteryChecker {
 public:
  MasteryChecker();

  static std::string GetDefaultListPath();

  void CheckSingle(const std::string& masterySet) const;
  // The sets are the first column of a CSV file. Throws if it is missing or empty.
  void CheckList(const std::string& filePath) const;

 private:
  bool IsCorrect_(const std::string& masterySet) const;

  MasteryDefineTable table_;
};

}  // namespace zandrel
