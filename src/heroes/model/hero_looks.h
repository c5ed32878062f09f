// The pictures and colours of heroes, rarities, countries and skills. The content build paints the pictures.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/sprites/sprite.h"
#include "framework/files/csv_table.h"
#include "framework/records/record.h"
#include "heroes/model/hero_ids.h"

namespace zandrel {

struct HeroArtistSetting {
  int HeroId = 0;
  int SkinId = 0;
  RECORD(HeroId, SkinId)
};

// A head icon is square and fills its edges: show it with mode "cover" behind a frame.
class HeroArtistSettingTable : public DefineTable<HeroArtistSetting> {
 public:
  Sprite GetHeroHeadIcon(int heroId, int skinId) const;
  Sprite GetUnknownAvatar() const;
};

// The same head as a disc, for round frames.
Sprite RoundHeadIcon(const Sprite& headIcon);

struct HeroRaritySetting {
  Sprite ArenaHintIcon;
  Sprite FrameIcon;
  Sprite BattleFrameIcon;
  Sprite CloneFrameIcon;
  Sprite TransStateFrameIcon;
  Sprite CloneTransStateFrameIcon;
  Sprite NotOwnedIcon;
};

// Frames are 150×200, and hollow.
class HeroRaritySettingTable {
 public:
  HeroRaritySetting GetHeroRaritySetting(HeroRarity rarity) const;

  Sprite GetHeroArenaHintIcon(HeroRarity rarity) const { return GetHeroRaritySetting(rarity).ArenaHintIcon; }
  Sprite GetHeroFrameRarityIcon(HeroRarity rarity) const { return GetHeroRaritySetting(rarity).FrameIcon; }
};

struct HeroSkillIconSetting {
  int IconID = 0;
  std::string SkillIcon;
};

class HeroSkillIconSettingTable : public DefineTable<HeroSkillIconSetting, &HeroSkillIconSetting::IconID> {
 public:
  void Load(const std::string& filePath);

  Sprite GetIconByIconId(int iconId) const;  // No picture for an unknown id.
};

struct HeroCountryColorSetting {
  static Color GetColor(HeroCountry country);
};

struct HeroRarityColorSetting {
  static Color GetColor(HeroRarity rarity);
};

// The colour of what the next level brings.
struct HeroUpgradeColorSetting {
  static Color GetUpgradeColor();
  static Color GetDisabledUpgradeColor();
  static std::string GetUpgradeColorString();                    // "#RRGGBBAA"
  static std::string WithUpgradeColor(const std::string& text);  // As markup.
};

}  // namespace zandrel
