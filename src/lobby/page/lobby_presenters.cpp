/*
 * Turns the lobby's models into what its views show, and clicks into sounds, battle requests and
 * opened links. What has to happen later goes through an EventInvoker, which moves only while the
 * owner's OnUpdate is called. The battle button takes both its face and its action from one
 * recorded mode, so the two agree. The holiday badge loops between SetHolidayDoubleView and
 * CountDown_, from one schedule to the next.
 */
#include "lobby/page/lobby_presenters.h"

#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/app/device.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skins.h"
#include "lobby/page/lobby_views.h"

namespace zandrel {
namespace {

constexpr float kVoiceCoolDownSeconds = 2;

LobbyBattleButtonMode ModeOf(bool isPlayground) {
  return isPlayground ? LobbyBattleButtonMode::Playground : LobbyBattleButtonMode::Normal;
}

}  // namespace

void LobbyBackgroundPresenter::SetUp() {
  view_->RegisterOnClickButtonEvent({this, &LobbyBackgroundPresenter::OnClickHero_});
}

void LobbyBackgroundPresenter::RefreshPortrait() {
  view_->ReleasePortrait();
  view_->SetPortraitAvatarID(lobbyHero_->GetCurrentAvatarId());
  view_->SetHeroName(heroes_->GetHeroName(lobbyHero_->GetCurrentHeroId()));
  view_->ShowWithPortrait();
}

void LobbyBackgroundPresenter::OnClickHero_() {
  // Takes the permission and clears it in one step, so further clicks do nothing until the timer
  // below gives it back.
  if (!std::exchange(canPlayVoice_, false)) return;
  sounds_->PlayHeroVoice(lobbyHero_->GetCurrentHeroId(), HeroVoiceType::Idle);
  view_->PlayGreeting();
  eventInvoker_.Invoke([this] { canPlayVoice_ = true; }, kVoiceCoolDownSeconds);
}

void LobbyPresenter::SetUp() {
  view_->RegisterOnBattleButtonClick(
      [this] { IsPlayground_() ? onNeedStartPlayground_() : onNeedStartNormalBattle_(); });
}

void LobbyPresenter::RegisterOnNeedStartPlayground(Callback<> action) {
  onNeedStartPlayground_ = std::move(action);
  view_->RegisterOnSwitchBattleModeButtonClick({this, &LobbyPresenter::SwitchBattleMode_});
}

void LobbyPresenter::RefreshBattleButton() {
  view_->PlayIdleBattleButtonModeAnim(ModeOf(IsPlayground_()));
  view_->SetBattleButtonActionsEnabled(true);
}

bool LobbyPresenter::IsPlayground_() const {
  // A recorded Playground counts for nothing while no playground action is registered: the button
  // then shows and starts the normal battle.
  return mode_.GetLobbyBattleButtonMode() == LobbyBattleButtonMode::Playground && onNeedStartPlayground_;
}

void LobbyPresenter::SwitchBattleMode_() {
  const LobbyBattleButtonMode next = ModeOf(!IsPlayground_());
  // Recorded before the animation, because RefreshBattleButton reads the mode back when it ends.
  // With a clip of 0.5 seconds both buttons stay locked that long, then the idle face plays and
  // they unlock.
  mode_.RecordLobbyBattleButtonMode(next);
  view_->SetBattleButtonActionsEnabled(false);
  eventInvoker_.Invoke(this, &LobbyPresenter::RefreshBattleButton, view_->PlaySwitchBattleButtonModeAnim(next));
}

void HolidayDoubleHandler::SetHolidayDoubleView() {
  // Without this, a repeated call, as from UpdateLobbyInfo, would run one more countdown beside
  // the pending one.
  eventInvoker_.CancelAllInvoke();
  const DateTime now = clock_->GetAccuracyServerTime();
  curSchedule_ = parser_->GetCurrentHolidayDoubleData(now);
  const bool isRunning = curSchedule_.Type != HolidayDoubleType::None;
  view_->SetHolidayDoubleVisibility(isRunning);
  if (isRunning) {
    view_->SetHolidayDoubleCount(texts_->GetTextByKey(Format("HolidayDouble{0}_1", curSchedule_.Type),
                                                      parser_->GetProgressString(curSchedule_, arena_->GetRank())));
    return CountDown_();
  }
  const HolidayDoubleSchedule next = parser_->GetNextHolidayDoubleData(now);
  if (next.Type == HolidayDoubleType::None) return;
  // Wakes a second after the start: with 90 seconds to go it waits 91, so that the lookup then
  // falls inside the event.
  eventInvoker_.Invoke(this, &HolidayDoubleHandler::SetHolidayDoubleView,
                       static_cast<float>(clock_->GetRemainSecondWithServerTime(next.StartDate)) + 1);
}

// Reads the clock each second, so that the badge doesn't fall behind while the app is paused.
void HolidayDoubleHandler::CountDown_() {
  // The end itself counts as over. The new lookup hides the badge or goes straight on to another
  // running event.
  if (clock_->GetAccuracyServerTime() >= curSchedule_.EndDate) return SetHolidayDoubleView();
  view_->SetHolidayDoubleTime(
      timeTexts_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(curSchedule_.EndDate)));
  eventInvoker_.Invoke(this, &HolidayDoubleHandler::CountDown_, 1.f);
}

void ForumPresenter::SetUp() {
  view_->RegisterOnClosePanelButtonClick([this] {
    view_->Hide();
    onClose_();
  });
}

void ForumPresenter::OpenPanel() {
  std::vector<ForumButtonViewData> buttons;
  for (const CommunityButtonDefine& define : defines_->GetCurrentLanguageDefines()) {
    // A tag that Find doesn't know leaves the caption empty, and the button then shows its
    // address.
    const Fields* look = icons_.Find(define.Tag);
    buttons.push_back({icons_.Get(define.Tag), look ? look->String("caption") : "", define.URL});
  }
  view_->SetForumButtons(buttons, [](const std::string& url) { IDevice::Current().OpenUrl(url); });
  view_->Show();
}

}  // namespace zandrel
