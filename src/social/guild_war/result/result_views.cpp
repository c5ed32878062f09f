/*
 * Draws what the presenter hands over and decides only which look the play-again button takes.
 * Texts that stay the same and values that belong to one result are set by separate calls. Where
 * the layout repeats a label, rank image or cost, each copy gets the same value.
 */
#include "social/guild_war/result/result_views.h"

#include <string>

#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(GuildWarGameResultView)

void GuildWarGameResultView::DisableClickButtons() {
  // The button objects themselves are deactivated, not merely made to ignore clicks.
  commit_->GetObject().SetActive(false);
  playAgain_->GetObject().SetActive(false);
}

void GuildWarGameResultView::EnableClickButtons() {
  commit_->GetObject().SetActive(true);
  playAgain_->GetObject().SetActive(true);
}

void GuildWarGameResultView::SetPlayAgainButtonState(bool canPlayAgain, int freeCount) {
  // Exactly one of the three looks is active, and a free challenge wins over the balance: a count
  // of 2 shows the free one, 0 with canPlayAgain true the paid one, 0 with false the refused one.
  freePlayAgain_->SetActive(freeCount >= 1);
  canPlayAgain_->SetActive(freeCount < 1 && canPlayAgain);
  cannotPlayAgain_->SetActive(freeCount < 1 && !canPlayAgain);
}

void GuildWarGameResultView::SetLanguage(const std::string& damageTitle, const std::string& commit,
                                         const std::string& playAgain, const std::string& notCommit) {
  damageTitle_->SetText(damageTitle);
  commitText_->SetText(commit);
  for (const auto& label : playAgainTexts_) label->SetText(playAgain);
  notCommit_->SetText(notCommit);
}

void GuildWarGameResultView::SetContent(const GuildWarGameResultViewInfo& info) {
  name_->SetText(info.StrongholdName);
  damage_->SetText(std::to_string(info.DamageValue));
  for (const auto& rank : ranks_) rank->SetSprite(info.RankSprite);
  for (const auto& cost : costs_) {
    cost->SetText(std::to_string(info.PlayAgainCostValue));
    cost->SetColor(info.CostColor);
  }
  dailyFree_->SetText(info.DailyPlayAgainValueText);
  // The award tile takes an AwardDefine, so the battle award is carried over field by field.
  awards_->FillTile(*award_, AwardDefine{.AwardType = info.Award.AwardType,
                                         .AwardItemID = info.Award.AwardItemID,
                                         .AwardNumber = info.Award.AwardNumber});
}

}  // namespace zandrel
