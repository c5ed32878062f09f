// The guild's login awards: their table, the player's state, and the claims, which are writes never sent again by
// themselves.
#pragma once

#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/cached_define.h"
#include "net/protocols/guild/benefits.h"
#include "net/steps.h"

namespace zandrel {

enum class ClaimLoginAwardState { CanNotClaim = -1, CanClaim = 0, AlreadyClaim = 1 };

class GetGuildLoginAwardDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetPackage(const GetGuildLoginAwardDefineResultPackage& package) { package_ = package; }
  const AwardDefine& GetDailLoginAwardDefine() const { return package_.DailyLoginAwardDefine; }
  const std::vector<AwardDefine>& GetConsecutiveLoginAwardDefines() const {
    return package_.ConsecutiveLoginAwardDefines;
  }

 private:
  GetGuildLoginAwardDefineResultPackage package_;
};

class GetGuildLoginAwardStateProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kConsecutiveDays = 7;
  void RecordPackage(const GetGuildLoginAwardStateResultPackage& package);
  ClaimLoginAwardState GetDailyAwardState() const { return dailyAwardState_; }
  int GetConsecutiveDays() const { return consecutiveDays_; }
  // Claimable only on the seventh day.
  ClaimLoginAwardState GetClaimedConsecutiveDay() const { return claimedConsecutiveDay_; }

 private:
  ClaimLoginAwardState dailyAwardState_ = ClaimLoginAwardState::CanNotClaim;
  int consecutiveDays_ = 0;
  ClaimLoginAwardState claimedConsecutiveDay_ = ClaimLoginAwardState::CanNotClaim;
};

class GetGuildLoginAwardStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kCoolDownProtocolSeconds = 0;
  void Execute();
  void ExecuteWithCooling();
  void RegisterOnReciveProtocol(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<GetGuildLoginAwardStateCommand> command_;
  Inject<GetGuildLoginAwardStateProtocolModel> model_;
  Callback<> onEndOfExecutionEvent_;
  TimeSpan recordTime_;  // On the monotonic clock.
  bool hasRecord_ = false;
};

// A claim of a login award: a write, never sent again by itself. Answers (Result, the award groups paid).
template <class CommandType, auto Awards>
class GuildClaimStep {
 public:
  static constexpr bool kAutoBind = true;
  // `onNotDelivered` hears of a claim whose answer never came: the server may have paid it.
  void Execute(Callback<> onNotDelivered = {}) {
    command_->Send(
        {},
        [this](const typename CommandType::Result& result) { onEndOfExecutionEvent_(result.Result, result.*Awards); },
        [onNotDelivered](const std::exception&) { onNotDelivered(); });
  }
  void RegisterOnReciveProtocol(Callback<int, const std::vector<PurchasePackDefine>&> onEnd) {
    onEndOfExecutionEvent_ = std::move(onEnd);
  }

 private:
  Inject<CommandType> command_;
  Callback<int, const std::vector<PurchasePackDefine>&> onEndOfExecutionEvent_;
};

class ClaimGuildDailyLoginAwardQueueCommand
    : public GuildClaimStep<ClaimGuildDailyLoginAwardCommand, &AppliedAwardsAnswer::AppliedAwards> {};
class ClaimGuildConsecutiveLoginAwardQueueCommand
    : public GuildClaimStep<ClaimGuildConsecutiveLoginAwardCommand, &AwardsAnswer::Awards> {};

class GetGuildLoginAwardDefineQueueCommand
    : public StoreDefine<GetGuildLoginAwardDefineCommand, GetGuildLoginAwardDefineProtocolModel> {};

}  // namespace zandrel
