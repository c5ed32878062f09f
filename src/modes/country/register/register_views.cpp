/*
 * Puts the panel's data into its widgets and tells the country buttons apart by their index. The
 * panel hands each button its own part of the data, and the button switches between two looks. The
 * flag for a free choice swaps the remaining time for the notice that the choice is over.
 */
#include "modes/country/register/register_views.h"

#include "framework/text/format.h"

namespace zandrel {

void CountryEventCountryButtonView::SetData(const CountryEventRegisterPanelCountryButtonData& data) {
  for (const Handle<UITextView>& label : countries_) label->SetText(data.Country);
  enableState_->SetActive(data.Enable);
  disableState_->SetActive(!data.Enable);
}

void CountryEventRegisterPanelView::RegisterOnCountryButtonClick(Callback<int> action) {
  for (int index = 0; index < std::ssize(countryButtons_); ++index) {
    // Each lambda keeps its own copy of the action and of the index, so the third button reports
    // 2.
    countryButtons_[index].RegisterOnClick([action, index] { action(index); });
  }
}

void CountryEventRegisterPanelView::SetData(const CountryEventRegisterPanelViewData& data) {
  title_->SetText(data.Title);
  // The shorter list sets the bound: with four buttons and three entries only 0 to 2 are filled.
  const int buttons = std::min(Count(countryButtons_), Count(data.CountryButtons));
  for (int index = 0; index < buttons; ++index) countryButtons_[index].SetData(data.CountryButtons[index]);
  randomCountry_->SetData(data.RandomCountry);
  randomCountryDiamondRoot_->SetActive(data.CanSelectCountry);
  randomCountryDiamondTitle_->SetText(data.RandomCountryDiamondTitle);
  randomCountryDiamond_->SetText(ToText(data.RandomCountryDiamond));
  canSelectCountryRemainTimeRoot_->SetActive(data.CanSelectCountry);
  canSelectCountryRemainTimeTitle_->SetText(data.CanSelectCountryRemainTimeTitle);
  cannotSelectCountryRoot_->SetActive(!data.CanSelectCountry);
  cannotSelectCountry_->SetText(data.CannotSelectCountry);
}

REGISTER_VIEW(CountryEventCountryButtonView)
REGISTER_VIEW(CountryEventRegisterPanelView)

}  // namespace zandrel
