// The area's rules, with the tips on the monsters' life on their other tab.
#pragma once

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "social/guild_war/area/hero_bag_tutorial_presenters.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

class GuildWarAreaInfoView;

class GuildWarAreaInfoPresenter {
 public:
  void OpenPanel(int areaId);
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<GuildWarAreaInfoView>> view_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarHeroBagTutorialDataBuilder> tips_;
};

}  // namespace zandrel
