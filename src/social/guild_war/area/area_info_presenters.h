// The area's rules, and the tips on the monsters' life that their other tab and the hero bag show.
#pragma once

#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

enum class CoolingDeckType;
class GuildWarAreaInfoView;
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
