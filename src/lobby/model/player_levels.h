// The experience that each of the player's levels takes.
#pragma once

#include "framework/files/csv_table.h"
#include "framework/records/record.h"

namespace zandrel {

struct PlayerLvlInformation {
  int Level = 0;
  int ExpNeeded = 0;  // To leave this level.
  RECORD(Level, ExpNeeded)
};

class PlayerLvlInformationTable : public DefineTable<PlayerLvlInformation, &PlayerLvlInformation::Level> {
 public:
  // An unknown level is logged and counts as the last.
  int GetExpNeededByLevel(int level) const {
    const PlayerLvlInformation* row = FindOrLog(level, "{0}Not found LevelInformation", LogLevelEnum::Fatal);
    return (row ? *row : Last_()).ExpNeeded;
  }
  int MaxLevel() const { return Last_().Level; }

 private:
  const PlayerLvlInformation& Last_() const { return At(Rows(), Count(Rows()) - 1); }
};

}  // namespace zandrel
