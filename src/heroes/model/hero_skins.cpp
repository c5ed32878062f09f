/*
 * Answers which skins a hero has, which the player owns or wears, and which head icon follows from
 * that. Defines and skin states arrive as whole lists that replace the earlier ones, and the
 * lookups scan them. Skin id 0 stands for the default look: it is owned without any record, and
 * worn when the hero has no equipped entry.
 */
#include "heroes/model/hero_skins.h"

#include <algorithm>
#include <utility>

#include "heroes/model/hero_looks.h"

namespace zandrel {
namespace {

bool HoldsSkin(const std::vector<HeroSkinState>& skins, int heroId, int skinId) {
  return std::ranges::any_of(skins, [&](HeroSkinState skin) { return skin.HeroID == heroId && skin.SkinID == skinId; });
}

}  // namespace

void GetHeroSkinDefineProtocolModel::RecordDefines(std::vector<HeroSkinDefine> defines) {
  defines_ = std::move(defines);
  // Skins dropped here never reach GetDefines, so HasSkin is false for a hero whose skins all have
  // the way None.
  std::erase_if(defines_, [](const HeroSkinDefine& skin) { return skin.ObtainWay == ObtainWayType::None; });
  // The pair compares the hero first, so hero 1 with skin 5 comes before hero 2 with skin 1. Equal
  // pairs keep the order they arrived in.
  std::ranges::stable_sort(defines_, {},
                           [](const HeroSkinDefine& skin) { return std::pair(skin.HeroID, skin.SkinID); });
}

std::vector<HeroSkinDefine> GetHeroSkinDefineProtocolModel::GetDefines(int heroId) const {
  // This entry is made here, not taken from the defines, so even an unknown hero gets a list of
  // one. That is why HasSkin asks for more than 1: two stored skins give three entries.
  std::vector<HeroSkinDefine> skins{{.HeroID = heroId}};
  for (const HeroSkinDefine& skin : defines_) {
    if (skin.HeroID == heroId) skins.push_back(skin);
  }
  return skins;
}

void GetPlayerHeroSkinProtocolModel::RecordSkinState(std::vector<HeroSkinState> ownedSkins,
                                                     std::vector<HeroSkinState> equippedSkins) {
  ownedSkins_ = std::move(ownedSkins);
  equippedSkins_ = std::move(equippedSkins);
}

bool GetPlayerHeroSkinProtocolModel::IsOwnedSkin(int heroId, int skinId) const {
  return skinId == 0 || HoldsSkin(ownedSkins_, heroId, skinId);
}

bool GetPlayerHeroSkinProtocolModel::IsEquippingSkin(int heroId, int skinId) const {
  // An entry for this hero with whatever skin id means that the default look is off, so only the
  // hero is compared.
  if (skinId == 0) return !FindBy(equippedSkins_, &HeroSkinState::HeroID, heroId);
  return HoldsSkin(equippedSkins_, heroId, skinId);
}

int HeroSkinParser::GetSelfAvatarID(int heroId) const {
  return HeroSkinIDConverter::GetHeroAvatarID(heroId, playerSkins_->GetEquippedSkins());
}

Sprite HeroSkinParser::GetHeroHeadIconByAvatarID(int avatarId) const {
  // An avatar id combines hero and skin, and the icon table wants them apart.
  const HeroSkinState look = HeroSkinIDConverter::ConvertToSkinState(avatarId);
  return artists_->GetHeroHeadIcon(look.HeroID, look.SkinID);
}

Sprite HeroSkinParser::GetHeroHeadIcon(int heroId, const std::vector<HeroSkinState>& skinStates) const {
  return artists_->GetHeroHeadIcon(heroId, HeroSkinIDConverter::GetEquippedSkinID(heroId, skinStates));
}

bool HeroSkinParser::CheckHeroHasEquippedSkin(int heroId, const std::vector<HeroSkinState>& skinStates) const {
  return HeroSkinIDConverter::GetEquippedSkinID(heroId, skinStates) != 0;
}

Sprite HeroSkinParser::GetUnknownHeadIcon() const { return artists_->GetUnknownAvatar(); }

}  // namespace zandrel
