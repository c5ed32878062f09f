// Works out what each chest slot shows, and moves the countdowns once a second. The server decides; this only displays.
#pragma once

#include <array>
#include <utility>

#include "app/lifecycle/alert_facade.h"
#include "app/model/game_system_define.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "store/chests/chest_row.h"

namespace zandrel {

class ChestIconSettingTable;
class ChestInfoDialogPresenter;
class ChestParser;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class TimeUnitParser;

class ChestSettingHandler {
 public:
  static constexpr int kNoSlot = -1;

  void RefreshAllChestSlotWithProtocol();
  // After a call about the row that failed, the server may still do it: the row asks again before the next chest
  // opens, and when a countdown ends.
  void DoubtRow() { isInDoubt_ = true; }
  bool TakeDoubt() { return std::exchange(isInDoubt_, false); }
  void RefreshAllChestSlotDirectly();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // Plans a reminder for the chest that counts down.
  void StartOnPauseProcess();

  const ChestViewData& GetSlot(int slotId) const;
  ChestInfoType GetInfoType(int slotId) const;
  bool OpenChestIsOccurred() const;
  // The dialog follows this slot's countdown, and closes when its state changes.
  void SetDialogSlot(int slotId);

 private:
  ChestViewData BuildSlot_(const ChestSlotsInfo& slot) const;
  void UpdateRemaining_(ChestViewData& slot) const;
  void ShowSlot_(int slotId);
  void RefreshAccelerator_();
  void Tick_();
  bool ChangeReservedToOpen_();

  Inject<GetChestSlotInfoModel> model_;
  Inject<GetChestSlotInfoQueueCommand> getSlots_;
  Inject<GetChestAcceleratorDateQueueCommand> getAccelerator_;
  Inject<GetGameSystemDefineProtocolModel> limits_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ChestParser> chests_;
  Inject<ChestIconSettingTable> icons_;
  Inject<ApplicationAlertPresenter> alerts_;
  Inject<ChestView> row_;
  Inject<ChestInfoDialogPresenter> dialog_;
  QueuedCommandSequenceTrigger chain_;
  EventInvoker eventInvoker_;
  std::array<ChestViewData, kChestSlotCount> data_;
  bool isAccelerating_ = false;
  bool isInDoubt_ = false;
  int curDialogSlotId_ = kNoSlot;
};

}  // namespace zandrel
