/*
 * Turns the held server answer and the game clock into the bank's phase, its countdowns and its
 * progress bar. Nothing is cached, so the phase can change between two calls as time passes.
 */
#include "offers/model/piggy_bank.h"

#include "app/model/game_clock.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

PiggyBankState PiggyBankBuilder::GetPiggyBankState() const {
  const GetPiggyBankStateResultPackage& bank = model_->GetPackage();
  if (!bank.Scheduled) return PiggyBankState::NotOpen;
  // Comes before the time checks, so a bought bank reads as bought even after its end.
  if (bank.PurchaseState == PiggyBankPurchaseState::AlreadyPurchase) return PiggyBankState::AlreadyPurchase;
  if (!CheckStartTimeIsExpired()) return PiggyBankState::Upcoming;
  return CheckEndTimeIsExpired() ? PiggyBankState::End : PiggyBankState::InProgress;
}

// A time that can't be read counts as reached.
int PiggyBankBuilder::GetStartRemainSeconds() const {
  try {
    return clock_->GetRemainSecondWithServerTime(model_->GetPackage().Define.StartTime);
  } catch (const std::exception& error) {
    LogWarn(std::string("CheckStartTimeIsExpired Exception : ") + error.what());
    // Zero is below the one-second limit, so an unreadable start lets the bank open.
    return 0;
  }
}

int PiggyBankBuilder::GetEndRemainSeconds() const {
  try {
    return clock_->GetRemainSecondWithServerTime(model_->GetPackage().Define.EndTime);
  } catch (const std::exception& error) {
    LogWarn(std::string("CheckEndTimeIsExpired Exception : ") + error.what());
    return 0;
  }
}

PiggyBankBarInfo PiggyBankBuilder::GetPiggyBankBarInfo() const {
  const GetPiggyBankStateResultPackage& bank = model_->GetPackage();
  // Keeps the division below from a zero amount. 150 stored of 200 gives 0.75 and "150/200".
  if (bank.Define.StoreAmount <= 0) return {0, "0/1"};
  return {static_cast<float>(bank.StoredCurrency) / static_cast<float>(bank.Define.StoreAmount),
          Format("{0}/{1}", bank.StoredCurrency, bank.Define.StoreAmount)};
}

}  // namespace zandrel
