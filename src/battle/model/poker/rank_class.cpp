/*
 * Holds the attack factors of each class of hand by row, read from a file as texts, and picks the
 * text key for a class's name.
 */
#include "battle/model/poker/rank_class.h"

#include "framework/files/csv_table.h"
#include "framework/localization/localization.h"

namespace zandrel {

void PokerRankClassAdditionTable::Load() { Load(ShippedDataPath(kFileName)); }

void PokerRankClassAdditionTable::Load(const std::string& filePath) {
  CsvTableLoader::ParseFile(filePath, [this](const CsvRow& row) {
    // The first column is the class, the next three its factors from the first row to the last. A
    // class listed twice keeps its later line.
    AddData(row.Get<RankClass>(0), {row.Text(1), row.Text(2), row.Text(3)});
  });
}

void PokerRankClassAdditionTable::AddData(RankClass rankClass, std::array<std::string, kRowCount> additions) {
  data_[rankClass] = std::move(additions);
}

std::string PokerRankClassAdditionTable::GetAddition(RowType row, RankClass rankClass) const {
  // A value outside the enum counts as having no addition, unlike a real class that the file
  // lacks.
  if (!IsDefined(rankClass)) return std::string(kNoAddition);
  const auto found = data_.find(rankClass);
  return found == data_.end() ? std::string() : At(found->second, row);
}

bool PokerRankClassParser::CheckIsGreatClass(RowType row, RankClass rankClass) const {
  // Compares texts, not numbers, so a factor written as 1.0 would count as great.
  return GetAddition(row, rankClass) != PokerRankClassAdditionTable::kNoAddition;
}

std::string PokerRankClassParser::GetRankClassName(RowType row, RankClass rankClass) const {
  // The class's enum name is its text key, except for these two pairs of row and class, which have
  // names of their own.
  if (row == RowType::FirstRow && rankClass == RankClass::ThreeOfAKind)
    return texts_->GetTextByKey("ThreeOfAKindInRow0");
  if (row == RowType::SecondRow && rankClass == RankClass::FullHouse) return texts_->GetTextByKey("FullHouseInRow1");
  return texts_->GetTextByKey(EnumName(rankClass));
}

}  // namespace zandrel
