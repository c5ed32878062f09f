/*
 * Turns experience into player levels. Heroes and arcanes that level up raise events, whose
 * experience goes through AddPlayerExp into the account's Profile, while a script command sets the
 * level directly and clears the experience.
 */
#include "devserver/rewards/player_level.h"

#include "devserver/app/accounts.h"
#include "devserver/boosts/arcanes.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "framework/text/strings.h"
#include "lobby/model/player_levels.h"

namespace zandrel::devserver {
namespace {

struct LevelCatalog {
  LevelCatalog() { Levels.Load(); }

  PlayerLvlInformationTable Levels;
};

template <class LeveledUp>
void GainExp(Account& account, const LeveledUp& event) {
  AddPlayerExp(account, event.PlayerGainedExp);
}

// server level N
void SetLevel(Account& account, const Words& words) {
  Profile& profile = account.State<Profile>();
  profile.Lv = ParseInt(At(words, 0));
  profile.Exp = 0;
}

const Feature kPlayerLevel([](Routes& routes) {
  routes.OnEvent<HeroLeveledUp>(GainExp<HeroLeveledUp>);
  routes.OnEvent<ArcaneLeveledUp>(GainExp<ArcaneLeveledUp>);
  routes.ScriptCommand("level", SetLevel);
});

}  // namespace

void AddPlayerExp(Account& account, int exp) {
  const PlayerLvlInformationTable& levels = account.GetRealm().Memory<LevelCatalog>().Levels;
  Profile& profile = account.State<Profile>();
  profile.Exp += exp;
  // One gain may cross several levels. If levels 1 and 2 needed 10 and 20, 35 points at level 1
  // would lead to level 3 with 5 left.
  while (profile.Lv < levels.MaxLevel() && profile.Exp >= levels.GetExpNeededByLevel(profile.Lv)) {
    profile.Exp -= levels.GetExpNeededByLevel(profile.Lv++);
  }
  if (profile.Lv >= levels.MaxLevel()) profile.Exp = 0;
}

}  // namespace zandrel::devserver
