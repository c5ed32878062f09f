/*
 * Takes the server's answer about the player's login awards into a model, then calls the
 * registered callback. ExecuteWithCooling can end from the stored state; otherwise it goes on to
 * Execute, which asks the server.
 */
#include "social/guild/model/guild_login_award_steps.h"

#include "social/guild/model/guild_steps.h"

namespace zandrel {

void GetGuildLoginAwardStateProtocolModel::RecordPackage(const GetGuildLoginAwardStateResultPackage& package) {
  dailyAwardState_ = static_cast<ClaimLoginAwardState>(package.DailyAwardState);
  consecutiveDays_ = package.ConsecutiveDays;
  // Off day 7 the claim record is ignored: a count of 6 gives CanNotClaim whatever
  // ClaimedConsecutiveDay says.
  if (package.ConsecutiveDays != kConsecutiveDays) {
    claimedConsecutiveDay_ = ClaimLoginAwardState::CanNotClaim;
  } else {
    claimedConsecutiveDay_ = package.ClaimedConsecutiveDay == kConsecutiveDays ? ClaimLoginAwardState::AlreadyClaim
                                                                               : ClaimLoginAwardState::CanClaim;
  }
}

void GetGuildLoginAwardStateQueueCommand::Execute() {
  command_->Send({}, [this](const GetGuildLoginAwardStateResultPackage& result) {
    hasRecord_ = true;
    recordTime_ = SystemClock::Monotonic();
    // The model is filled before the callback, so a listener reads the new state.
    model_->RecordPackage(result);
    onEndOfExecutionEvent_();
  });
}

void GetGuildLoginAwardStateQueueCommand::ExecuteWithCooling() {
  // hasRecord_ keeps the unset recordTime_ from counting as an answer.
  if (hasRecord_ && IsCooling(recordTime_, kCoolDownProtocolSeconds)) {
    onEndOfExecutionEvent_();
    return;
  }
  Execute();
}

}  // namespace zandrel
