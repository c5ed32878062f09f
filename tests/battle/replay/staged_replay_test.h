// A replay with the real heroes and texts, stepped by hand and read off the screen.
#pragma once

#include "app/model/game_system_define.h"
#include "devserver/app/system_define.h"
#include "devserver/heroes/catalog.h"
#include "driver/screen.h"
#include "framework/localization/language.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/player_heroes.h"
#include "tests/battle/result/replay_test.h"
#include "tests/support/log_capture.h"

namespace zandrel {

class StagedReplayTest : public ReplayTest {
 protected:
  StagedReplayTest() {
    const std::string language = LanguageSetting::GetLanguageAbbreviation();
    kernel_.Get<HeroTablesLoader>().Load();
    kernel_.Get<GetGameSystemDefineProtocolModel>().SetPackage({devserver::SystemDefine()});
    kernel_.Get<GetPlayerAllHeroesInfoLocalModel>().SetPackage(
        {.HeroStates = {{.HeroID = 10011, .Lv = 1}, {.HeroID = 10012, .Lv = 1}, {.HeroID = 10013, .Lv = 1}}});
    kernel_.Get<GetHeroSkillDefineProtocolModel>().SetDefines(catalog_.DescribeSkills(language));
    kernel_.Get<GetHeroSkillEffectDefineProtocolModel>().SetDefines(catalog_.DescribeEffects(language));
  }

  void TearDown() override { EXPECT_THAT(errors_.Lines(), testing::IsEmpty()); }

  // The labels of every visible widget that the driver would find under that name.
  static std::string Shown(std::string_view target) {
    std::vector<std::string> texts;
    for (const Object* widget : FindWidgets(target)) texts.push_back(TextOf(*widget));
    return Join(texts, " | ");
  }

  static bool IsShown(std::string_view target) { return !FindWidgets(target).empty(); }

  devserver::HeroCatalog catalog_;
  LogCapture errors_{LogLevelEnum::Error};
};

}  // namespace zandrel
