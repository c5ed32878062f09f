/*
 * Takes the result panel from filled to shown to hidden. SetResultData keeps the result from which
 * Show picks the picture and the sound, so it has to come first. The exit appears only when the
 * room-close check calls back.
 */
#include "battle/widgets/game_result_presenter.h"

#include "battle/auto_battle_observer.h"
#include "battle/widgets/game_result.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

void GameResultPresenter::Initialize() {
  SetResultData({});
  Hide();
}

void GameResultPresenter::SetResultData(const GameResultDisplayData& data) {
  view_->SetResultData(data);
  result_ = data.SelfResult;
}

void GameResultPresenter::Show(Callback<> onClickExit) {
  onClickExit_ = std::move(onClickExit);
  view_->RegisterOnClickExitBattleGameEvent({this, &GameResultPresenter::OnExitButtonClick});
  view_->Show();
  view_->PlayResultAnim(result_);
  if (result_ == BattleResultType::Win) sounds_->Play(SoundClip::BattleWin);
  if (result_ == BattleResultType::Lose) sounds_->Play(SoundClip::BattleLose);
  roomClose_.StartChecking([this] {
    view_->EnableExitButton();
    AutoBattleObserver::GameResultDisplayOver();
  });
}

void GameResultPresenter::Hide() {
  roomClose_.StopChecking();
  // Tested before the view is hidden, so that sounds are stopped only if the panel was up.
  if (view_->IsActive()) sounds_->Stop();
  view_->Hide();
  view_->DisableExitButton();
}

}  // namespace zandrel
