// The lucky wheel's state between draws: the slots the wheel shows and those of the latest answer, the count towards
// the special award, and what the panel and the carousel read of them.
#pragma once

#include <string>
#include <vector>

#include "modes/coin_event/model/coin_event.h"
#include "net/protocol_model.h"
#include "net/protocols/modes/coin_event.h"
#include "net/steps.h"
#include "offers/model/event_buttons.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class TimeUnitParser;

using DrawEventCoinAwardProtocolModel = ProtocolModel<DrawEventCoinAwardResultPackage>;

struct UntilBarData {
  float BarValue = 0;
  std::string CountUntil;
  std::string Introduce;
};

struct LuckyWheelLanguageData {
  std::string RemainTimeTitle;
  std::string ExitButton;
};

class LuckyWheelModel {
 public:
  static constexpr bool kAutoBind = true;

  // The carousel's page of the coin event is switched on and open now.
  bool IsInProgress() const;
  // The page's red dot: the player can pay a draw.
  bool CanDraw() const;
  // Only while the page is shown.
  void CheckIsDataValid() const;

  UntilBarData GetUntilBarData() const;
  DrawButtonData GetDrawButtonData() const;
  std::string GetRemainTime() const;
  LuckyWheelLanguageData GetLanguageData() const;
  // A live-stream event runs now, whether switched on or not.
  bool HasOtherEvent() const;
  int GetDrawSlotId() const { return draw_->GetPackage().DrawnSlotID; }
  int GetEventCoin() const;
  int GetEventCoin2() const;

  void SetAllSlotDefines(std::vector<LotSlotDefine> slots);
  void SetNewestSlotDefines(std::vector<LotSlotDefine> slots) { newestSlots_ = std::move(slots); }
  void SynchroSlotDefines() { lastTimeSlots_ = newestSlots_; }
  void SetDrawCountUntilGetSpecialAward(int count) { drawCountUntilGetSpecialAward_ = count; }
  const std::vector<LotSlotDefine>& GetLastTimeSlots() const { return lastTimeSlots_; }
  const std::vector<LotSlotDefine>& GetNewestSlots() const { return newestSlots_; }
  int GetDrawCountUntilGetSpecialAward() const { return drawCountUntilGetSpecialAward_; }

 private:
  Inject<DrawEventCoinAwardProtocolModel> draw_;
  Inject<CoinDrawInfoProtocolModel> info_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<AccountInfo> account_;
  Inject<GetEventButtonDefineProtocolModel> buttons_;
  std::vector<LotSlotDefine> lastTimeSlots_;
  std::vector<LotSlotDefine> newestSlots_;
  int drawCountUntilGetSpecialAward_ = 0;
};

// "GetCoinDrawInfo": its slots become both of the wheel's lists, so nothing swaps when the panel opens.
class GetCoinDrawInfoQueueCommand : public RequestStep<GetCoinDrawInfoCommand> {
 public:
  // Hears whether the event runs.
  void RegisterOnEndOfExecuted(Callback<bool> action) { onEndWithEvent_ = std::move(action); }

 private:
  void Store_(const Result& result) override;
  void OnAnswer_(const Result& result) override;

  Inject<CoinDrawInfoProtocolModel> model_;
  Inject<LuckyWheelModel> wheel_;
  Callback<bool> onEndWithEvent_;
};

// "DrawEventCoinAward". A refused draw, or an answer without slots, leaves the wheel's lists and counter as they were.
class DrawEventCoinAwardQueueCommand : public RequestStep<DrawEventCoinAwardCommand> {
 public:
  void RegisterOnEndOfExecuted(Callback<int> action) { onEndWithResult_ = std::move(action); }

 private:
  void Store_(const Result& result) override;
  void OnAnswer_(const Result& result) override;

  Inject<DrawEventCoinAwardProtocolModel> model_;
  Inject<LuckyWheelModel> wheel_;
  Callback<int> onEndWithResult_;
};

}  // namespace zandrel
