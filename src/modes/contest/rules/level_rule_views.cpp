/*
 * Registers the level views and writes a row's prepared data into its widgets; the click callbacks
 * are set apart from this.
 */
#include "modes/contest/rules/level_rule_views.h"

#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(ContestBattleLvRuleContentView)
REGISTER_VIEW(ContestBattleLvRuleView)

void ContestBattleLvRuleContentView::SetData(const ContestBattleLvRuleContentViewData& data) {
  icon_->SetSprite(data.ContestLvViewData.Icon);
  name_->SetText(data.ContestLvViewData.ContestLv);
  // A minimum, so 800 reads "800+".
  trophies_->SetText(Format("{0}+", data.RequiredTrophies));
  rewardText_->SetText(data.Reward);
  trophyRuleText_->SetText(data.TrophyRule);
}

}  // namespace zandrel
