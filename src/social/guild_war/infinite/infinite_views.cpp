/*
 * Puts the infinite stronghold's texts and state on screen, switching paired objects so that
 * exactly one of each enabled and disabled pair is active. SetLanguage must run before SetContent,
 * which copies the stored start text to the start labels.
 */
#include "social/guild_war/infinite/infinite_views.h"

namespace zandrel {

REGISTER_VIEW(InfiniteStrongHoldContentView)
REGISTER_VIEW(InfiniteStrongHoldRankingBoardTagView)

void InfiniteStrongHoldContentView::SetLanguage(const std::vector<std::string>& texts) {
  // In the template's order; the last is the start button's.
  for (int index = 0; index < static_cast<int>(labels_.size()) && index + 1 < static_cast<int>(texts.size()); ++index) {
    // The loop stops at the shorter side and leaves out the last text: ten texts fill at most nine
    // labels, indexes 0 to 8.
    labels_[index].SetText(texts[index]);
  }
  // Needs at least one text, as back() on an empty vector is undefined.
  startText_ = texts.back();
}

void InfiniteStrongHoldContentView::SetContent(const InfiniteStrongHoldContentViewInfo& info) {
  using enum InfiniteStrongHoldBattleButtonState;
  score_->SetText(info.ScoreValue);
  rank_->SetText(info.RankingValue);
  lockReason_->SetText(info.BattleLockReasonText);
  startEnabled_->SetActive(info.BattleButtonState == Available);
  startDisabled_->SetActive(info.BattleButtonState != Available);
  // A stronghold locked by last season shows the disabled button without a reason.
  lockReasonObj_->SetActive(info.BattleButtonState == LockedByProgress ||
                            info.BattleButtonState == LockedByJoinedAfterStart);
  rankingEnabled_->SetActive(info.EnableRankingBoard);
  rankingDisabled_->SetActive(!info.EnableRankingBoard);
  for (const auto& label : startLabels_) label->SetText(startText_);
}

void InfiniteStrongHoldRankingBoardTagView::SetText(const std::string& title, const std::string& allPlayers,
                                                    const std::string& guildMembers) {
  title_->SetText(title);
  // With fewer than two tabs the title alone is set, so Tab(0) and Tab(1) are never asked of a
  // strip that lacks them.
  if (tabs_->TabCount() < 2) return;
  tabs_->Tab(0).SetText(allPlayers);
  tabs_->Tab(1).SetText(guildMembers);
}

}  // namespace zandrel
