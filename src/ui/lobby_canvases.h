// The tags that name the lobby's canvases, back to front, and its two cameras.
#pragma once

namespace zandrel {

class Kernel;

struct StorePageCanvasAttr;
struct BagPageCanvasAttr;
struct LobbyPageCanvasAttr;
struct GuildPageCanvasAttr;
struct ChallengePageCanvasAttr;
struct LobbyStaticCanvasAttr;
struct SeasonPassCanvasAttr;
struct ChallengeCanvasAttr;
struct LobbyCanvasAttr;
struct LobbyEventButtonCanvasAttr;
struct NoviceLoginAwardCanvasAttr;
struct WebAnnouncementCanvasAttr;
struct ReissueBattleResultCanvasAttr;
struct AIDrawEventCanvasAttr;
struct CountryEventCanvasAttr;
struct ContestBattleCanvasAttr;
struct ChargeCashCanvasAttr;
struct EventQuestCanvasAttr;
struct CoolingStoreCanvasAttr;
struct HeroBagCanvasAttr;
struct GiftPackDialogCanvasAttr;
struct RuneDialogCanvasAttr;
struct LobbyDialogCanvasAttr;
struct PlayerModifyNameCanvasAttr;
struct MasteryDialogCanvasAttr;
struct ArcaneDialogCanvasAttr;
struct StoreDialogCanvasAttr;
struct ChestDialogCanvasAttr;
struct HeroDialogCanvasAttr;
struct HeroAchievementDialogCanvasAttr;
struct LevelUpDialogCanvasAttr;
struct SkinStoreDialogCanvasAttr;
struct ContestBattleDialogCanvasAttr;
struct ClaimRewardPerformanceCanvasAttr;
struct DialogCanvasAttr;
struct LobbySystemCanvasAttr;

struct LobbyStaticCanvasCameraAttr;
struct LobbySystemCanvasCameraAttr;

// A canvas costs nothing until it is used, so any scene may carry them all.
void LobbyCanvasModule(Kernel& kernel);

}  // namespace zandrel
