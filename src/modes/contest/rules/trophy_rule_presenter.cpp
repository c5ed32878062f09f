/*
 * Turns a level's rank points into one row for each finishing place and shows them in a dialog
 * headed by that level's icon and name. Opening does its work inside the callback of Load, where
 * the view can be reached. Closing clears the rows before it hides the view.
 */
#include "modes/contest/rules/trophy_rule_presenter.h"

#include "modes/contest/widgets/panel_shown.h"

namespace zandrel {

std::vector<ContestBattleTrophyRuleContentViewData> ContestBattleTrophyRuleBuilder::BuildContentViewDatas(
    int contestLv) const {
  std::vector<ContestBattleTrophyRuleContentViewData> rows;
  const std::vector<int> points = points_->GetRankPoints(contestLv);
  // The list counts from 0 but places count from 1: points of 30 and -15 give place 1 with 30 and
  // place 2 with -15. An empty list gives no rows.
  for (int index = 0; index < Count(points); ++index) rows.push_back({index + 1, points[index]});
  return rows;
}

void ContestBattleTrophyRulePresenter::OpenPanel(int contestLv) {
  view_->Load([this, contestLv] {
    ContestBattleTrophyRuleView& view = view_->View();
    view.Close->RegisterOnClick({this, &ContestBattleTrophyRulePresenter::ClosePanel});
    view.Show();
    const ContestBattleLvViewData level = levels_->GetContestLvData(contestLv);
    view.Icon->SetSprite(level.Icon);
    view.Name->SetText(level.ContestLv);
    view.SetRows(builder_->BuildContentViewDatas(contestLv));
  });
}

void ContestBattleTrophyRulePresenter::ClosePanel() {
  // Closing may be called before the view was ever loaded, when there would be no rows to clear.
  if (!IsPanelShown(*view_)) return;
  view_->View().DestroyRows();
  view_->View().Hide();
}

}  // namespace zandrel
