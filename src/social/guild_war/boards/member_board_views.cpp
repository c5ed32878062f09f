/*
 * Draws the rows of the own guild's members. SetData overwrites the whole row, including the tag
 * that a click reports.
 */
#include "social/guild_war/boards/member_board_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarRankingMemberPageContentView)
REGISTER_VIEW(GuildWarRankingMemberPageView)

void GuildWarRankingMemberPageContentView::SetUpHook_() {
  // Registered once at set-up; it reads playerTag_ at the click, so refilling the row needs no new
  // wiring.
  button_->RegisterOnClick([this] { onClick_(playerTag_); });
}

void GuildWarRankingMemberPageContentView::SetData(const GuildWarRankingMemberPageContent& content) {
  SetRank(content.Rank);
  SetIsSelf(content.IsSelf);
  avatar_->SetSprite(content.Avatar);
  name_->SetLiteralText(content.Name);
  damage_->SetText(std::to_string(content.TotalDamage));
  battleTimes_->SetText(content.BattleTimes);
  role_->SetText(content.Role);
  playerTag_ = content.PlayerTag;
}

}  // namespace zandrel
