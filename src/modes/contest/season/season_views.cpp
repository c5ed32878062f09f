/*
 * Fills the season's end view from data that is already worked out: the place, the signed trophy
 * change, the levels before and after, and the rewards.
 */
#include "modes/contest/season/season_views.h"

#include "framework/text/format.h"
#include "modes/contest/panel/ranking_card_view.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleStartView)
REGISTER_VIEW(ContestBattleEndView)

namespace {

// Zero gets a plus: 25 gives "+25", 0 gives "+0" and -25 gives "-25".
std::string SignedText(int change) { return change >= 0 ? Format("+{0}", change) : ToText(change); }

}  // namespace

void ContestBattleEndView::SetData(const ContestBattleEndViewData& data, const CommonAwardObserver& awards) {
  seasonInfo_->SetActive(data.ShowSeasonInfo);
  ShowRank(topRanks_, *ordinaryRank_, *rank_, data.Rank);
  trophies_->SetText(SignedText(data.ChangedTrophies));
  previousIcon_->SetSprite(data.PreviousContestLvData.Icon);
  previousLv_->SetText(data.PreviousContestLvData.ContestLv);
  currentIcon_->SetSprite(data.CurrentContestLvData.Icon);
  currentLv_->SetText(data.CurrentContestLvData.ContestLv);
  rewards_->SetActive(data.HasReward);
  // Leaves the tiles as they were when nothing waits. One reward is enough to go on, so the other
  // may be filled with an AwardNumber of 0.
  if (!data.HasReward) return;
  awards.FillTile(*rankReward_, data.RankReward);
  awards.FillTile(*trophiesReward_, data.TrophiesReward);
}

}  // namespace zandrel
