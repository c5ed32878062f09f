// Asks now and then whether maintenance is coming, counts down to it on a banner, and ends the game when it starts.
#pragma once

#include "battle/transit_battle_room_observer.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "net/protocols/account/status.h"

namespace zandrel {

class AnnouncementDialogPresenter;
class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class ScrollingScreenModel;
class TimeUnitParser;

class MaintenanceFacade {
 public:
  // Asks at once, and goes on asking for as long as the scene lives.
  void StartLoopingGetMaintenanceStatus();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void DelayGetNextStatus_();
  void UpdateStatus_();
  void StopUpdatingStatus_();
  bool IsInLobby_() const;

  Inject<GetMaintenanceStatusCommand> getStatus_;
  Inject<AnnouncementDialogPresenter> banner_;
  Inject<DialogObserver> dialogs_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeUnits_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ScrollingScreenModel> pages_;
  Inject<TransitBattleRoomLocalModel> transit_;
  EventInvoker eventInvoker_;
  GetMaintenanceStatusResultPackage status_;
};

}  // namespace zandrel
