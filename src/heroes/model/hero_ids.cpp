/*
 * Packs a hero id and a skin id into one avatar id and splits it again, telling bare hero ids from
 * packed ones by their size.
 */
#include "heroes/model/hero_ids.h"

#include <cstdint>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

// Skin ids must stay from 0 to 99, or they would run into the hero's digits.
constexpr int kSkinsPerHero = 100;

// A hero id is written with at most five characters, its sign included.
constexpr bool IsBareHeroId(int id) { return id >= -9999 && id <= 99999; }

}  // namespace

int HeroSkinIDConverter::ConverToAvatarID(int heroId, int skinId) {
  // Hero 12345 with skin 2 becomes 1234502.
  if (IsBareHeroId(heroId)) return static_cast<int>(std::int64_t{heroId} * kSkinsPerHero + skinId);
  LogError(Format("ConverToAvatarID Failed, Invalid heroID: {0}, skinID: {1}", heroId, skinId));
  return heroId;
}

int HeroSkinIDConverter::GetEquippedSkinID(int heroId, const std::vector<HeroSkinState>& skinStates) {
  const HeroSkinState* state = FindBy(skinStates, &HeroSkinState::HeroID, heroId);
  // A hero without an entry wears the default skin.
  return state ? state->SkinID : 0;
}

int HeroSkinIDConverter::GetHeroAvatarID(int heroId, const std::vector<HeroSkinState>& skinStates) {
  return ConverToAvatarID(heroId, GetEquippedSkinID(heroId, skinStates));
}

HeroSkinState HeroSkinIDConverter::ConvertToSkinState(int avatarId) {
  // So 12345 gives hero 12345 with skin 0, and 1234502 gives the same hero with skin 2.
  if (IsBareHeroId(avatarId)) return {avatarId, 0};
  return {avatarId / kSkinsPerHero, avatarId % kSkinsPerHero};
}

}  // namespace zandrel
