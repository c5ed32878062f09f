/*
 * Serves the lucky wheel's panel from the draw info, the account, the clock and two lists of
 * slots. The info answer fills both lists, while a successful draw replaces the newest one alone.
 * The wheel can therefore go on showing the slots it was drawn from until SynchroSlotDefines
 * brings the lists together. Both answers also set the counter towards the special award.
 */
#include "modes/coin_event/model/lucky_wheel.h"

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "offers/model/event_buttons.h"

namespace zandrel {

bool LuckyWheelModel::IsInProgress() const {
  return buttons_->IsEventActive(ObtainWayType::ToCoinCollectionEvent, clock_->GetAccuracyServerTime());
}

bool LuckyWheelModel::CanDraw() const { return IsInProgress() && account_->CurrentEventCoins >= info_->GetDrawCost(); }

void LuckyWheelModel::CheckIsDataValid() const {
  // The draw info is required just while the event runs; outside it, missing data doesn't throw.
  if (IsInProgress()) info_->CheckIsDataValid();
}

// A guarantee of 0 leaves the bar empty rather than dividing by it.
UntilBarData LuckyWheelModel::GetUntilBarData() const {
  const int guarantee = info_->GetSpecialAwardGuarantee();
  const int count = drawCountUntilGetSpecialAward_;
  // A count of 30 with a guarantee of 100 gives a bar of 0.3 and the text "30/100". The casts come
  // before the division, as dividing the integers would give 0.
  return {.BarValue = guarantee > 0 ? static_cast<float>(count) / static_cast<float>(guarantee) : 0.f,
          .CountUntil = std::to_string(count) + "/" + std::to_string(guarantee),
          .Introduce = texts_->GetTextByKey("ActivityAwardMessage_1", guarantee)};
}

DrawButtonData LuckyWheelModel::GetDrawButtonData() const {
  return DrawButtonData::For(info_->GetDrawCost(), account_->CurrentEventCoins);
}

std::string LuckyWheelModel::GetRemainTime() const {
  const int seconds = clock_->GetRemainSecondWithServerTime(info_->GetEndTime());
  // The last partial second counts as over, so the time parser gets at least 1.
  if (seconds < 1) return texts_->GetTextByKey("ActivityActivityEnds");
  return units_->ParseDefaultTime(seconds);
}

LuckyWheelLanguageData LuckyWheelModel::GetLanguageData() const {
  return {.RemainTimeTitle = texts_->GetTextByKey("ActivityTimeLeft"),
          .ExitButton = texts_->GetTextByKey("ActivityLeaveButton")};
}

bool LuckyWheelModel::HasOtherEvent() const { return buttons_->HasAIDrawEvent(clock_->GetAccuracyServerTime()); }

int LuckyWheelModel::GetEventCoin() const { return account_->CurrentEventCoins; }

int LuckyWheelModel::GetEventCoin2() const { return account_->CurrentEventCoins2; }

void LuckyWheelModel::SetAllSlotDefines(std::vector<LotSlotDefine> slots) {
  // The copy has to come before the move, which leaves slots without dependable content.
  newestSlots_ = slots;
  lastTimeSlots_ = std::move(slots);
}

void GetCoinDrawInfoQueueCommand::Store_(const Result& result) {
  model_->SetPackage(result);
  wheel_->SetAllSlotDefines(result.Slots);
  wheel_->SetDrawCountUntilGetSpecialAward(result.DrawCountUntilGetSpecialAward);
}

void GetCoinDrawInfoQueueCommand::OnAnswer_(const Result& result) {
  RequestStep::OnAnswer_(result);
  // The answer carries NoEvent, while the listener expects true for a running event, hence the
  // negation.
  onEndWithEvent_(!result.NoEvent);
}

void DrawEventCoinAwardQueueCommand::Store_(const Result& result) {
  model_->SetPackage(result);
  // The package is stored above even for a refused draw, but the list and the counter change
  // together or not at all.
  if (result.Result != CallResult::kSuccess || result.Slots.empty()) return;
  wheel_->SetNewestSlotDefines(result.Slots);
  wheel_->SetDrawCountUntilGetSpecialAward(result.DrawCountUntilGetSpecialAward);
}

void DrawEventCoinAwardQueueCommand::OnAnswer_(const Result& result) {
  RequestStep::OnAnswer_(result);
  // The listener gets the code of refused draws too, and can choose its message by it.
  onEndWithResult_(result.Result);
}

}  // namespace zandrel
