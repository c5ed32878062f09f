/*
 * Shows how many spectators watch, and on request who they are. Opening the panel starts a refresh
 * that books itself again every second and updates the badge's count until ClosePanels cancels it.
 * The names are fetched apart from that, when the detail view is opened, and go into one list per
 * side. The controls for spectators follow the player's own role.
 */
#include "battle/hud/chat/spectators.h"

#include <algorithm>

#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "framework/text/format.h"

namespace zandrel {
namespace {

constexpr int kShortListLength = 3;
constexpr float kRefreshSeconds = 1;

}  // namespace

REGISTER_VIEW(SpectateCountView)
REGISTER_VIEW(SpectateDetailView)
REGISTER_VIEW(SpectateControlView)

void SpectateCountView::SetViewCount(int count) {
  count_->SetText(ToText(count));
  const bool isShown = animator_->CurrentState() == "Show";
  // Triggers a change only when the state and the count disagree: going from 0 to 2 fires Show,
  // and from 2 to 3 nothing. If the animator isn't running, the next refresh tries again.
  if (animator_->IsRunning() && isShown != (count > 0)) animator_->SetTrigger(isShown ? "Hide" : "Show");
}

void SpectatorListView::SetNames(const std::vector<std::string>& names) {
  ShowNames_(names, kShortListLength);
  // Captures a copy of the names, since the argument may be gone by the time of the click.
  showAll_->RegisterOnClick([this, names] { ShowNames_(names, Count(names)); });
}

void SpectatorListView::ShowNames_(const std::vector<std::string>& names, int limit) {
  names_.Show(std::min(Count(names), limit), [&](UITextView& line, int index) { line.SetLiteralText(names[index]); });
  // With five names and a limit of 3, three lines and the button appear; after a click the limit
  // is 5 and the button goes.
  showAll_->SetVisible(Count(names) > limit);
}

void SpectateDetailView::SetUpHook_() {
  close_->RegisterOnClick([this] { Hide(); });
  outside_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void SpectatorsPresenter::OpenPanel(Callback<> onExit) {
  badge_->RegisterOnExitButtonClick(std::move(onExit));
  badge_->RegisterOpenDetail({this, &SpectatorsPresenter::OpenDetail_});
  badge_->Show();
  badge_->EnableSpectateControlView(role_->CheckSelfIsSpectate());
  RefreshPanel();
}

void SpectatorsPresenter::RefreshPanel() {
  // Books the next run, which keeps the count up to date for as long as the panel is open.
  eventInvoker_.Invoke(this, &SpectatorsPresenter::RefreshPanel, kRefreshSeconds);
  badge_->SetViewCount(spectators_->GetSpectatorCount());
}

void SpectatorsPresenter::RefreshControls() {
  controls_->SetVisible(role_->CheckSelfIsSpectate());
  badge_->EnableSpectateControlView(role_->CheckSelfIsSpectate());
}

void SpectatorsPresenter::ClosePanels() {
  // Stops the repeating refresh, which would otherwise go on behind the hidden badge.
  eventInvoker_.CancelAllInvoke();
  controls_->Hide();
  badge_->Hide();
  detail_->Hide();
}

void SpectatorsPresenter::OpenDetail_() {
  for (const PlayerType side : kPlayerTypes) {
    // A snapshot: the lists stay as they were at opening, even while the badge's count moves on.
    detail_->List(side).SetNames(spectators_->GetNames(playerInfo_->GetPlayerInfo(side).PlayerIndex));
  }
  detail_->Show();
}

}  // namespace zandrel
