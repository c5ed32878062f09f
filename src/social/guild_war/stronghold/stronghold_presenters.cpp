/*
 * Opens a stronghold's screen from the local map state and keeps its countdown running. OpenPanel
 * fills and shows the view, then starts UpdateRemainTime_, which schedules itself again each
 * second until the end date passes or the panel closes.
 */
#include "social/guild_war/stronghold/stronghold_presenters.h"

#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"

namespace zandrel {

// The screen.

void GuildWarStrongholdPresenter::SetUp() {
  view_->SetLanguage(
      {texts_->GetTextByKey("GuildBattleStrongholdInformation"), texts_->GetTextByKey("GuildBattleStrongholdReward"),
       texts_->GetTextByKey("GuildBattleStrongholdGuildCrusade"),
       texts_->GetTextByKey("GuildBattleStrongholdAddPointsTime"), texts_->GetTextByKey("GuildBattleStrongholdRanking"),
       texts_->GetTextByKey("GuildBattleStrongholdClear"), texts_->GetTextByKey("BattleRuneInfoTitle")});
}

void GuildWarStrongholdPresenter::OpenPanel(const EnterStrongholdData& data, bool openFromBattleEnd) {
  // Drops the tick left by an earlier opening; without this, reopening an open screen would leave
  // two chains of ticks running.
  eventInvoker_.CancelAllInvoke();
  areaID_ = data.AreaID;
  strongholdID_ = data.StrongholdID;
  const StrongholdState state = map_->GetStrongholdState(areaID_, strongholdID_);
  const StrongholdViewInfo info = builder_->BuildStrongholdViewInfo(areaID_, state, openFromBattleEnd);
  // data is copied because the click comes after this call. Registering on each opening makes the
  // callback receive the stronghold now shown.
  view_->RegisterOnCloseButtonClick([this, data] { onCloseButtonClick_(data); });
  view_->RegisterOnPlayClearAnim([this] { sounds_->Play(SoundClip::StrongholdClear); });
  view_->SetContent(info);
  view_->Show();
  combatants_ = state.Combatants;
  canCheckExpired_ = true;
  endDate_ = info.EndDate;
  UpdateRemainTime_();
}

void GuildWarStrongholdPresenter::UpdateRemainTime_() {
  if (!canCheckExpired_) return;
  view_->UpdateRemainTime(builder_->GetRemainTime(endDate_));
  // On expiry the time object is hidden and no further tick is scheduled, which ends the chain.
  if (builder_->CheckTimeIsExpired(endDate_)) {
    view_->EnableRemainTimeObj(false);
    return;
  }
  view_->EnableRemainTimeObj(true);
  eventInvoker_.Invoke(this, &GuildWarStrongholdPresenter::UpdateRemainTime_, 1.f);
}

void GuildWarStrongholdPresenter::ClosePanel() {
  canCheckExpired_ = false;
  eventInvoker_.CancelAllInvoke();
  view_->Hide();
  view_->ReleaseAllAssets();
}

}  // namespace zandrel
