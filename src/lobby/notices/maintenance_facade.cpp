/*
 * Runs two timers on one EventInvoker: a poll that asks the server for the maintenance status, and
 * a faster refresh that redraws the countdown from the last status stored. Neither advances unless
 * OnUpdate is called.
 */
#include "lobby/notices/maintenance_facade.h"

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/pages/scrolling_screen_model.h"

namespace zandrel {
namespace {

constexpr float kPollSeconds = 180;
constexpr float kRefreshSeconds = 1;

void QuitGame() {
  LogWarn("QutiApplication");
  App::Current().Quit();
}

}  // namespace

void MaintenanceFacade::StartLoopingGetMaintenanceStatus() {
  getStatus_->Send(
      {},
      [this](const GetMaintenanceStatusResultPackage& status) {
        // Kept as a member because the refresh reads it again each second between two polls.
        status_ = status;
        DelayGetNextStatus_();
        UpdateStatus_();
      },
      [this](const std::exception&) { DelayGetNextStatus_(); });
}

void MaintenanceFacade::DelayGetNextStatus_() {
  eventInvoker_.Invoke(this, &MaintenanceFacade::StartLoopingGetMaintenanceStatus, kPollSeconds);
}

void MaintenanceFacade::UpdateStatus_() {
  // Maintenance that is called off clears its banner here, at the next reply.
  if (!status_.Scheduled || status_.StartTime.empty()) return StopUpdatingStatus_();

  const int seconds = clock_->GetRemainSecondWithServerTime(status_.StartTime);
  // A battle, or whatever the player is doing on another page, may be finished first.
  if (seconds < 1 && IsInLobby_()) {
    // Stops the refresh before the dialog opens, or it would ask for the dialog again a second
    // later.
    StopUpdatingStatus_();
    dialogs_->ShowSimpleDialog({.Content = status_.Description, .OnClickConfirm = QuitGame});
    return;
  }
  banner_->OpenWithContentText(texts_->GetTextByKey("MaintenanceInformation_1", timeUnits_->ParseDefaultTime(seconds)));
  eventInvoker_.Invoke(this, &MaintenanceFacade::UpdateStatus_, kRefreshSeconds);
}

void MaintenanceFacade::StopUpdatingStatus_() {
  // Cancels only the refresh; the poll waiting in the same invoker goes on.
  eventInvoker_.CancelInvoke({this, &MaintenanceFacade::UpdateStatus_});
  banner_->ClosePanel();
}

bool MaintenanceFacade::IsInLobby_() const {
  return pages_->CurrentPage() == static_cast<int>(ScrollScreenSlotType::Lobby) && !transit_->CheckIsInBattleRoom();
}

}  // namespace zandrel
