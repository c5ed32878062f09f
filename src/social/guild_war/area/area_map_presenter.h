// What the area map shows of the season's area, its remaining time and its taps.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/model/war_screen_infos.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class GameSoundPlayer;
class GuildWarAreaView;
struct InfiniteStrongHoldClickData;

// The five tags tell apart five injections of the same view type, area0_ to area4_.
struct AreaView_0_Tag {};

struct AreaView_1_Tag {};

struct AreaView_2_Tag {};

struct AreaView_3_Tag {};

struct AreaView_4_Tag {};

class GuildWarAreaPresenter {
 public:
  // False when no view shows the area.
  bool OpenPanel(int areaId, bool isOpenFromCurrentSeason);
  // Hides all five views, not just the current one, and keeps the registered callbacks.
  void ClosePanel();
  void OnUpdate(float deltaTime);
  // The order plays no part in the search; a view is found by the area ID of its template.
  std::vector<GuildWarAreaView*> AreaViews() const;
  void RegisterOnTimeIsExpired(Callback<> action) { onTimeIsExpired_ = std::move(action); }
  // Runs inside OpenPanel, before it returns false.
  void RegisterOnCannotFindAreaView(Callback<> action) { onCannotFindAreaView_ = std::move(action); }
  void RegisterOnInfiniteStrongHoldButtonClick(Callback<const InfiniteStrongHoldClickData&> action);

 private:
  // Writes the remaining time and queues itself again after 1.
  void UpdateRemainTime_();
  void OnInfiniteButton_(const GuildWarAreaViewInfo& info);

  Inject<GameSoundPlayer> sounds_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarAreaView, AreaView_0_Tag> area0_;
  Inject<GuildWarAreaView, AreaView_1_Tag> area1_;
  Inject<GuildWarAreaView, AreaView_2_Tag> area2_;
  Inject<GuildWarAreaView, AreaView_3_Tag> area3_;
  Inject<GuildWarAreaView, AreaView_4_Tag> area4_;
  Inject<TouchScreenAssistant> touches_;
  Inject<InfiniteStrongHoldRedDotTxtModel> redDots_;
  EventInvoker eventInvoker_;
  // Points at an injected view and is null after ClosePanel, so each use outside OpenPanel tests
  // it first.
  GuildWarAreaView* currentAreaView_ = nullptr;
  bool canFindAreaView_ = false;
  // Turns false alone on expiry: the map stays up with canFindAreaView_ still true, but its
  // countdown is over.
  bool canCheckExpired_ = false;
  // Read from the map model once per opening; each tick compares against this same value.
  std::string endTime_;
  Callback<> onTimeIsExpired_;
  Callback<> onCannotFindAreaView_;
  Callback<const InfiniteStrongHoldClickData&> onInfiniteStrongHoldButtonClick_;
};

}  // namespace zandrel
