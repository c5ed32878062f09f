#include "battle/room/intro/intro_players_facade.h"

#include "battle/room/intro/intro_players_view.h"
#include "battle/room/stage/battle_background.h"
#include "framework/audio/game_audio.h"

namespace zandrel {
namespace {

constexpr float kIntroSeconds = 5;

}  // namespace

void IntroPlayersFacade::Initialize() {
  ForceQuit();
  background_->Initialize();
  // TODO(battle/hud): PlayerInfoGroup::Hide, for both sides
}

void IntroPlayersFacade::Start() {
  // TODO(battle/hud): PlayerInfoGroup::SetGameStartPlayerInfo, for both sides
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
  // TODO(battle/hud): PlayerInfoGroup::OnUpdate
}

void IntroPlayersFacade::OnIntroEnd_() {
  view_->Close();
  introEnd_->Send();
  onAllBattleViewReady_();
}

}  // namespace zandrel
