/*
 * Loads the written rules from a table and shows them in the shared rule view. The presenter gives
 * the view a callback that fills one row, then the number of rows, which makes the view ask for
 * them.
 */
#include "modes/contest/rules/written_rule_presenter.h"

#include "framework/localization/localization.h"
#include "modes/contest/widgets/panel_shown.h"
#include "modes/contest/widgets/rule_views.h"

namespace zandrel {

void LocalizationContestBattleRuleTable::LoadLocalization(const std::string& fileName) {
  // Only the first cell of a line is kept; further cells are ignored.
  Load(fileName, [](const CsvRow& row) { return row.EscapedText(0); });
}

void ContestBattleRulePresenter::OpenPanel() {
  view_->Load([this] {
    ContestBattleRuleView& view = view_->View();
    view.SetLanguageData({texts_->GetTextByKey("LobbyGamePlay")});
    view.RegisterOnClosePanelButtonClick({this, &ContestBattleRulePresenter::ClosePanel});
    const std::vector<std::string> rules = rules_->GetRules();
    // The callback keeps its own copy of the rules, as the view stores it past the end of this
    // function. It must be registered before SetData, which calls it for the rows.
    view.RegisterOnNeedSetContentData(
        [rules](ContestBattleRuleContentView& row, int index) { row.SetRule(At(rules, index)); });
    view.Show();
    view.SetData({Count(rules)});
  });
}

void ContestBattleRulePresenter::ClosePanel() {
  if (!IsPanelShown(*view_)) return;
  view_->View().DestroyAllRules();
  view_->View().Hide();
}

}  // namespace zandrel
