/*
 * Runs the versus screen on one timer: Start fills the panels, opens the view and books
 * OnIntroEnd_ for five seconds later. The timer advances only through OnUpdate; when it ends, the
 * view closes, the server is told and then the listener is called. ForceQuit cancels the timer, so
 * neither report is made.
 */
#include "battle/room/intro/intro_players_facade.h"

#include "battle/hud/panels/player_info_group.h"
#include "battle/room/intro/intro_players_view.h"
#include "battle/room/stage/battle_background.h"
#include "framework/audio/game_audio.h"

namespace zandrel {
namespace {

constexpr float kIntroSeconds = 5;

}  // namespace

void IntroPlayersFacade::Initialize() {
  // Clears a timer or a view that an earlier battle may have left.
  ForceQuit();
  background_->Initialize();
  for (const PlayerType side : kPlayerTypes) panels_->Hide(side);
}

void IntroPlayersFacade::Start() {
  for (const PlayerType side : kPlayerTypes) panels_->SetGameStartPlayerInfo(side);
  view_->Open(builder_->BuildData());
  sounds_->Play(SoundClip::SearchPlayersOver);
  eventInvoker_.Invoke(this, &IntroPlayersFacade::OnIntroEnd_, kIntroSeconds);
  background_->Show();
  background_->PlayIntroPlayersAnim();
}

void IntroPlayersFacade::ForceQuit() {
  eventInvoker_.CancelAllInvoke();
  view_->Close();
}

void IntroPlayersFacade::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  panels_->OnUpdate(deltaTime);
}

void IntroPlayersFacade::OnIntroEnd_() {
  view_->Close();
  introEnd_->Send();
  onAllBattleViewReady_();
}

}  // namespace zandrel
