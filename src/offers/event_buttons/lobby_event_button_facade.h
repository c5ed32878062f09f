// The lobby's carousel of running events: it fetches the events' defines, then each active event's icon and data, and
// builds the carousel; a touch opens the event's page of the game, a web page inside the game, or a web action.
#pragma once

#include <vector>

#include "app/model/downloaded_sprites.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"
#include "offers/model/coin_event_button_hooks.h"
#include "offers/model/event_buttons.h"
#include "offers/model/tiered_top_up.h"
#include "rewards/model/event_quests.h"

namespace zandrel {

class GameDateTimeRegulator;
class LobbyEventsButtonPresenter;
class WebEventsPresenter;

class LobbyEventButtonFacade {
 public:
  void SetUp();
  // Fetches the defines again, then each active event's icon and data, and builds the carousel.
  void RefreshPanelFromServer(bool enableErrorDialog);
  // Builds it from what is known; only in the main scene.
  void RefreshPanelDirectly(bool enableErrorDialog);
  void RegisterOnDirectToObtainWay(Callback<const EventButtonDefine&> action);
  void OnUpdate(float deltaTime);

 private:
  void RefreshPanelFromServer_();
  void UpdateNextDefine_(int run);
  void RefreshEventData_(int run);
  void OnDefineUpdated_(int run);

  Inject<LobbyEventsButtonPresenter> presenter_;
  Inject<WebEventsPresenter> web_;
  Inject<GetEventButtonDefineQueueCommand> getDefines_;
  Inject<GetEventButtonDefineProtocolModel> defines_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<GetSpecificEventQuestStateQueueCommand> getEventQuestState_;
  Inject<GetTieredTopUpEventDefineQueueCommand> getTieredTopUpDefine_;
  Inject<GetPlayerTieredTopUpStateQueueCommand> getTieredTopUpState_;
  Inject<CoinEventButtonHooks> coinEvents_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<SwitchSceneObserver> scenes_;
  bool currentEnableErrorDialog_ = false;
  std::vector<EventButtonDefine> waitToUpdateDefines_;
  int refreshRun_ = 0;
};

}  // namespace zandrel
