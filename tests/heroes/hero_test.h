// A scene's hero models, loaded from the shipped tables and the local server.
#pragma once

#include "app/account_modules.h"
#include "app/model/account_info.h"
#include "devserver/heroes/heroes.h"
#include "framework/framework_modules.h"
#include "framework/localization/language.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_levels.h"
#include "heroes/model/hero_model_module.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "tests/support/server_test.h"

namespace zandrel {

class HeroTest : public ServerTest {
 protected:
  static constexpr int kBrannoch = 10011;  // Can evolve.
  static constexpr int kMaren = 10013;     // Cannot.

  HeroTest() { Load(Language::English); }
  // The language is static and outlives the fixture, so it is put back for the tests that follow.
  ~HeroTest() override { LanguageSetting::SetLanguage(Language::English); }

  // Builds the scene anew, so references taken from Get() before a call should be fetched again
  // after it. The language comes first because the texts loaded below depend on it; the modules
  // come before the first Get(), and the player's id before the requests.
  void Load(Language language) {
    LanguageSetting::SetLanguage(language);
    NewScene();
    LocalizationModule(*kernel_);
    AccountDataModule(*kernel_);
    TimeModule(*kernel_);
    HeroModelModule(*kernel_);
    Get<AccountInfo>().SetPlayerId(player_.Id());
    Get<HeroTablesLoader>().Load();
    RunSteps<GetGameSystemDefineQueueCommand, GetHeroSkillDefineQueueCommand, GetHeroSkillEffectDefineQueueCommand,
             GetHeroSkinDefineQueueCommand, GetHeroAchievementDefinePersistentQueueCommand,
             GetHeroAchievementActiveDefinePersistentQueueCommand, GetPlayerAllHeroesInfoQueueCommand>();
  }

  template <class... Steps>
  void RunSteps() {
    // The fold runs the steps in the order written and stops at the first that fails.
    EXPECT_TRUE((RunStep<Steps>() && ...));
  }

  template <class T>
  T& Get() {
    return kernel_->Get<T>();
  }

  // The hero must exist, as the pointer is not checked. Client and server hold separate states: a
  // change to one reaches the other only through a request.
  HeroState& OnClient(int heroId) { return *Get<GetPlayerAllHeroesInfoLocalModel>().FindHeroState(heroId); }
  HeroState& OnServer(int heroId) { return *player_.State<devserver::HeroCollection>().Find(heroId); }
};

}  // namespace zandrel
