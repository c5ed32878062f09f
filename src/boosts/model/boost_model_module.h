// Binds the tables, models and lookups of arcanes, mastery and runes, and loads the tables. The scene must also carry
// `DeckModule` and `AccountDataModule`.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneDefineTable;
class ArcaneSettingTable;
class MasteryDefineTable;
class RuneDefineTable;

void BoostModelModule(Kernel& kernel);

// Loads in the current language, and throws if a table is damaged.
class BoostTablesLoader {
 public:
  void Load();
  void LoadArcanes();
  void LoadMastery();
  void LoadRunes();

 private:
  Inject<ArcaneDefineTable> arcanes_;
  Inject<ArcaneSettingTable> arcaneIcons_;
  Inject<MasteryDefineTable> mastery_;
  Inject<RuneDefineTable> runes_;
};

}  // namespace zandrel
