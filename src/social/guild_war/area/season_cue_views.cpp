/*
 * Fills the cues' title and content and reports how long their show clip runs.
 */
#include "social/guild_war/area/season_cue_views.h"

#include "engine/animation/animator.h"

namespace zandrel {

REGISTER_VIEW(GuildWarStartRestView)
REGISTER_VIEW(GuildWarStartBattleView)
REGISTER_VIEW(GuildWarBattleCompleteView)

void GuildWarCueView::SetTexts(const std::string& title, const std::string& content) {
  title_->SetText(title);
  content_->SetText(content);
}

float GuildWarCueView::ShowAnimTime() const {
  const Animator* animator = GetObject().Get<Animator>();
  // Without an animator or a "show" state, the length falls back to one second.
  return animator && animator->HasState("show") ? animator->ClipLength("show") : 1.f;
}

}  // namespace zandrel
