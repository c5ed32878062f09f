/*
 * Keeps the first column of a table as a list of chest kinds and looks a kind up in it; before a
 * load nothing is blocked.
 */
#include "store/model/chest_block_list.h"

#include <algorithm>

#include "framework/files/csv_table.h"

namespace zandrel {

void ChestProbabilityBlockListTable::Load(const std::string& filePath) {
  // Emptied first, so a second load replaces the list instead of adding to it.
  blockedChestTypes_.clear();
  CsvTableLoader::ParseFile(
      filePath, [this](const CsvRow& row) { blockedChestTypes_.push_back(ParseEnum<ChestName>(row.Text(0))); });
}

bool ChestProbabilityBlockListTable::IsBlocked(ChestName chestType) const {
  return std::ranges::find(blockedChestTypes_, chestType) != blockedChestTypes_.end();
}

}  // namespace zandrel
