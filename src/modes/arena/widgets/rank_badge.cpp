#include "modes/arena/widgets/rank_badge.h"

#include "framework/localization/localization.h"
#include "modes/arena/model/arena_icons.h"
#include "modes/arena/model/arena_tables.h"

namespace zandrel {

REGISTER_VIEW(RankBadgeView)

void RankBadgeView::SetRank(int rank) {
  shield_->SetSprite(icons_->GetIcon(rank));
  number_->SetText(texts_->GetTextByKey("ArenaRank", rank));
  title_->SetText(names_->GetNameData(rank).Title);
}

}  // namespace zandrel
