// The chest kinds that the odds list leaves out of a rank's plain chests, from a shipped table.
#pragma once

#include <string>
#include <vector>

#include "net/protocols/common/chest_name.h"

namespace zandrel {

// Chest kinds whose plain chests the list leaves out.
class ChestProbabilityBlockListTable {
 public:
  void Load(const std::string& filePath);
  bool IsBlocked(ChestName chestType) const;

 private:
  std::vector<ChestName> blockedChestTypes_;
};

}  // namespace zandrel
