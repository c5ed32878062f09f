/*
 * Fills one ranking card and chooses between a medal and a number for its rank. Both backgrounds
 * and each medal are set on every call, so a reused card keeps no mark of its former row.
 */
#include "modes/contest/panel/ranking_card_view.h"

#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleRankingBoardsCardView)

void ShowRank(Children<Object>& medals, Object& ordinary, UITextView& text, int rank) {
  // Medals count from 0 and ranks from 1: rank 2 lights medals[1], while rank 0 lights none and
  // leaves the number visible.
  for (int index = 0; index < Count(medals); ++index) medals[index].SetActive(index + 1 == rank);
  const bool isTop = rank >= 1 && rank <= Count(medals);
  ordinary.SetActive(!isTop);
  text.SetText(ToText(rank));
}

void ContestBattleRankingBoardsCardView::SetData(const ContestBattleRankingBoardsCardViewData& data) {
  name_->SetLiteralText(data.PlayerName);
  battles_->SetText(data.BattleCount);
  points_->SetText(ToText(data.Points));
  avatar_->SetSprite(data.Avatar);
  frame_->SetSprite(data.AvatarFrame);
  selfBackground_->SetActive(data.IsSelf);
  otherBackground_->SetActive(!data.IsSelf);
  ShowRank(topRanks_, rank_->GetObject(), *rank_, data.Rank);
}

}  // namespace zandrel
