/*
 * Loads the view of the area's rules when asked, fills both its tabs before showing it, and
 * destroys it on closing.
 */
#include "social/guild_war/area/area_info_presenters.h"

#include "app/model/game_version.h"
#include "decks/model/cooling_decks.h"
#include "framework/localization/localization.h"
#include "social/guild_war/area/area_info_views.h"
#include "social/guild_war/area/hero_bag_tutorial_views.h"

namespace zandrel {

void GuildWarAreaInfoPresenter::OpenPanel(int areaId) {
  // The view is reached only inside the callback, once loading has provided it.
  view_->Load([this, areaId] {
    GuildWarAreaInfoView& view = view_->View();
    view.SetContent(builder_->BuildAreaInfoViewInfo(areaId));
    view.SetHintPage(tips_->GetData());
    view.Show();
  });
}

void GuildWarAreaInfoPresenter::ClosePanel() {
  // Closing a panel that was never opened does nothing.
  if (view_->IsViewInstantiated()) view_->Destroy();
}

}  // namespace zandrel
