/*
 * Holds the reduced lobby and the battle room in one scene and passes the player between them.
 * Set-up starts the player-data flow; at its end the tutorial's progress is repaired, and
 * OpenLobby then fills the bars, opens the chests and starts the tutorial. A click on battle hides
 * the lobby and enters the room. The room's way back shows the lobby again and gives the result to
 * the tutorial.
 */
#include "scenes/tutorial/battle_tutorial_scene.h"

#include "app/app_module.h"
#include "app/model/account_info.h"
#include "app/model/account_steps.h"
#include "app/model/tutorial_name.h"
#include "battle/model/battle_award.h"
#include "battle/model/transit.h"
#include "battle/room/battle_modules.h"
#include "battle/room/battle_room_facade.h"
#include "chat/model/emoticons.h"
#include "framework/inject/composition_root.h"
#include "framework/view/game_canvas.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "lobby/transit_battle_room_facade.h"
#include "rewards/claim_flow_facade.h"
#include "scenes/scene_services.h"
#include "scenes/tutorial/tutorial_lobby.h"
#include "store/chests/chest_facade.h"
#include "tutorial/battle/battle_tutorial_facade.h"
#include "tutorial/battle/lobby_steps.h"
#include "tutorial/framework/tutorial_module.h"
#include "tutorial/lobby/lobby_tutorial.h"
#include "tutorial/lobby/lobby_tutorial_facade.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

void BattleTutorialModule(Kernel& kernel) {
  kernel.BindTo<IStepParser, BattleStepParser>();
  kernel.BindEach<BattleTutorialFacade, TransitBattleRoomFacade>();
}

constexpr SceneInjectModule kModules[] = {TutorialSceneModules, PlayerCreateNameModule, BattleModules,
                                          BattleTutorialModule};

// In front of the lobby, but behind the rewards and the name dialog, which have canvases of their own.
void PlaceTutorialViews() {
  // The lobby's pages and bars already stand on this canvas, so what is placed here comes after
  // them, the dialogs last.
  Object& canvas = Get<GameCanvas, LobbyStaticCanvasAttr>().GetObject();
  PlaceView(Get<LobbyTutorialBlockView>(), canvas);
  PlaceTutorialSpots(canvas);
  PlaceTutorialDialogs(canvas);
}

TutorialProtocolSender::Steps PlayerDataSteps() {
  // The shared steps are a fresh list on each call, so appending this scene's own reads leaves the
  // card tutorial's list as it is.
  TutorialProtocolSender::Steps steps = TutorialLobbySetter::PlayerDataSteps();
  steps.insert(steps.end(), {&Get<GetTutorialProgressQueueCommand>(), &Get<GetMasterInfoQueueCommand>(),
                             &Get<GetEmoticonInfoQueueCommand>(), &Get<GetPlayerCurrencyQueueCommand>(),
                             &Get<GetChestSlotInfoQueueCommand>()});
  return steps;
}

void OpenLobby() {
  // The level and experience that the card tutorial's level-up left, as the server has them.
  const AccountInfo& account = Get<AccountInfo>();
  // An account whose name is still empty shows the name that TutorialName holds, so the bar does
  // not stay blank.
  Get<PlayerInfoBarFacade>().SetScriptedInfo(account.PlayerLv, account.Exp,
                                             account.Name.empty() ? TutorialName::GetName() : account.Name);
  Get<ChestFacade>().OpenPanel();
  Get<ChestFacade>().CloseAllOpenInTutorial();
  Get<CurrencyBarFacade>().RefreshCurrencyDirectly();
  Get<CurrencyBarFacade>().Show();
  Get<BattleTutorialFacade>().StartBattleTutorial();
}

void ReturnFromBattle(const TransitToLobbyRoomData& data) {
  // The lobby is back and the scroll closed before the result is checked, so that the step which
  // follows finds the lobby in place.
  Get<TransitBattleRoomFacade>().ShowLobbyRoom();
  Get<ScrollingScreenPresenter>().CloseScroll();
  Get<BattleTutorialFacade>().CheckBattleResult(data);
}

void EnterBattle() {
  Get<TransitBattleRoomFacade>().HideLobbyRoom();
  auto& battleRoom = Get<TransitBattleRoomObserver>();
  // Registered before the room is entered, since the battle's result comes back only through this
  // callback.
  battleRoom.RegisterOnEnterLobbyRoomEvent(ReturnFromBattle);
  battleRoom.InvokeEnterBattleRoom({.GameMode = GameMode::Tutorial, .BattleRoomMode = BattleRoomMode::NormalMode});
}

class BattleTutorialLoop : public ISceneLoop {
 public:
  void SetUp() override {
    TutorialLobbySetter::SetUp();
    PlaceTutorialViews();
    Get<BattleRoomFacade>().SetUp();
    Get<ClaimBattleAwardQueueCommand>().SetReader(Get<LocalClaimBattleAwardCommand>());
    Get<LobbyTutorialFacade>().RegisterOnClickBattle(EnterBattle);
    Get<ControlClaimRewardPerformanceFlowFacade>().RegisterOnFlowEnd(
        [](const auto& gains) { Get<CurrencyBarFacade>().PerformFlyAnim(gains); });

    auto& requests = Get<TutorialProtocolSender>();
    // The end callback goes in before the flow starts. OpenLobby is handed on, not called, so
    // RepairProgress decides when the lobby opens.
    requests.RegisterOnFlowEndEvent([] { Get<BattleTutorialFacade>().RepairProgress(OpenLobby); });
    requests.StartFlow(PlayerDataSteps(), TutorialLobbySetter::CachedDefines());
  }

  void OnUpdate(float deltaTime) override {
    // The lobby is updated before the battle room, and both on each update, whichever of the two
    // is in view.
    TutorialLobbySetter::OnUpdate(deltaTime);
    Get<BattleRoomFacade>().OnUpdate(deltaTime);
  }
};

}  // namespace

void BuildBattleTutorialScene() { ComposeScene<BattleTutorialLoop>(kModules); }

}  // namespace zandrel
