/*
 * Registers the lobby's two cameras and then its canvases with the kernel, one binding for each
 * tag. The calls keep the back-to-front order in which the header declares the tags, so a new
 * canvas needs the same place in both lists. Many bindings pass InBattle::Closes; the page
 * canvases and some others leave that argument at its default.
 */
#include "ui/lobby_canvases.h"

#include "framework/view/game_canvas.h"

namespace zandrel {

void LobbyCanvasModule(Kernel& kernel) {
  constexpr int kSystemCameraDepth = 5;
  BindToCamera<LobbyStaticCanvasCameraAttr>(kernel);
  // Only this camera is given a depth; the static one keeps the default.
  BindToCamera<LobbySystemCanvasCameraAttr>(kernel, kSystemCameraDepth);

  // The presenter of the scrolling pages injects these five by tag, in the order of
  // ScrollScreenSlotType. The guild tag stands fourth, where that enum says Community.
  BindToCanvas<StorePageCanvasAttr>(kernel);
  BindToCanvas<BagPageCanvasAttr>(kernel);
  BindToCanvas<LobbyPageCanvasAttr>(kernel);
  BindToCanvas<GuildPageCanvasAttr>(kernel);
  BindToCanvas<ChallengePageCanvasAttr>(kernel);
  BindToCanvas<LobbyStaticCanvasAttr>(kernel);
  BindToCanvas<SeasonPassCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<ChallengeCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<LobbyCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<LobbyEventButtonCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<NoviceLoginAwardCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<WebAnnouncementCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<ReissueBattleResultCanvasAttr>(kernel);
  BindToCanvas<AIDrawEventCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<CountryEventCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<ContestBattleCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<ChargeCashCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<EventQuestCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<CoolingStoreCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<HeroBagCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<GiftPackDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<RuneDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<LobbyDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<PlayerModifyNameCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<MasteryDialogCanvasAttr>(kernel);
  BindToCanvas<ArcaneDialogCanvasAttr>(kernel);
  BindToCanvas<StoreDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<ChestDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<HeroDialogCanvasAttr>(kernel);
  BindToCanvas<HeroAchievementDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<LevelUpDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<SkinStoreDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<ContestBattleDialogCanvasAttr>(kernel, InBattle::Closes);
  BindToCanvas<ClaimRewardPerformanceCanvasAttr>(kernel);
  BindToCanvas<DialogCanvasAttr>(kernel);
  // The only canvas here that names its camera; the others take the template's default.
  BindToCanvas<LobbySystemCanvasAttr, LobbySystemCanvasCameraAttr>(kernel);
}

}  // namespace zandrel
