/*
 * Registers three of the guild's views and fills the own guild's card, its applications line and
 * the event cue with texts the caller has already worded.
 */
#include "social/guild/page/guild_page_views.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(GuildLockedView)
REGISTER_VIEW(GuildLobbyView)
REGISTER_VIEW(GuildEventCueView)

void GuildLobbyView::SetUpHook_() {
  EnableBulletinRedDot(false);
  EnableChatRoomRedDot(false);
  Hide();
}

void GuildLobbyView::SetDetailCard(const GuildDetailCardData& data) {
  badge_->SetSprite(data.Badge);
  guildName_->SetLiteralText(data.GuildName);
  onlinePlayers_->SetLiteralText(data.OnlinePlayers);
  trophies_->SetText(std::to_string(data.Trophies));
}

void GuildLobbyView::SetApplicationCount(int count, const std::string& text) {
  applicationsDot_->SetCount(count);
  applications_->SetText(text);
  // The line and the usual hint take turns: a count of 2 shows the line, 0 or less brings the hint
  // back.
  applications_->SetVisible(count > 0);
  hint_->SetVisible(count <= 0);
}

void GuildEventCueView::Open(const std::string& content, bool isGoodThing) {
  content_->SetText(content);
  good_->SetActive(isGoodThing);
  bad_->SetActive(!isGoodThing);
  Show();
}

}  // namespace zandrel
