/*
 * Turns ids and enum values into sprites and theme colours. Most sprite keys are built from a
 * folder and a name, while skill icons take theirs from a loaded table. A head icon or rarity that
 * is not found is logged as fatal and answered with the unknown avatar or a blank setting; a
 * colour that is not found is logged too and becomes red. An unknown skill icon gives an empty
 * sprite.
 */
#include "heroes/model/hero_looks.h"

#include "engine/assets/fields.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr Color kMissingColor{1, 0, 0, 1};

std::string ColorString(Color color) {
  // Channels run from 0 to 1, and alpha comes last: {1, 0.2, 0, 1} becomes "#FF3300FF".
  const auto byte = [](float channel) { return RoundToInt(channel * 255); };
  return Format("#{0:X2}{1:X2}{2:X2}{3:X2}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

template <class Enum>
Color ThemeColorOf(Enum value, const std::vector<std::string_view>& names, std::string_view notFound) {
  // The enum's value is the index into `names`, so each list passed in must keep the order of its
  // enum. A new enum value needs a name at the matching place, or it ends in the fatal log.
  if (HasIndex(names, value)) return ThemeColor(At(names, value));
  Log(LogLevelEnum::Fatal, notFound);
  return kMissingColor;
}

}  // namespace

Sprite HeroArtistSettingTable::GetHeroHeadIcon(int heroId, int skinId) const {
  // The rows only prove that the pair exists; the key is made from the ids, so hero 12 with skin 3
  // gives "heroes/head/12_3".
  for (const HeroArtistSetting& look : Rows()) {
    if (look.HeroId == heroId && look.SkinId == skinId) return Sprite(Format("heroes/head/{0}_{1}", heroId, skinId));
  }
  Log(LogLevelEnum::Fatal, Format("Not found HeroArtistSetting icon, heroId: {0}, skinID: {1}", heroId, skinId));
  return GetUnknownAvatar();
}

Sprite HeroArtistSettingTable::GetUnknownAvatar() const { return Sprite("heroes/head/unknown"); }

Sprite RoundHeadIcon(const Sprite& headIcon) {
  // Only the folder changes: "heroes/head/12_3" becomes "heroes/round_head/12_3". The unknown
  // avatar is mapped in the same way, and an empty sprite stays empty.
  return headIcon ? Sprite(Replace(headIcon.Key(), "heroes/head/", "heroes/round_head/")) : Sprite();
}

HeroRaritySetting HeroRaritySettingTable::GetHeroRaritySetting(HeroRarity rarity) const {
  if (!IsDefined(rarity)) {
    Log(LogLevelEnum::Fatal, "Not found HeroRaritySetting.");
    return {};
  }
  // The file is named after the enum value in lower case, so renaming a rarity in the code also
  // changes which pictures are looked up.
  const auto sprite = [&](const char* kind) {
    return Sprite(Format("heroes/{0}/{1}", kind, ToLower(EnumName(rarity))));
  };
  return {.ArenaHintIcon = sprite("gem"),
          .FrameIcon = sprite("frame"),
          .BattleFrameIcon = sprite("frame"),
          .CloneFrameIcon = sprite("clone_frame"),
          .TransStateFrameIcon = sprite("evolved_frame"),
          .CloneTransStateFrameIcon = sprite("evolved_clone_frame"),
          .NotOwnedIcon = sprite("not_owned")};
}

void HeroSkillIconSettingTable::Load(const std::string& filePath) {
  // Column 0 is the icon id and column 1 the sprite key, which is used as it stands.
  DefineTable::Load(filePath, [](const CsvRow& row) { return HeroSkillIconSetting{row.Int(0), row.Text(1)}; });
}

Sprite HeroSkillIconSettingTable::GetIconByIconId(int iconId) const {
  const HeroSkillIconSetting* setting = Find(iconId);
  return setting ? Sprite(setting->SkillIcon) : Sprite();
}

Color HeroCountryColorSetting::GetColor(HeroCountry country) {
  return ThemeColorOf(country, {"gold-dark", "green-dark", "red-dark", "blue-dark", "purple-dark"},
                      "Not found color in HeroCountryColorSetting.");
}

Color HeroRarityColorSetting::GetColor(HeroRarity rarity) {
  return ThemeColorOf(rarity, {"common", "rare", "epic", "legend"}, "Not found color in HeroRarityColorSetting.");
}

Color HeroUpgradeColorSetting::GetUpgradeColor() { return ThemeColor("good"); }
Color HeroUpgradeColorSetting::GetDisabledUpgradeColor() { return ThemeColor("faint"); }
std::string HeroUpgradeColorSetting::GetUpgradeColorString() { return ColorString(GetUpgradeColor()); }
std::string HeroUpgradeColorSetting::WithUpgradeColor(const std::string& text) {
  return Format("<color={0}>{1}</color>", GetUpgradeColorString(), text);
}

}  // namespace zandrel
