// The season's cues: the two phase cues and the area-cleared cue.
#pragma once

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"

namespace zandrel {

class GuildWarBattleCompleteView;
class GuildWarRankingGuildPageContentBuilder;
class GuildWarSeasonResultView;
class GuildWarStartBattleView;
class GuildWarStartRestView;

// A phase's cue: it plays its clip and closes by itself, or earlier by its button.
template <class View>
class GuildWarPhaseCuePresenter {
 public:
  // Loads the view and starts the timed closing from the load callback.
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime) {
    // Time counts only between Show and closing, so loading doesn't use up the cue's display time.
    if (canUpdate_) eventInvoker_.OnUpdate(deltaTime);
  }

 private:
  Inject<IAssetKeyViewFactory<View>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapBuilder> builder_;
  Inject<GuildWarMapLocalModel> map_;
  EventInvoker eventInvoker_;
  // Replaced by the view's own ShowAnimTime before it is used as the delay.
  float showAnimTime_ = 1;
  bool canUpdate_ = false;
};

using GuildWarStartRestPresenter = GuildWarPhaseCuePresenter<GuildWarStartRestView>;

using GuildWarStartBattlePresenter = GuildWarPhaseCuePresenter<GuildWarStartBattleView>;

// Waits, then shows the area-cleared cue and records its season as seen. It has no timed closing.
class GuildWarBattleCompletePresenter {
 public:
  // Measured in the same unit as OnUpdate's deltaTime.
  static constexpr float kDelayOpenTime = 2.16f;
  void DelayOpenPanel();
  // Not gated like the phase cue, because the wait runs before any view exists.
  void OnUpdate(float deltaTime) { delayOpenInvoker_.OnUpdate(deltaTime); }

 private:
  void Open_();
  void ClosePanel_();

  Inject<IAssetKeyViewFactory<GuildWarBattleCompleteView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarHaveSeenCompleteTextModel> seenComplete_;
  // Holds at most the one pending opening, as DelayOpenPanel clears it first.
  EventInvoker delayOpenInvoker_;
};

}  // namespace zandrel
