/*
 * Loads the experience needed for each level and turns a level and its experience into the text
 * and fill of a bar.
 */
#include "lobby/model/player_levels.h"

#include <algorithm>

#include "app/model/account_info.h"

namespace zandrel {

void PlayerLvlInformationTable::Load() { DefineTable::Load(ShippedDataPath("Hero/LevelDefine.csv")); }

int PlayerLvlInformationTable::GetExpNeededByLevel(int level) const {
  const PlayerLvlInformationData* row = FindOrLog(level, "{0}Not found LevelInformation", LogLevelEnum::Fatal);
  // The fallback to the last row relies on the table having at least one row.
  return (row ? *row : Last_()).ExpNeeded;
}

bool PlayerInfoParser::IsMaxLevel() const { return account_->PlayerLv >= levels_->MaxLevel(); }

ExpData PlayerInfoParser::GetPlayerExpData() const { return GetPlayerExpDataByExp(account_->PlayerLv, account_->Exp); }

ExpData PlayerInfoParser::GetPlayerExpDataByExp(int level, int exp) const {
  const int needed = levels_->GetExpNeededByLevel(level);
  if (IsMaxLevel()) return {"Max", 1};
  // With 40 of 100 this gives "40/100" and 0.4. The divisor is at least 1, so a row that needs 0
  // doesn't divide by zero.
  return {Format("{0}/{1}", exp, needed), static_cast<float>(exp) / static_cast<float>(std::max(needed, 1))};
}

}  // namespace zandrel
