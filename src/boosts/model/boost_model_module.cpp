/*
 * Registers the boost models with the kernel and gives the loader that fills their shipped tables.
 * BoostModelModule binds the loader without running it, so the tables stay unfilled until Load or
 * one of its three parts is called. Each part takes its numbers from the shipped data and its
 * texts from the current language's folder.
 */
#include "boosts/model/boost_model_module.h"

#include "app/model/account_default_data.h"
#include "boosts/model/arcane_parser.h"
#include "boosts/model/mastery.h"
#include "boosts/model/player_arcanes.h"
#include "boosts/model/rune_offers.h"
#include "boosts/model/rune_tables.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "net/unheard_writes.h"

namespace zandrel {

void BoostModelModule(Kernel& kernel) {
  kernel.Bind<BoostTablesLoader>();
  kernel.BindEach<ArcaneDefineTable, ArcaneSettingTable, GetArcaneEffectDefineProtocolModel, ArcaneLocalModel,
                  ArcaneChallengeLocalModel, ArcaneTipsLocalTxtModel, ArcaneParser>();
  kernel.BindEach<MasteryDefineTable, MasteryIconSettingTable, MasteryLocalModel, MasteryParser>();
  kernel.BindEach<RuneDefineTable, RunesSettingTable, GuildWarRunesProtocolModel, RunesParser>();
  // The model is looked up when the callback runs, not here. The lambda holds the kernel by
  // reference, so the kernel must outlive the registration.
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<ArcaneTipsLocalTxtModel>().WriteDefaultData(); });

  kernel.Get<UnheardWrites>().AddAwardReads(UnheardReads::Of<GetPlayerAllArcanesInfoQueueCommand>());
}

void BoostTablesLoader::Load() {
  LoadArcanes();
  LoadMastery();
  LoadRunes();
}

void BoostTablesLoader::LoadArcanes() {
  // The numbers come first, because LoadLocalization only completes rows that are already there.
  arcanes_->LoadDefine(ShippedDataPath("Arcane"));
  arcanes_->LoadLocalization(LanguageSetting::GetLocalizationRootPath() + "/Arcane", *arcaneIcons_);
}

void BoostTablesLoader::LoadMastery() {
  mastery_->LoadDefine(ShippedDataPath("Mastery"));
  mastery_->LoadLocalization(LanguageSetting::GetLocalizationRootPath() + "/Mastery");
}

void BoostTablesLoader::LoadRunes() {
  runes_->LoadDefine(ShippedDataPath("Rune"));
  runes_->LoadLocalization(LanguageSetting::GetLocalizationRootPath() + "/Rune");
}

}  // namespace zandrel
