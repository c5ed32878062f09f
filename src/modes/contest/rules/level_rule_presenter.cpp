/*
 * Builds the level rows and runs the dialog that lists them. OpenPanel loads the view, writes the
 * player's trophies and asks the builder for one row at a time; a row's button reports its level
 * number to the registered listener, which decides what to open. ClosePanel clears the rows before
 * it hides the view.
 */
#include "modes/contest/rules/level_rule_presenter.h"

#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "modes/contest/widgets/panel_shown.h"

namespace zandrel {

ContestBattleLvRuleContentViewData ContestBattleLvRuleBuilder::BuildContentViewData(int index) const {
  // Looks up by position; the level number comes from the entry itself.
  const ContestBattleRankingAwardDefine& set = awards_->GetRankingAwardDefineByIndex(index);
  return {.ContestLv = set.ContestLv,
          .ContestLvViewData = levels_->GetContestLvData(set.ContestLv),
          .RequiredTrophies = set.Trophies,
          .Reward = texts_->GetTextByKey("Reward"),
          .TrophyRule = texts_->GetTextByKey("RankedMatchTrophyRules")};
}

void ContestBattleLvRulePresenter::OpenPanel() {
  view_->Load([this] {
    ContestBattleLvRuleView& view = view_->View();
    view.Close->RegisterOnClick({this, &ContestBattleLvRulePresenter::ClosePanel});
    view.Trophies->SetText(ToText(builder_->GetTrophies()));
    view.Show();
    view.Levels.Show(builder_->GetContentAmount(), [this](ContestBattleLvRuleContentView& row, int index) {
      const ContestBattleLvRuleContentViewData data = builder_->BuildContentViewData(index);
      // Copies the level into the callback, as data doesn't outlive this call.
      row.RegisterOnRewardButtonClick([this, level = data.ContestLv] { onNeedOpenRewardRule_(level); });
      row.RegisterOnTrophyRuleButtonClick([this, level = data.ContestLv] { onNeedOpenTrophyRule_(level); });
      row.SetData(data);
    });
  });
}

void ContestBattleLvRulePresenter::ClosePanel() {
  if (!IsPanelShown(*view_)) return;
  view_->View().Levels.Clear();
  view_->View().Hide();
}

}  // namespace zandrel
