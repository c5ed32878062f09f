// The experience that each of the player's levels takes, and how a bar shows it.
#pragma once

#include <string>

#include "framework/files/csv_table.h"
#include "framework/inject/inject.h"
#include "framework/records/record.h"

namespace zandrel {

class AccountInfo;

struct PlayerLvlInformationData {
  int Level = 0;
  int ExpNeeded = 0;  // to leave the level
  RECORD(Level, ExpNeeded)
};

class PlayerLvlInformationTable : public DefineTable<PlayerLvlInformationData, &PlayerLvlInformationData::Level> {
 public:
  static constexpr bool kAutoBind = true;

  void Load();
  // An unknown level is logged, and takes as much as the last.
  int GetExpNeededByLevel(int level) const;
  int MaxLevel() const { return Last_().Level; }

 private:
  const PlayerLvlInformationData& Last_() const { return At(Rows(), Count(Rows()) - 1); }
};

struct ExpData {
  std::string Description;  // "40/100", or "Max"
  float Progress = 0;
};

class PlayerInfoParser {
 public:
  static constexpr bool kAutoBind = true;

  bool IsMaxLevel() const;
  ExpData GetPlayerExpData() const;
  // "Max" goes by the account's level, whatever `level` is.
  ExpData GetPlayerExpDataByExp(int level, int exp) const;

 private:
  Inject<AccountInfo> account_;
  Inject<PlayerLvlInformationTable> levels_;
};

}  // namespace zandrel
