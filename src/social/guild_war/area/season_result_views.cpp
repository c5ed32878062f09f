/*
 * Puts the four fixed captions on the result panel; the cards and the group name are filled
 * separately.
 */
#include "social/guild_war/area/season_result_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarSeasonResultView)

void GuildWarSeasonResultView::SetTexts(const GuildWarSeasonResultViewTextData& texts) {
  title_->SetText(texts.TitleText);
  top_->SetText(texts.TopText);
  self_->SetText(texts.SelfText);
  nextGroupTitle_->SetText(texts.NextSeasonGroupTitleText);
}

}  // namespace zandrel
