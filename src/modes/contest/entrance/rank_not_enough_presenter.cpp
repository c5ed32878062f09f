/*
 * Loads the notice for players below the contest's arena rank, and writes in the lowest rank that
 * can register before showing it, so no unfilled text appears.
 */
#include "modes/contest/entrance/rank_not_enough_presenter.h"

#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "modes/contest/entrance/rank_not_enough_view.h"

namespace zandrel {

void ContestBattleRankNotEnoughPresenter::OpenPanel() {
  view_->Load([this] {
    ContestBattleRankNotEnoughView& view = view_->View();
    view.UnlockRank->SetText(texts_->GetTextByKey("UnlockHeroArenaRank_1", limit_->GetMinCanRegisterArenaRank()));
    view.Close->RegisterOnClick([this] { view_->View().Hide(); });
    view.Show();
  });
}

}  // namespace zandrel
