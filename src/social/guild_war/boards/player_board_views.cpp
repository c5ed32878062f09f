/*
 * Draws the rows of the player board and swaps the own row for a notice when the player is not
 * listed. As in the other boards, a click reports the tag last set.
 */
#include "social/guild_war/boards/player_board_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarRankingPlayerPageContentView)
REGISTER_VIEW(GuildWarRankingPlayerPageView)

void GuildWarRankingPlayerPageContentView::SetUpHook_() {
  button_->RegisterOnClick([this] { onClick_(playerTag_); });
}

void GuildWarRankingPlayerPageContentView::SetData(const GuildWarRankingPlayerPageContent& content) {
  SetRank(content.Rank);
  SetIsSelf(content.IsSelf);
  avatar_->SetSprite(content.Avatar);
  badge_->SetSprite(content.Badge);
  name_->SetLiteralText(content.Name);
  guildName_->SetLiteralText(content.GuildName);
  contrib_->SetText(std::to_string(content.Contrib));
  playerTag_ = content.PlayerTag;
}

void GuildWarRankingPlayerPageView::SetNotInTop(const std::string& text, bool notInTop) {
  notInTop_->SetText(text);
  notInTop_->GetObject().SetActive(notInTop);
  // The own row and the notice share one flag, so exactly one of them is switched on.
  self_->GetObject().SetActive(!notInTop);
}

}  // namespace zandrel
