// The country event's rules, in the contest's rule view.
#pragma once

#include <string>

#include "framework/view/view_factory.h"
#include "modes/contest/widgets/rule_views.h"
#include "modes/country/model/country_event.h"
#include "modes/country/rules/rule_view.h"

namespace zandrel {

class LocalizationTextDefineModel;

class CountryEventRuleBuilder {
 public:
  static constexpr bool kAutoBind = true;

  ContestBattleRuleLanguageData BuildLanguageData() const;
  ContestBattleRuleViewData BuildViewData() const { return {rules_->Count()}; }
  std::string GetRule(int index) const { return rules_->GetRule(index); }

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<LocalizationCountryEventRuleTable> rules_;
};

class CountryEventRulePresenter {
 public:
  static constexpr bool kAutoBind = true;

  void OpenPanel();
  // Its rows go with it, so that the next opening builds them afresh.
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventRuleView>> countryEventRuleView_;
  Inject<CountryEventRuleBuilder> builder_;
};

}  // namespace zandrel
