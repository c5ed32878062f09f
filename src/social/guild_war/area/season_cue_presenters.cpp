/*
 * Opens the season's cues and times them with event invokers. A phase cue schedules its own
 * closing once its view is shown, while the area-cleared cue waits before it opens and then stays
 * until its button closes it. Both depend on OnUpdate being called, since that is what moves their
 * invokers on.
 */
#include "social/guild_war/area/season_cue_presenters.h"

#include "framework/localization/localization.h"
#include "social/guild_war/area/season_cue_views.h"

namespace zandrel {

template <class View>
void GuildWarPhaseCuePresenter<View>::OpenPanel() {
  view_->Load([this] {
    View& view = view_->View();
    // Fixed by the template argument, but this is a plain if, so both branches must compile for
    // both views.
    const bool isRest = std::is_same_v<View, GuildWarStartRestView>;
    if (isRest) {
      view.SetTexts(texts_->GetTextByKey("GuildBattleModeTruce"),
                    texts_->GetTextByKey("GuildBattleModeWarTime") +
                        builder_->GetRemainTime(map_->GetCurrentNeedCheckExpiredTime()));
    } else {
      view.SetTexts(texts_->GetTextByKey("GuildBattleModeWarBegins"),
                    texts_->GetTextByKey("GuildBattleModeExpedition"));
    }
    showAnimTime_ = view.ShowAnimTime();
    // Drops a closing left from an earlier opening, which would otherwise cut this one short.
    eventInvoker_.CancelAllInvoke();
    view.RegisterOnClickClose([this] { ClosePanel(); });
    view.Show();
    eventInvoker_.Invoke([this] { ClosePanel(); }, showAnimTime_);
    canUpdate_ = true;
  });
}

template <class View>
void GuildWarPhaseCuePresenter<View>::ClosePanel() {
  // The button can close the cue before its time, so the pending closing is cancelled too.
  canUpdate_ = false;
  eventInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) view_->Destroy();
}

// The member bodies live in this .cpp, so a cue for another view needs its own line here to link.
template class GuildWarPhaseCuePresenter<GuildWarStartRestView>;
template class GuildWarPhaseCuePresenter<GuildWarStartBattleView>;

void GuildWarBattleCompletePresenter::DelayOpenPanel() {
  // A repeated call restarts the wait instead of opening twice: called again after 1, the cue
  // opens 3.16 after the first call.
  delayOpenInvoker_.CancelAllInvoke();
  delayOpenInvoker_.Invoke(this, &GuildWarBattleCompletePresenter::Open_, kDelayOpenTime);
}

void GuildWarBattleCompletePresenter::Open_() {
  view_->Load([this] {
    GuildWarBattleCompleteView& view = view_->View();
    view.SetTexts(texts_->GetTextByKey("GuildBattleStrongholdClear"),
                  LocalizationRegulator::ParseRegulateContent(texts_->GetTextByKey("GuildBattleStrongholdClearInfo1")));
    view.SetTip(LocalizationRegulator::ParseRegulateContent(texts_->GetTextByKey("GuildBattleStrongholdClearInfo2")));
    view.RegisterOnClickClose([this] { ClosePanel_(); });
    view.Show();
    // Marked seen after Show, so a cue still waiting or loading doesn't count as seen for the
    // season.
    seenComplete_->SetAlreadySeen(map_->GetWarInfo().SeasonID);
  });
}

void GuildWarBattleCompletePresenter::ClosePanel_() {
  delayOpenInvoker_.CancelAllInvoke();
  if (view_->IsViewInstantiated()) view_->Destroy();
}

}  // namespace zandrel
