/*
 * Compares the server clock's date with the last kept one every five seconds, and calls the
 * registered event when they differ.
 */
#include "app/lifecycle/start_the_day_facade.h"

#include "app/model/game_clock.h"
#include "engine/base/log.h"

namespace zandrel {

void StartTheDayFacade::StartChecking() {
  lastTimeSaveDate_ = Today_();
  Check_();
}

void StartTheDayFacade::Check_() {
  static constexpr float kCheckSeconds = 5;
  eventInvoker_.Invoke(this, &StartTheDayFacade::Check_, kCheckSeconds);
  // The next check is already planned and the kept date stays as it was, so a day that changes
  // during a battle is announced by a later check.
  if (isNotAtGame_ || isInBattle_ || Today_() == lastTimeSaveDate_) return;
  LogInfo("Start new day!");
  lastTimeSaveDate_ = Today_();
  onStartNewDayEvent_();
}

DateTime StartTheDayFacade::Today_() const { return clock_->GetAccuracyServerTime().Date(); }

}  // namespace zandrel
