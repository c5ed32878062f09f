/*
 * Keeps the wheel's define and the country event registration, and derives from them the stake,
 * the draw price and the texts of the panel. The two query commands look at their model first and
 * finish without a request when it already holds what they would ask for. BetWheelModel itself
 * stores little more than the chosen index. The multiplier, the bet ID and the price all follow
 * from that index and the define's current bets, so a change of stake shows in each at the next
 * read.
 */
#include "modes/coin_event/model/bet_wheel.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void GetBetWheelDefineProtocolModel::SetPackage(GetBetWheelDefineResultPackage package) {
  package_ = std::move(package);
  alreadyRecord_ = true;
}

void GetBetWheelDefineProtocolModel::CheckIsDataValid() const {
  if (!alreadyRecord_) ThrowDataNotExist("package_");
  if (package_.Slots.empty()) ThrowDataNotExist("package_.Slots");
  if (package_.Bets.empty()) ThrowDataNotExist("package_.Bets");
}

void HasRegisteredCountryEventProtocolModel::SetPackage(HasRegisteredCountryEventResultPackage package) {
  package_ = std::move(package);
  // Or-ing keeps an earlier true: a later package that says false replaces package_ but can't
  // clear the flag.
  alreadyRegister_ |= package_.Registered;
}

void GetBetWheelDefineQueueCommand::Execute() {
  // The callback still runs when the define is already there, so a queue waiting on this step goes
  // on without a request.
  if (model_->AlreadyRecord()) return onEnd_();
  StoreStep::Execute();
}

void HasRegisteredCountryEventQueueCommand::Execute() {
  // Being registered already counts as answered, hence true without asking.
  if (model_->AlreadyRegister()) return onEndAnswered_(true);
  RequestStep::Execute();
}

void HasRegisteredCountryEventQueueCommand::OnAnswer_(const Result& result) {
  model_->SetPackage(result);
  RequestStep::OnAnswer_(result);
  onEndAnswered_(result.Result == CallResult::kSuccess);
}

bool BetWheelModel::IsInProgress() const {
  return buttons_->IsEventActive(ObtainWayType::ToBetWheel, clock_->GetAccuracyServerTime());
}

bool BetWheelModel::IsHintActive() const {
  return IsInProgress() && account_->CurrentEventCoins >= define_->GetOneBetSpentCoins();
}

void BetWheelModel::CheckIsDataValid() const {
  // Outside the event a missing define is no error, so nothing is checked and nothing thrown.
  if (IsInProgress()) define_->CheckIsDataValid();
}

BetWheelLanguageData BetWheelModel::GetLanguageData() const {
  return {.RemainTimeTitle = texts_->GetTextByKey("ActivityTimeLeft"),
          .ExitButtonText = texts_->GetTextByKey("ActivityLeaveButton"),
          .MaxButtonText = texts_->GetTextByKey("ActivityMax")};
}

int BetWheelModel::GetEventCoin() const { return account_->CurrentEventCoins; }

std::string BetWheelModel::GetBettingRatio() {
  return texts_->GetTextByKey("ActivityRewardTimes_1", CurrentBetNumber());
}

int BetWheelModel::CurrentBetNumber() {
  // The index is clamped before the lookup because the bets belong to the define and may be fewer
  // than when it was chosen. Without bets the multiplier falls back to 1.
  Clamp_();
  const std::vector<BetDefine>& bets = define_->GetBets();
  return bets.empty() ? 1 : bets[currentBetIndex_].BetNumber;
}

int BetWheelModel::CurrentBetID() {
  Clamp_();
  const std::vector<BetDefine>& bets = define_->GetBets();
  return bets.empty() ? 0 : bets[currentBetIndex_].BetID;
}

// Saturates, as a stake of a huge number would otherwise wrap to a price that anyone can pay.
int BetWheelModel::GetDrawCost() {
  return ToInt(static_cast<double>(define_->GetOneBetSpentCoins()) * CurrentBetNumber());
}

DrawButtonData BetWheelModel::GetDrawButtonData() {
  return DrawButtonData::For(GetDrawCost(), account_->CurrentEventCoins);
}

std::string BetWheelModel::GetRemainTime() const {
  const int seconds = clock_->GetRemainSecondWithServerTime(define_->GetEndTime());
  // Less than a full second left already reads as ended.
  if (seconds < 1) return texts_->GetTextByKey("ActivityActivityEnds");
  return units_->ParseDefaultTime(seconds);
}

void BetWheelModel::DecBetIndex() {
  --currentBetIndex_;
  Clamp_();
}

void BetWheelModel::IncBetIndex() {
  ++currentBetIndex_;
  Clamp_();
}

void BetWheelModel::MaxBet() { currentBetIndex_ = MaxIndex_(); }

std::vector<std::vector<AwardDefine>> BetWheelModel::AwardsAtBet(const std::vector<BetLotSlotDefine>& slots,
                                                                 int betNumber) {
  std::vector<std::vector<AwardDefine>> awards;
  for (const BetLotSlotDefine& slot : slots) {
    // The slot's awards are copied into the result, and the reference is used before the next
    // emplace_back could move them. A slot without awards still adds an empty list, so result and
    // slots share their indices.
    std::vector<AwardDefine>& shown = awards.emplace_back(slot.AwardDefines);
    // An award of 50 at bet number 3 shows as 150.
    for (AwardDefine& award : shown) award.AwardNumber = ToInt(static_cast<double>(award.AwardNumber) * betNumber);
  }
  return awards;
}

// With no bets, Count - 1 is -1. Raising it to 0 keeps the upper bound of std::clamp from falling
// below the lower one, which would be undefined.
int BetWheelModel::MaxIndex_() const { return std::max(Count(define_->GetBets()) - 1, 0); }

void BetWheelModel::Clamp_() { currentBetIndex_ = std::clamp(currentBetIndex_, 0, MaxIndex_()); }

void DrawBetWheelAwardQueueCommand::OnAnswer_(const Result& result) {
  RequestStep::OnAnswer_(result);
  onEndWithResult_(result.Result);
}

}  // namespace zandrel
