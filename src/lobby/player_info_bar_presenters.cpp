/*
 * Loads the level-up page, and fills, shows and logs it only once the view is there; with two
 * points gained, the text ends in "x2".
 */
#include "lobby/player_info_bar_presenters.h"

#include "app/model/analytics.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "lobby/bars/bar_views.h"

namespace zandrel {

void PlayerLevelUpPagePresenter::OpenPanel(int level, int pointAdded) {
  view_->Load([this, level, pointAdded] {
    view_->View().SetContent(level, Format("{0}x{1}", texts_->GetTextByKey("MasterLevelUpGetTalentPoint"), pointAdded));
    view_->View().Show();
    FirebaseManager::GetInstance().LogAnalyticsEvent("master_info", "master_level", level);
  });
}

}  // namespace zandrel
