// A stronghold's screen.
#pragma once

#include <string>
#include <vector>

#include "battle/model/transit.h"
#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/stronghold/stronghold_views.h"

namespace zandrel {

// Presents one stronghold's screen at a time and remembers which one it is, who fights there and
// when its time ends. The owner calls SetUp for the texts, then OpenPanel, and passes frame time
// to OnUpdate, without which the countdown stands still.
class GameSoundPlayer;

class GuildWarStrongholdPresenter {
 public:
  void SetUp();
  void OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd);
  void ClosePanel();
  void OnUpdate(float deltaTime) {
    if (canCheckExpired_) eventInvoker_.OnUpdate(deltaTime);
  }
  // The list as it was at the last OpenPanel. ClosePanel leaves it alone, and the next opening
  // overwrites it behind this reference.
  const std::vector<std::string>& Combatants() const { return combatants_; }
  GuildWarStrongholdView& View() { return *view_; }
  void RegisterOnCloseButtonClick(Callback<const EnterStrongholdData&> action) {
    onCloseButtonClick_ = std::move(action);
  }

 private:
  void UpdateRemainTime_();

  Inject<GameSoundPlayer> sounds_;
  Inject<GuildWarStrongholdView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  EventInvoker eventInvoker_;
  // True from OpenPanel to ClosePanel, even after the time has expired.
  bool canCheckExpired_ = false;
  std::string endDate_;
  Callback<const EnterStrongholdData&> onCloseButtonClick_;
  int areaID_ = -1;
  int strongholdID_ = -1;
  std::vector<std::string> combatants_;
};

}  // namespace zandrel
