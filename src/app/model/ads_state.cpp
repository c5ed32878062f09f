/*
 * Turns the server's ad count and two timestamps into what the ads button shows. The state is
 * worked out only in `UpdateButtonState`, so it must be called again for the countdown to move.
 */
#include "app/model/ads_state.h"

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"

namespace zandrel {

void GetPlayerAdsInfoProtocolModel::SetPackage(const GetPlayerAdsInfoResultPackage& package) {
  information_ = {package.DownloadCount, DateTimeConverter::ConvertTextToDateTime(package.LastTime),
                  DateTimeConverter::ConvertTextToDateTime(package.HourTime)};
}

void AdsParser::UpdateButtonState() {
  static constexpr float kFullMaskSeconds = 60;
  const GetPlayerAdsInformation& ads = model_->GetInformation();
  const bool isAtLimit = ads.DownloadCount >= defines_->GetAdsDefine().PerHourLookTimes;
  // At the limit the wait is an hour from `HourTime`; below it, a minute from `LastTime`.
  const DateTime resetTime =
      isAtLimit ? ads.HourTime.AddClamped(TimeSpan::FromHours(1)) : ads.LastTime.AddClamped(TimeSpan::FromMinutes(1));
  const int remaining = (resetTime - clock_->GetAccuracyServerTime()).WholeSeconds();
  if (remaining < 0) {
    state_.WatchType = AdsButtonState::None;
  } else {
    // The last value is a share of one minute: 30 seconds left give 0.5, and 90 give 1.5.
    state_ = {isAtLimit ? AdsButtonState::Hour : AdsButtonState::Minute, timeTexts_->ParseDefaultTime(remaining),
              static_cast<float>(remaining) / kFullMaskSeconds};
  }
}

}  // namespace zandrel
