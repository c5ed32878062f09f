/*
 * Loads the shipped mastery table once, on construction, and checks sets against it, either one
 * given as text or a whole CSV list. Both ways end in `IsCorrect_`, which parses the text and
 * tests the result against the table.
 */
#include "tools/mastery_checker.h"

#include "boosts/model/mastery_set.h"

namespace zandrel {

MasteryChecker::MasteryChecker() { table_.LoadDefine(ShippedDataPath("Mastery")); }

std::string MasteryChecker::GetDefaultListPath() {
  return ShippedDataPath("Mastery/NeedCheckMastery/NeedCheckMastery.csv");
}

void MasteryChecker::CheckSingle(const std::string& masterySet) const {
  Log(LogLevelEnum::Warn,
      " SingleMastery :  " + masterySet + (IsCorrect_(masterySet) ? "  Is correct : " : "  Is Not correct : "));
}

void MasteryChecker::CheckList(const std::string& filePath) const {
  int position = 0;
  bool isAllCorrect = true;
  CsvTableLoader::ParseFile(filePath, [&](const CsvRow& row) {
    // Counts the rows that the loader hands over, from 1, right or wrong.
    ++position;
    if (IsCorrect_(row.Text(0))) return;
    // The run goes on after a wrong set, so one pass logs them all; the closing line appears just
    // when there was none.
    isAllCorrect = false;
    Log(LogLevelEnum::Warn, Format("Line {0} mastery :  {1}  Is Not correct : ", position, row.Text(0)));
  });
  if (isAllCorrect) Log(LogLevelEnum::Warn, "All Mastery Is Correct !");
}

bool MasteryChecker::IsCorrect_(const std::string& masterySet) const {
  return IsValidMasterySet(ParseMasterySet(masterySet), table_);
}

}  // namespace zandrel
