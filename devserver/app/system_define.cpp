/*
 * Keeps the game-wide limits in one constant table. The same table is sent to the client on
 * GetGameSystemDefineCommand and read by server code, such as the hourly limit on ads, so a change
 * here reaches both sides.
 */
#include "devserver/app/system_define.h"

#include "devserver/core/routes.h"

namespace zandrel::devserver {

const GameDefine& SystemDefine() {
  // Built on the first call, so code that runs while other files' globals are being set up can use
  // it too. Callers share this one object through the reference.
  static const GameDefine kDefine{
      .ArenaDefine = {.BasedRecordTrophy = 1000},
      .StoreDefine = {.GiftPackDailyRefreshTimes = 3, .EvolveStoreOpenArenaRank = 3},
      .ChestDefine = {.MaximumChestRank = 12, .ClaimChestWithAdSeconds = 3600},
      .HeroDefine = {.MaxHeroLevel = 10,
                     .MaxEvoLevel = 5,
                     .EvoUnlockLevelDefines = {{1, 5}, {2, 7}, {3, 8}, {4, 9}, {5, 10}}},
      .ArcaneDefine = {.MaxArcaneLevel = 10},
      .AdsDefine = {.PerHourLookTimes = 5},
      .MainDeckDefine = {.FirstDeckID = 0, .MainDeckAmount = 5},
  };
  return kDefine;
}

namespace {

const Feature kSystemDefine([](Routes& routes) {
  routes.On<GetGameSystemDefineCommand>([](Account&) { return GetGameSystemDefineResultPackage{SystemDefine()}; });
});

}  // namespace
}  // namespace zandrel::devserver
