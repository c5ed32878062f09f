/*
 * Fills the country selection panel and keeps its countdown running. OpenPanel shows the view,
 * sets its data and starts UpdateRemainTime_, which schedules itself again while a country can
 * still be selected. ClosePanel stops that timer.
 */
#include "modes/country/register/register_presenter.h"

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_ids.h"

namespace zandrel {

namespace {

constexpr int kCountries = 4;

std::string CountryNameKey(CountryEventCountryID country) {
  // The cast carries the number over unchanged, so both enums must number the countries alike or a
  // button gets another country's name.
  return "HeroCountry" + EnumName(static_cast<HeroCountry>(country));
}

}  // namespace

CountryEventRegisterPanelViewData CountryEventRegisterPanelBuilder::Build() const {
  // Read once, so the panel's flag and the country buttons agree even if the deadline passes
  // during the build.
  const bool canSelect = CanSelectCountry();
  CountryEventRegisterPanelViewData data{
      .Title = texts_->GetTextByKey("CountrySelectCountryTitle"),
      .RandomCountry = {texts_->GetTextByKey("CountryRandom"), true},
      .RandomCountryDiamondTitle = texts_->GetTextByKey("CountryObtain"),
      .RandomCountryDiamond = define_->GetRandomCountryDiamond(),
      .CanSelectCountry = canSelect,
      .CanSelectCountryRemainTimeTitle = texts_->GetTextByKey("CountryFreeCountrySelectionInfo"),
      .CannotSelectCountry = texts_->GetTextByKey("CountryFreeCountrySelectionEndInfo")};
  for (int country = 0; country < kCountries; ++country) {
    data.CountryButtons.push_back(
        {texts_->GetTextByKey(CountryNameKey(static_cast<CountryEventCountryID>(country))), canSelect});
  }
  return data;
}

bool CountryEventRegisterPanelBuilder::CanSelectCountry() const {
  return define_->CanSelectCountry(clock_->GetAccuracyServerTime());
}

std::string CountryEventRegisterPanelBuilder::GetUpdateCanSelectCountryRemainTime() const {
  return units_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(define_->GetForcedAssignCountryTime()));
}

void CountryEventRegisterPanelPresenter::OpenPanel() {
  View_().Show();
  View_().SetData(builder_->Build());
  if (builder_->CanSelectCountry()) UpdateRemainTime_();
}

void CountryEventRegisterPanelPresenter::ClosePanel() {
  // Cancelled before the view is looked at, so no later tick updates a closed panel.
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) View_().Hide();
}

void CountryEventRegisterPanelPresenter::UpdateRemainTime_() {
  // The first tick at or after the forced assignment time rebuilds the whole panel with selection
  // off, and returns without scheduling another.
  if (!builder_->CanSelectCountry()) return View_().SetData(builder_->Build());
  View_().UpdateCanSelectCountryRemainTime(builder_->GetUpdateCanSelectCountryRemainTime());
  eventInvoker_.Invoke(this, &CountryEventRegisterPanelPresenter::UpdateRemainTime_, kTickSeconds);
}

}  // namespace zandrel
