/*
 * Sets the clock again on request: a flag lets requests through, and the listener hears an answer
 * only if no new login is due.
 */
#include "app/game_time_facade.h"

#include "app/logout_observer.h"

namespace zandrel {

void GameTimeFacade::StartUpdateServerTime() {
  canUpdateServerTime_ = true;
  logout_->CheckReLogin();
}

void GameTimeFacade::SendTimeProtocol() {
  if (!canUpdateServerTime_) return;
  getServerTime_->RegisterOnEndOfExecuted([this] {
    if (!logout_->CheckReLogin()) onReceivedTime_();
  });
  getServerTime_->Execute();
}

}  // namespace zandrel
