/*
 * Runs the guild war's area panel by joining its handlers. Opening is a chain: the definitions,
 * then the war state, then the season request, each step started by the success callback of the
 * one before. The rest passes calls and listeners on to the handler or area views they concern.
 */
#include "social/guild_war/area/area_facade.h"

#include <algorithm>

#include "framework/audio/game_audio.h"
#include "social/guild_war/area/area_handlers.h"
#include "social/guild_war/area/area_info_presenters.h"
#include "social/guild_war/area/area_map_presenter.h"
#include "social/guild_war/area/area_map_views.h"
#include "social/guild_war/area/hero_bag_tutorial_presenters.h"
#include "social/guild_war/area/ranking_reward_handlers.h"
#include "social/guild_war/area/war_load_handlers.h"
#include "social/guild_war/boards/ranking_facade.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

void GuildWarAreaFacade::SetUp() { area_->SetUp(); }

void GuildWarAreaFacade::OpenPanel() {
  // Registered before the request, so an answer that comes at once still finds its listener.
  defines_->RegisterOnGetDefineOver([this] { GetWarState_(); });
  defines_->GetDefine();
}

void GuildWarAreaFacade::GetWarState_() {
  state_->RegisterOnGetWarStateSuccess([this] { OpenArea_(); });
  state_->GetWarStateWithCheckResult();
}

void GuildWarAreaFacade::OpenArea_() {
  for (GuildWarAreaView* view : area_->Presenter().AreaViews()) {
    view->RegisterOnCloseButtonClick([this] {
      music_->PlayBGM(BGMClip::Lobby);
      ClosePanel();
    });
    // The button's number is dropped, since the reward panel takes no area, while the info panel
    // below needs it.
    view->RegisterOnRewardButtonClick([this](int) { rankingReward_->OpenPanel(); });
    view->RegisterOnInfoButtonClick([this](int areaId) { info_->OpenPanel(areaId); });
  }
  area_->RegisterOnOpenSuccess([this] {
    music_->PlayBGM(BGMClip::GuildWarArea);
    onOpenSuccess_();
  });
  area_->RegisterOnOpenFailed([this] {
    // A failed opening also sets the lobby's music before the owner hears of it.
    music_->PlayBGM(BGMClip::Lobby);
    onOpenFailed_();
  });
  // Comes last, once the buttons and both outcomes have their handlers.
  area_->RequestSeason(true);
}

void GuildWarAreaFacade::OnlyGetGuildWarState() { state_->OnlyGetGuildWarState(); }

void GuildWarAreaFacade::ReadTxtFromFile() {
  seenAnims_->ReadInfoFromFile();
  seenComplete_->ReadInfoFromFile();
  seenOpening_->ReadInfoFromFile();
  redDots_->ReadInfoFromFile();
}

void GuildWarAreaFacade::RefreshAreaFromExitStronghold(const EnterStrongholdData& data) {
  // The season is asked for again only after a stronghold opened from the current season and
  // outside a rest; in any other case the area keeps what it has.
  if (data.IsOpenFromCurrentSeason && !data.IsRest) area_->RequestSeason(true);
}

void GuildWarAreaFacade::ClosePanel() {
  // Closes all three, whichever of them is open, so no side panel outlives the area.
  info_->ClosePanel();
  area_->ClosePanel();
  rankingReward_->ClosePanel();
}

void GuildWarAreaFacade::OnUpdate(float deltaTime) {
  state_->OnUpdate(deltaTime);
  // The state handler gets each update, while the area gets one only when it says it can.
  if (area_->CanUpdate()) area_->OnUpdate(deltaTime);
}

void GuildWarAreaFacade::CheckHeroBagTutorial(CoolingDeckType deckType) { heroBagTips_->CheckNeedOpen(deckType); }

void GuildWarAreaFacade::RegisterOnRankingButtonClick(Callback<int> action) {
  // The action is copied to each view and not moved, because a move would leave it empty for the
  // views after the first.
  for (GuildWarAreaView* view : area_->Presenter().AreaViews()) view->RegisterOnRankingButtonClick(action);
}

void GuildWarAreaFacade::RegisterOnEnterStrongholdButtonClick(Callback<const EnterStrongholdData&> action) {
  for (GuildWarAreaView* view : area_->Presenter().AreaViews()) view->RegisterOnEnterStrongholdButtonClick(action);
}

void GuildWarAreaFacade::RegisterOnInfiniteStrongHoldButtonClick(Callback<const InfiniteStrongHoldClickData&> action) {
  area_->Presenter().RegisterOnInfiniteStrongHoldButtonClick(std::move(action));
}

void GuildWarAreaFacade::RegisterOnGetWarStateFailed(Callback<> action) {
  state_->RegisterOnGetWarStateFailed(std::move(action));
}

void GuildWarAreaFacade::RegisterOnNeedReloadDefine(Callback<> action) {
  state_->RegisterOnNeedReloadDefine(std::move(action));
}

void GuildWarAreaFacade::RegisterOnTimeIsExpired(Callback<> action) {
  area_->RegisterOnTimeIsExpired(std::move(action));
}

}  // namespace zandrel
