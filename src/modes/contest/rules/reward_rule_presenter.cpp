/*
 * Shows the rewards by rank for one contest level. The level number given to OpenPanel is held by
 * the load callback and selects both the heading and the award set, whose ranges then become the
 * bands.
 */
#include "modes/contest/rules/reward_rule_presenter.h"

#include "modes/contest/rules/reward_rule_view.h"
#include "modes/contest/widgets/panel_shown.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

void ContestBattleRewardRulePresenter::OpenPanel(int contestLv) {
  // contestLv is captured by value, because the callback may run after OpenPanel has returned.
  view_->Load([this, contestLv] {
    ContestBattleRewardRuleView& view = view_->View();
    view.Close->RegisterOnClick({this, &ContestBattleRewardRulePresenter::ClosePanel});
    const ContestBattleLvViewData level = levels_->GetContestLvData(contestLv);
    view.Icon->SetSprite(level.Icon);
    view.Name->SetText(level.ContestLv);
    view.Show();
    const ContestBattleRankingAwardDefine set = awards_->GetRankingAwardDefineByContestLv(contestLv);
    view.Bands.Show(set.Awards, [this](RankingRewardListContentView& band, const RankingAwardDefine& range) {
      band.SetContent(bands_->BuildRankingRewardListContentViewInfo(range), *awardObserver_);
    });
  });
}

void ContestBattleRewardRulePresenter::ClosePanel() {
  // Nothing to clear or hide unless the panel is shown.
  if (!IsPanelShown(*view_)) return;
  view_->View().Bands.Clear();
  view_->View().Hide();
}

}  // namespace zandrel
