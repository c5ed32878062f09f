// Binds the heroes' tables, models and lookups, and loads the tables. The scene must also bind `AccountInfo`.
#pragma once

#include "framework/inject/inject.h"

namespace zandrel {

class HeroAbilityTable;
class HeroArtistSettingTable;
class HeroInformationTable;
class HeroLevelUpInformationTable;
class HeroRandomDisplayTable;
class HeroSkillIconSettingTable;
class HeroSkinLinesTable;
class LocalizationHeroSkillEffectDescriptionTable;

void HeroModelModule(Kernel& kernel);

class HeroTablesLoader {
 public:
  // Every table, in the current language. Throws if one is damaged.
  void Load();

 private:
  Inject<HeroAbilityTable> abilities_;
  Inject<HeroInformationTable> information_;
  Inject<HeroLevelUpInformationTable> levelUps_;
  Inject<HeroRandomDisplayTable> randomDisplay_;
  Inject<LocalizationHeroSkillEffectDescriptionTable> keywords_;
  Inject<HeroSkinLinesTable> skinLines_;
  Inject<HeroArtistSettingTable> looks_;
  Inject<HeroSkillIconSettingTable> skillIcons_;
};

}  // namespace zandrel
