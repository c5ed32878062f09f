// The battle room as its scene sees it. It is hidden until the TransitBattleRoomObserver asks for a battle, and hands
// that battle's outcome back the same way.
#pragma once

#include "battle/model/battle_award.h"
#include "battle/model/transit.h"
#include "battle/model/view_tags.h"
#include "battle/transit_battle_room_observer.h"

namespace zandrel {

class ArenaRankDefineTable;
class Camera;
class GameCanvas;
class GameLoop;
class GetArenaRankProtocolModel;
class LoadBattleSceneFacade;

class EnterLobbyDataBuilder {
 public:
  TransitToLobbyRoomData BuildBackToLobbyData(bool isCancelMatching) const;

 private:
  Inject<EnterBattleDefineModel> entry_;
  Inject<ClaimBattleAwardProtocolModel> award_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<ArenaRankDefineTable> ranks_;
};

class BattleRoomFacade {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);

  void EnterBattleRoom(const TransitToBattleRoomData& data);

 private:
  void OnExit_(bool isCancelMatching);
  void SetRoomVisible_(bool visible);

  Inject<LoadBattleSceneFacade> sceneBuilder_;
  Inject<GameLoop> loop_;
  Inject<EnterLobbyDataBuilder> lobbyData_;
  Inject<TransitBattleRoomObserver> transit_;
  Inject<Camera, BattleCanvasCameraTag> camera_;
  Inject<GameCanvas, BattleCanvasTag> canvas_;
};

}  // namespace zandrel
