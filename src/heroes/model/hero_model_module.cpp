/*
 * Makes the heroes' classes known to the kernel and hooks them into two shared services, the
 * creator of default account data and `UnheardWrites`. Binding reads no table: the rows arrive
 * when `HeroTablesLoader::Load` runs, so lookups in the tables have to wait for that. The loader
 * takes its data from the shipped folder and its texts from the folder of the current language.
 */
#include "heroes/model/hero_model_module.h"

#include <algorithm>

#include "app/model/account_default_data.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/records/json.h"
#include "framework/text/strings.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_builders.h"
#include "heroes/model/hero_levels.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "net/unheard_writes.h"

namespace zandrel {

void HeroModelModule(Kernel& kernel) {
  kernel.BindEach<HeroTablesLoader, HeroAbilityTable, HeroInformationTable, HeroLevelUpInformationTable,
                  HeroRandomDisplayTable, LocalizationHeroSkillEffectDescriptionTable, HeroSkinLinesTable>();
  kernel.BindEach<HeroArtistSettingTable, HeroRaritySettingTable, HeroSkillIconSettingTable>();
  kernel.BindEach<GetPlayerAllHeroesInfoLocalModel, HintNewHeroLocalTxtModel, GetLobbyHeroProtocolModel>();
  kernel.BindEach<GetHeroSkillDefineProtocolModel, GetHeroSkillEffectDefineProtocolModel,
                  GetDrawingPacketDefineProtocolModel>();
  kernel.BindEach<GetHeroSkinDefineProtocolModel, GetPlayerHeroSkinProtocolModel, HeroSkinParser>();
  kernel.BindEach<GetHeroAchievementDefineProtocolModel, GetHeroAchievementActiveDefineProtocolModel,
                  GetHeroAchievementInfoLocalModel, AchievementEncoder, HeroAchievementParser>();
  kernel.BindEach<HeroParser, HeroUnitParser, HeroLevelUpRegulator, HeroStatusInformationBuilder,
                  HeroContentInformationBuilder, HeroSkillSimpleDataBuilder, CharacterContentDataBuilder>();
  // The callback keeps the kernel by reference and asks for the model only when it runs. The
  // kernel must therefore outlive the creator's use of it.
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<HintNewHeroLocalTxtModel>().WriteDefaultData(); });

  // An award may give a hero's cards or a skin.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // Both reads are needed because heroes and skins are fetched by separate commands.
  unheard.AddAwardReads(UnheardReads::Of<GetPlayerAllHeroesInfoQueueCommand, GetPlayerHeroSkinQueueCommand>());
  // A hero as its card shows it (`HeroKey`).
  unheard.Entity(
      "hero",
      [&kernel](std::string_view id) {
        // Picks the hero state whose `HeroID` matches the id given as text. The states are fetched
        // at each call, so the JSON shows the model as it is then.
        return JsonOfElement(kernel.Get<GetPlayerAllHeroesInfoLocalModel>().GetAllHeroStates(), &HeroState::HeroID, id);
      },
      UnheardReads::Of<GetPlayerAllHeroesInfoQueueCommand>());
}

void HeroTablesLoader::Load() {
  const std::string folder = ShippedDataPath("Hero");
  // The path is taken at the moment of loading, so the language must be set before. Three tables
  // read from it: `information_`, `keywords_` and `skinLines_`.
  const std::string texts = LanguageSetting::GetLocalizationRootPath() + "/Hero";
  abilities_->Load(folder + "/Ability");
  information_->Load(folder, texts);
  levelUps_->Load(folder + "/HeroExpDefine.csv");
  randomDisplay_->Load(folder + "/HeroRandomDisplayDefine.csv");
  keywords_->Load(folder, texts);
  skinLines_->Load(texts);
  // The head icons depend on these rows: a pair of hero and skin that is not listed gets the
  // unknown avatar.
  looks_->Load(folder + "/HeroLooks.csv");
  skillIcons_->Load(folder + "/HeroSkillIcons.csv");
}

}  // namespace zandrel
