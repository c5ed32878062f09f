// What kind of hero an id names, and how a hero and a skin make one avatar id.
#pragma once

#include <vector>

#include "framework/records/enum_names.h"
#include "net/protocols/common/loadout.h"

namespace zandrel {

enum class HeroRarity { Normal, Rarity, Epic, Legend };
ENUM_NAMES(HeroRarity, Normal, Rarity, Epic, Legend)

enum class HeroCountry { Zeus, Xuantian, Arthur, Odin, Demon };
ENUM_NAMES(HeroCountry, Zeus, Xuantian, Arthur, Odin, Demon)

// An empty slot of a deck.
inline constexpr int kNoHero = -1;

// Players collect humans. Skills make clones, and monsters guard strongholds.
struct HeroJudgeSetting {
  static constexpr int kCloneJudge = 80000;
  static constexpr int kMonsterJudge = 90000;

  static constexpr bool CheckIsHuman(int heroId) { return heroId >= 1 && heroId < kCloneJudge; }
  static constexpr bool CheckIsClone(int heroId) { return heroId >= kCloneJudge && heroId < kMonsterJudge; }
  static constexpr bool CheckIsMonster(int heroId) { return heroId >= kMonsterJudge; }
};

// An avatar id is hero id × 100 + skin id. A bare hero id also passes for one, with the default skin 0.
struct HeroSkinIDConverter {
  static int ConverToAvatarID(int heroId, int skinId);
  static int GetDefaultAvatarID(int heroId) { return ConverToAvatarID(heroId, 0); }
  static int GetEquippedSkinID(int heroId, const std::vector<HeroSkinState>& skinStates);
  static int GetHeroAvatarID(int heroId, const std::vector<HeroSkinState>& skinStates);

  static HeroSkinState ConvertToSkinState(int avatarId);
  static int ConvertToHeroID(int avatarId) { return ConvertToSkinState(avatarId).HeroID; }
};

}  // namespace zandrel
