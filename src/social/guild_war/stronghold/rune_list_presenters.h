// A stronghold's runes.
#pragma once

#include "framework/inject/inject.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/stronghold/rune_list_views.h"

namespace zandrel {

class RunesParser;

class StrongholdRuneListPresenter {
 public:
  void SetUp();
  // The definition is looked up by area and stronghold together, so both ids are needed.
  void OpenPanel(int areaId, int strongholdId);
  // Hides the view without emptying it; the rows stay until the next Build clears them.
  void ClosePanel() { view_->Hide(); }

 private:
  Inject<StrongholdRuneListView> view_;
  Inject<RunesParser> runes_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> defines_;
};

}  // namespace zandrel
