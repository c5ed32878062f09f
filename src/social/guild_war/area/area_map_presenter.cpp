/*
 * Picks the one view whose area matches the request, fills it from the map builder and keeps its
 * countdown running. The countdown re-queues itself until the end time passes, then reports the
 * expiry once. Taps on the infinite stronghold are passed outward together with the state the map
 * was opened with. The callbacks for expiry and for a missing view should be registered before
 * OpenPanel, since it can call them directly.
 */
#include "social/guild_war/area/area_map_presenter.h"

#include <algorithm>

#include "framework/audio/game_audio.h"
#include "social/guild_war/area/area_facade.h"
#include "social/guild_war/area/area_map_views.h"

namespace zandrel {

std::vector<GuildWarAreaView*> GuildWarAreaPresenter::AreaViews() const {
  return {&*area0_, &*area1_, &*area2_, &*area3_, &*area4_};
}

bool GuildWarAreaPresenter::OpenPanel(int areaId, bool isOpenFromCurrentSeason) {
  // Stops the countdown of an earlier opening, so that two never run side by side.
  eventInvoker_.CancelAllInvoke();
  const std::vector<GuildWarAreaView*> views = AreaViews();
  const auto found = std::ranges::find_if(views, [&](GuildWarAreaView* view) { return view->GetAreaID() == areaId; });
  if (found == views.end()) {
    onCannotFindAreaView_();
    return false;
  }
  GuildWarAreaView& view = **found;
  // The difficulty comes from the view's template, not from the area's data, so the view has to be
  // found first.
  const GuildWarAreaViewInfo info =
      builder_->BuildAreaViewInfo(map_->GetAreaInfo(areaId), isOpenFromCurrentSeason, view.GetDifficultyLevel());
  currentAreaView_ = &view;
  // Registered before SetContent, which is what starts the stamps that call it.
  view.RegisterOnPlayOccupiedStrongholdAnim([this] { sounds_->Play(SoundClip::OccupiedStrongholdAnim); });
  // The lambda keeps its own copy of info, because a tap comes long after this call has ended.
  view.RegisterOnInfiniteStrongHoldButtonClick([this, info] { OnInfiniteButton_(info); });
  view.Show();
  view.SetContent(info);
  view.SetInfiniteStrongHoldActive(info.IsInfiniteStrongHoldActive);
  view.SetInfiniteStrongHoldHighlight(info.IsProgressRateFull);
  // The dot needs three things: the current season, full progress, and no record of it for this
  // season.
  view.SetInfiniteStrongHoldRedDotActive(isOpenFromCurrentSeason && info.IsProgressRateFull &&
                                         !redDots_->IsEverSeen(map_->GetWarInfo().SeasonID));
  canFindAreaView_ = true;
  canCheckExpired_ = true;
  endTime_ = map_->GetCurrentNeedCheckExpiredTime();
  // Called at once so the time is right from the first frame. If the end time has already passed,
  // expiry is reported here and the opening still returns true.
  UpdateRemainTime_();
  return true;
}

void GuildWarAreaPresenter::OnInfiniteButton_(const GuildWarAreaViewInfo& info) {
  redDots_->RecordSeen(map_->GetWarInfo().SeasonID);
  // Puts the dot out at once instead of leaving it until the next refresh.
  if (currentAreaView_) currentAreaView_->SetInfiniteStrongHoldRedDotActive(false);
  onInfiniteStrongHoldButtonClick_({.AreaID = info.AreaID,
                                    .StrongHoldID = 0,
                                    .IsOpenFromCurrentSeason = info.IsOpenFromCurrentSeason,
                                    .ReadyToFight = info.ReadyToFight,
                                    .IsProgressRateFull = info.IsProgressRateFull});
}

void GuildWarAreaPresenter::RegisterOnInfiniteStrongHoldButtonClick(
    Callback<const InfiniteStrongHoldClickData&> action) {
  onInfiniteStrongHoldButtonClick_ = std::move(action);
}

void GuildWarAreaPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  canFindAreaView_ = false;
  canCheckExpired_ = false;
  for (GuildWarAreaView* view : AreaViews()) view->Hide();
  currentAreaView_ = nullptr;
}

void GuildWarAreaPresenter::UpdateRemainTime_() {
  if (!canFindAreaView_ || !canCheckExpired_ || !currentAreaView_) return;
  // The text is written before the expiry test, so the final value is shown too.
  currentAreaView_->UpdateRemainTime(builder_->GetRemainTime(endTime_));
  if (builder_->CheckTimeIsExpired(endTime_)) {
    // Cleared before the callback, so expiry is reported once for each opening.
    canCheckExpired_ = false;
    return onTimeIsExpired_();
  }
  eventInvoker_.Invoke(this, &GuildWarAreaPresenter::UpdateRemainTime_, 1.f);
}

void GuildWarAreaPresenter::OnUpdate(float deltaTime) {
  if (canFindAreaView_ && currentAreaView_) currentAreaView_->OnUpdate(deltaTime);
  // After expiry the countdown stands still while the view above keeps updating.
  if (canCheckExpired_) eventInvoker_.OnUpdate(deltaTime);
  // Any new touch closes the reward rule, wherever it lands.
  if (currentAreaView_ && touches_->IsPlayerTouchBegan()) currentAreaView_->SetRewardRuleActive(false);
}

}  // namespace zandrel
