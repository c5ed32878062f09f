/*
 * Fills a rank badge from one number: the icon table gives the shield, the name table the title,
 * and a localized text the number.
 */
#include "modes/arena/widgets/rank_badge.h"

#include "app/model/arena_icons.h"
#include "app/model/arena_tables.h"
#include "framework/localization/localization.h"

namespace zandrel {

REGISTER_VIEW(RankBadgeView)

void RankBadgeView::SetRank(int rank) {
  shield_->SetSprite(icons_->GetIcon(rank));
  number_->SetText(texts_->GetTextByKey("ArenaRank", rank));
  title_->SetText(names_->GetNameData(rank).Title);
}

}  // namespace zandrel
