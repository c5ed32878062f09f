// Takes the lobby off the screen for a battle, and puts it back.
#pragma once

#include "battle/transit_battle_room_observer.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ScrollingScreenPresenter;

// The system canvas, with the dialogs and the connection panel, stays throughout.
class TransitBattleRoomFacade {
 public:
  void HideLobbyRoom();
  // On the middle page, with swiping on.
  void ShowLobbyRoom();

 private:
  Inject<ScrollingScreenPresenter> pages_;
  Inject<TransitBattleRoomLocalModel> model_;
};

}  // namespace zandrel
