// The notice, at a pause, of the next guild team that has rested.
#pragma once

#include "app/lifecycle/alert_facade.h"
#include "app/model/game_clock.h"
#include "decks/model/cooling_decks.h"
#include "framework/files/txt_model.h"
#include "framework/inject/inject.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

// The soonest rest that ends, in whole seconds; 0 when no team rests.
class GuildWarTeamCoolingTimeTxtModel {
 public:
  static constexpr bool kAutoBind = true;
  void WriteDefaultData();
  void SetClosestSeconds(int seconds);
  int GetClosestSeconds() const { return closestSeconds_; }
  void DeleteFile() const { file_.DeleteFile(); }

 private:
  TxtModel<int> file_{"GuildWarTeamCoolingTime.txt", FileForm::Bare, 0};
  int closestSeconds_ = 0;
};

// At a pause, a notice for when the next guild team is ready, unless the war is over before.
class GuildWarTeamCoolingAlertHandler {
 public:
  void RecordNextCoolingTeamAlertTime();
  void ExecuteNextCoolingTeamAlert();

 private:
  Inject<ApplicationAlertPresenter> alerts_;
  Inject<GuildWarTeamCoolingTimeTxtModel> file_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GuildWarStateTxtModel> stateFile_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<CoolingDeckParser> parser_;
  Inject<GetCoolingDeckInfoLocalModel> decks_;
};

}  // namespace zandrel
