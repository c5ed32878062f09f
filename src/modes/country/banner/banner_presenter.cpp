/*
 * Fills the country event's banner when it opens and rewrites the time left about once a second
 * until it closes. The texts and the country icon are read from the season's definition and the
 * player's state at each opening. The countdown keeps itself going through the invoker, which is
 * advanced by OnUpdate.
 */
#include "modes/country/banner/banner_presenter.h"

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "battle/model/poker/rank_class.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {

void CountryEventBannerPresenter::OpenPanel() {
  CountryEventBannerView& view = View_();
  view.Show();
  view.SetLocalizationText(GetEventName_(), texts_->GetTextByKey("CountryEventEndsTime"));
  const bool isRegistered = state_->IsRegistered();
  view.SetCountryIcon(isRegistered, isRegistered ? icons_->GetCountryIcon(state_->GetSelfSelectedCountry()) : Sprite());
  view.SetHasPrevSeason(!define_->GetLastSeasonRankingResult().empty());
  RefreshHasRewardButton();
  UpdateRemainTime_();
}

void CountryEventBannerPresenter::ClosePanel() {
  // The countdown books its own next run, so without this it would go on writing to a hidden
  // banner.
  eventInvoker_.CancelAllInvoke();
  // Hide goes only to a view that already exists; a banner whose view was not made is left alone.
  if (view_->IsViewInstantiated()) View_().Hide();
}

// A poker-class season names its class in the final row's words.
std::string CountryEventBannerPresenter::GetEventName_() const {
  const std::string text = texts_->GetTextByKey("CountryEventRankType" + EnumName(define_->GetRankType()));
  if (define_->GetRankType() != CountryEventRankType::PokerClass) return text;
  for (const RankClass rankClass : EnumValues<RankClass>()) {
    if (EqualsIgnoreCase(EnumName(rankClass), define_->GetRankTypeArg())) {
      return Format(text, rankClasses_->GetRankClassName(RowType::FinalRow, rankClass));
    }
  }
  // An unmatched name is logged and still shown as it stands, so the title is never left without
  // its argument.
  LogWarn(Format("No rank class is named {0}", define_->GetRankTypeArg()));
  return Format(text, define_->GetRankTypeArg());
}

void CountryEventBannerPresenter::UpdateRemainTime_() {
  View_().SetRemainTime(units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(define_->GetSeasonEndTime())));
  eventInvoker_.Invoke(this, &CountryEventBannerPresenter::UpdateRemainTime_, kTickSeconds);
}

}  // namespace zandrel
