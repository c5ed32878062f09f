// The choice of a country: the four countries and a random one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One button's content. Enable starts as false, so an entry left at its defaults shows the
// disabled look.
struct CountryEventRegisterPanelCountryButtonData {
  std::string Country;
  bool Enable = false;
};

// What SetData puts on the panel. The time left is not in it and goes through
// UpdateCanSelectCountryRemainTime.
struct CountryEventRegisterPanelViewData {
  std::string Title;
  // Matched to the buttons by position; entries beyond the last button are ignored.
  std::vector<CountryEventRegisterPanelCountryButtonData> CountryButtons;
  CountryEventRegisterPanelCountryButtonData RandomCountry;
  std::string RandomCountryDiamondTitle;
  int RandomCountryDiamond = 0;
  // True shows the diamonds and the remaining time, false shows the choice-over notice in their
  // place.
  bool CanSelectCountry = false;
  std::string CanSelectCountryRemainTimeTitle;
  std::string CannotSelectCountry;
};

// Template modes/country/country_button: one country to join. A disabled one still takes taps; only its look changes.
class CountryEventCountryButtonView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  // Writes the name to every label found, whichever of the two looks is active.
  void SetData(const CountryEventRegisterPanelCountryButtonData& data);

 private:
  Child<UIButtonView> button_{this, ""};
  Children<UITextView> countries_{this, "label"};
  Child<Object> enableState_{this, "enabled"};
  Child<Object> disableState_{this, "disabled"};
};

// Template modes/country/register: the four countries and a random one.
class CountryEventRegisterPanelView : public UIViewBase {
 public:
  void RegisterOnCountryButtonClick(Callback<int> action);
  void RegisterOnRandomCountryButtonClick(Callback<> action) { randomCountry_->RegisterOnClick(std::move(action)); }
  void RegisterOnCloseButtonClick(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  // Sets both states of each root, not just the one to show, so it can be called again when the
  // free choice ends.
  void SetData(const CountryEventRegisterPanelViewData& data);
  // Changes this one text alone, so the time can move on without the rest being set again. SetData
  // leaves it as it is.
  void UpdateCanSelectCountryRemainTime(std::string_view text) { canSelectCountryRemainTime_->SetText(text); }

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> title_{this, "title"};
  Children<CountryEventCountryButtonView> countryButtons_{this, "country"};
  // Shares the countries' button class but is a child of its own, so it stays out of the index
  // loop and its tap carries no number.
  Child<CountryEventCountryButtonView> randomCountry_{this, "random"};
  Child<Object> randomCountryDiamondRoot_{this, "diamonds"};
  Child<UITextView> randomCountryDiamondTitle_{this, "diamonds/title"};
  Child<UITextView> randomCountryDiamond_{this, "diamonds/amount"};
  Child<Object> canSelectCountryRemainTimeRoot_{this, "free_choice"};
  Child<UITextView> canSelectCountryRemainTimeTitle_{this, "free_choice/title"};
  Child<UITextView> canSelectCountryRemainTime_{this, "free_choice/left"};
  Child<Object> cannotSelectCountryRoot_{this, "choice_over"};
  Child<UITextView> cannotSelectCountry_{this, "choice_over/label"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
