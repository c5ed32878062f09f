// How many rewarded ads the player has watched, and the cool-down that follows from it.
#pragma once

#include <functional>

#include "app/model/game_system_define.h"
#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/account/ads.h"
#include "net/steps.h"
#include "ui/widgets/ads_button.h"

namespace zandrel {

class GameDateTimeRegulator;
class TimeUnitParser;

struct GetPlayerAdsInformation {
  int DownloadCount = 0;
  DateTime LastTime;
  DateTime HourTime;  // The hourly limit counts from here.
};

class GetPlayerAdsInfoProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetPlayerAdsInfoResultPackage& package);
  const GetPlayerAdsInformation& GetInformation() const { return information_; }

 private:
  GetPlayerAdsInformation information_;
};

class GetPlayerAdsInfoQueueCommand : public StoreStep<GetPlayerAdsInfoCommand, GetPlayerAdsInfoProtocolModel> {};

class AdsParser {
 public:
  static constexpr bool kAutoBind = true;

  // As of the last update.
  const AdsButtonStateData& GetAdsButtonState() const { return state_; }
  void UpdateButtonState();

 private:
  Inject<GetPlayerAdsInfoProtocolModel> model_;
  Inject<GetGameSystemDefineProtocolModel> defines_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  AdsButtonStateData state_;
};

class AdsButtonBuilder {
 public:
  static constexpr bool kAutoBind = true;

  // The no-ads monthly card fills it.
  std::function<bool()> IsNoAdsCardPurchased = [] { return false; };

  AdsButtonViewData BuildAdsButtonViewData() const { return {parser_->GetAdsButtonState(), IsNoAdsCardPurchased()}; }

 private:
  Inject<AdsParser> parser_;
};

}  // namespace zandrel
