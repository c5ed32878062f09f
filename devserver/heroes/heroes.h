// An account's heroes, and what other features of the server do with them.
#pragma once

#include <array>
#include <vector>

#include "devserver/core/realm.h"
#include "devserver/heroes/catalog.h"
#include "net/protocols/heroes/achievements.h"
#include "net/protocols/heroes/heroes.h"

namespace zandrel::devserver {

// A full deck, its leader first.
inline constexpr std::array kStartingHeroes = {10011, 10012, 10013, 10021, 10023, 10031, 10014,
                                               10033, 20011, 20012, 20021, 20031, 20042};

struct HeroCollection {
  std::vector<HeroState> Heroes;  // Only those owned.
  std::vector<HeroSkinState> OwnedSkins;
  std::vector<HeroSkinState> EquippedSkins;
  RECORD(Heroes, OwnedSkins, EquippedSkins)

  HeroState* Find(int heroId) { return FindBy(Heroes, &HeroState::HeroID, heroId); }
};

// Raised for each level of either form.
struct HeroLeveledUp {
  int HeroID = 0;
  HeroTransState Form = HeroTransState::Normal;
  int PlayerGainedExp = 0;
};

// Each card is a point of experience, and the first one unlocks the hero. A hero that can use no more turns them into
// credits; returns how many were paid, for the award's `ExchangeCredit`.
int GrantHeroCards(Account& account, int heroId, int count);
// False if the account already has it.
bool GrantHeroSkin(Account& account, int heroId, int skinId);

// The lobby hero in its skin: the account's face.
int LobbyAvatarId(Account& account);
// At the account's levels; a hero that it doesn't own has its default level.
BattleHero GetBattleHero(Account& account, int heroId, HeroTransState form);
// Adds what a hero did in a battle to its achievements.
void CountHeroDeed(Account& account, int heroId, HeroAchievementType type, int amount);

}  // namespace zandrel::devserver
