/*
 * Opens and closes the event's rule panel. The view is loaded first and set up in the callback;
 * closing destroys the rows before it hides the panel.
 */
#include "modes/country/rules/rule_presenter.h"

#include "framework/localization/localization.h"
#include "modes/contest/widgets/panel_shown.h"

namespace zandrel {

ContestBattleRuleLanguageData CountryEventRuleBuilder::BuildLanguageData() const {
  return {texts_->GetTextByKey("LobbyGamePlay")};
}

void CountryEventRulePresenter::OpenPanel() {
  countryEventRuleView_->Load([this] {
    CountryEventRuleView& view = countryEventRuleView_->View();
    view.RegisterOnClosePanelButtonClick([this] { ClosePanel(); });
    // Comes before SetData, which passes only the number of rules; each row's text is fetched here
    // by its index.
    view.RegisterOnNeedSetContentData(
        [this](ContestBattleRuleContentView& row, int index) { row.SetRule(builder_->GetRule(index)); });
    view.Show();
    view.SetLanguageData(builder_->BuildLanguageData());
    view.SetData(builder_->BuildViewData());
  });
}

void CountryEventRulePresenter::ClosePanel() {
  if (!IsPanelShown(*countryEventRuleView_)) return;
  countryEventRuleView_->View().DestroyAllRules();
  countryEventRuleView_->View().Hide();
}

}  // namespace zandrel
