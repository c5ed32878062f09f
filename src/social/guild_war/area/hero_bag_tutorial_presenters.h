// The tips on the monsters' life that the hero bag shows over a guild team, once a build, and that the area's rules
// show on their other tab.
#pragma once

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

enum class CoolingDeckType;
class GuildWarHeroBagTutorialView;
struct GuildWarHeroBagTutorialData;

// The tips on the monsters' life, from the strongholds' tables.
class GuildWarHeroBagTutorialDataBuilder {
 public:
  GuildWarHeroBagTutorialData GetData() const;

 private:
  int TeamHp_(StrongholdRankType rank) const;

  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> strongholds_;
  Inject<GuildWarMonsterDefineProtocolModel> monsters_;
};

// The build at which the tips were last shown; 0 for never.
class SeenGuildWarHeroBagTutorialTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  void WriteDefaultData();
  bool CheckHasSeen() const;
  void HasSeen();
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<int> file_{"SeenGuildWarHeroBagTutorial.txt", FileForm::Bare, 0};
  int seenBuild_ = 0;
};

// Shown once a build, the first time a guild team is opened in the hero bag.
class GuildWarHeroBagTutorialPresenter {
 public:
  void CheckNeedOpen(CoolingDeckType deckType);

 private:
  Inject<IAssetKeyViewFactory<GuildWarHeroBagTutorialView>> view_;
  Inject<SeenGuildWarHeroBagTutorialTxtModel> seen_;
  Inject<GuildWarHeroBagTutorialDataBuilder> data_;
};

}  // namespace zandrel
