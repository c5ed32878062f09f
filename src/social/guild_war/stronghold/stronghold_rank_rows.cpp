/*
 * One row widget serves both rankings: each setter fills the shared parts, turns its own extra
 * part on and turns the other's off. Both store the player's tag for the click.
 */
#include "social/guild_war/stronghold/stronghold_rank_rows.h"

namespace zandrel {

REGISTER_VIEW(StrongholdRankRowView)

// The member rankings.

void StrongholdRankRowView::SetUpHook_() {
  // Tag and callback are read at click time, so this one registration follows whatever content was
  // set last.
  button_->RegisterOnClick([this] { onClick_(playerTag_); });
}

void StrongholdRankRowView::SetContrib(const StrongholdContribPageContent& content) {
  SetRank(content.Rank);
  SetIsSelf(content.IsSelf);
  avatar_->SetSprite(content.Avatar);
  name_->SetLiteralText(content.Name);
  score_->SetText(std::to_string(content.Score));
  battleTimes_->GetObject().SetActive(true);
  battleTimes_->SetText(content.BattleTimes);
  rating_->GetObject().SetActive(false);
  playerTag_ = content.PlayerTag;
}

void StrongholdRankRowView::SetDamage(const RankContent& content) {
  SetRank(content.Rank);
  SetIsSelf(content.IsSelf);
  avatar_->SetSprite(content.Avatar);
  name_->SetLiteralText(content.Name);
  score_->SetText(std::to_string(content.Score));
  battleTimes_->GetObject().SetActive(false);
  rating_->GetObject().SetActive(true);
  rating_->SetSprite(content.Rating);
  playerTag_ = content.PlayerTag;
}

}  // namespace zandrel
